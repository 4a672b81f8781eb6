/*
 * Builds the initial-texture dialog from the table of tabs, together with the question that can
 * follow its OK. A map keyed by slot number ties each picture to its name box, and the name boxes
 * hold the edits. Mouse events on either widget choose or clear a texture there, leaving the plan
 * as it was. Confirm then copies the names into the plan, writes the initial set and, when the
 * plan has texture marks, asks what to do with them.
 */
#include "threed/scene_assembly/forms/set_texture_form.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

namespace threed {
namespace {

constexpr int kSlotPictureSide = 48;
constexpr int kSlotRowPitch = 54;  // a slot's picture and the spacing below it

void CentreTextureDialog(QWidget& w) {
    if (const QScreen* s = QGuiApplication::primaryScreen())
        w.move(s->availableGeometry().center() - w.rect().center());
}

QString Utf8Text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A house seen from the corner, with a line from each part the tab sets to its row on the right.
QPixmap HouseDrawing(int tab, int rows) {
    // The height follows the slot rows beside the drawing: five rows give 54 * 5 + 8 = 278 pixels.
    // The house's heights are fractions of it, so the house stretches with the row count while its
    // widths stay fixed.
    QPixmap pm(180, kSlotRowPitch * rows + 8);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const int h = pm.height();
    const QPointF eaveL(20, h * 0.40), eaveR(150, h * 0.40), ridge(85, h * 0.12);
    const QRectF wall(30, h * 0.40, 110, h * 0.45);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(235, 230, 220));
    p.drawRect(wall);
    p.setBrush(QColor(150, 80, 60));
    p.drawPolygon(QPolygonF({eaveL, ridge, eaveR}));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(30, h * 0.85, 110, h * 0.05));  // footing
    p.setBrush(QColor(170, 200, 230));
    p.drawRect(QRectF(50, h * 0.52, 30, h * 0.15));  // window
    p.drawRect(QRectF(95, h * 0.52, 30, h * 0.15));
    // The parts each tab points at, in its rows' order.
    static const std::vector<std::vector<QPointF>> targets{
        {{90, 0.20}, {110, 0.28}, {60, 0.42}, {85, 0.30}, {145, 0.41}},
        {{100, 0.48}, {85, 0.70}, {60, 0.75}, {85, 0.87}},
        {{65, 0.51}, {65, 0.52}, {110, 0.51}, {110, 0.52}},
        {{65, 0.60}, {50, 0.60}, {110, 0.60}, {125, 0.60}},
    };
    p.setPen(QPen(QColor(0, 0, 160), 1));
    // Tabs after the fourth share the last list, which keeps the index in range.
    const std::vector<QPointF>& t = targets[static_cast<size_t>(std::min(tab, 3))];
    // Stops at the shorter of the two counts, so a row without a point gets no line.
    for (int i = 0; i < rows && i < static_cast<int>(t.size()); ++i) {
        const QPointF at(t[static_cast<size_t>(i)].x(), h * t[static_cast<size_t>(i)].y());
        // The line ends at the right edge, level with the middle of its row: row 1 gives 54 + 27 +
        // 4 = 85.
        const QPointF row(pm.width() - 1, kSlotRowPitch * i + kSlotRowPitch / 2.0 + 4);
        p.drawLine(at, row);
        p.drawEllipse(at, 2, 2);
    }
    return pm;
}

}  // namespace

TextureRemoveMsgForm::TextureRemoveMsgForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle("テクスチャ変更の解除");
    setObjectName("TextureRemoveMsgForm");
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    auto* text1 = new QLabel("この設定を現在の図面に反映しますか。", this);
    auto* text2 = new QLabel(
        "[はい]を選択すると、立面図あるいはパースで個々のテクスチャ変更している場合にそれらを解除します。",
        this);
    text2->setWordWrap(true);
    keep_ = new QCheckBox("建具のテクスチャは解除しない", this);
    keep_->setChecked(true);
    yes_ = new QPushButton("はい", this);
    no_ = new QPushButton("いいえ", this);
    cancel_ = new QPushButton("ｷｬﾝｾﾙ", this);
    yes_->setDefault(true);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->addWidget(text1);
    texts->addWidget(text2);
    texts->addWidget(keep_);
    top->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {yes_, no_, cancel_}) buttons->addWidget(b);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(buttons);
    // The answer is stored before done() ends exec(), so the caller can read OK() afterwards.
    // Since ok_ starts as 3, closing a new dialog without pressing a button also reads as cancel.
    auto answer = [this](int16_t v) {
        ok_ = v;
        hide();
        done(v == 3 ? QDialog::Rejected : QDialog::Accepted);
    };
    connect(yes_, &QPushButton::clicked, this, [this, answer] { answer(keep_->isChecked() ? 2 : 1); });
    connect(no_, &QPushButton::clicked, this, [answer] { answer(0); });
    connect(cancel_, &QPushButton::clicked, this, [answer] { answer(3); });
    setFixedWidth(420);
    adjustSize();
    CentreTextureDialog(*this);
}

QPushButton* TextureRemoveMsgForm::Button(TextureRemoveAnswer which) const {
    switch (which) {
        case TextureRemoveAnswer::Keep:
            return no_;
        case TextureRemoveAnswer::Cancel:
            return cancel_;
        // The two yes answers differ only by the check box, so they share one button.
        default:
            return yes_;
    }
}

SetTextureForm::SetTextureForm(InitialTexturesPlace place, QWidget* parent)
    : QDialog(parent), place_(std::move(place)) {
    setWindowTitle("テクスチャ初期設定");
    setObjectName("SetTextureForm");
    tabs_ = new QTabWidget(this);
    const std::vector<InitialTextureTab>& tabs = InitialTextureTabs();
    // The tabs have to be made before the names are filled in, because MakeTab is what puts the
    // entries into slots_.
    for (size_t i = 0; i < tabs.size(); ++i)
        tabs_->addTab(MakeTab(tabs[i], static_cast<int>(i)), Utf8Text(tabs[i].caption));
    ok_ = new QPushButton("OK", this);
    cancel_ = new QPushButton("ｷｬﾝｾﾙ", this);
    ok_->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* all = new QVBoxLayout(this);
    all->addWidget(tabs_);
    all->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, [this] { Confirm(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
    const std::vector<std::string>& names = place_.plan.exteriorTextures.SurfaceTextures;
    // A slot beyond the end of the plan's list starts with an empty name.
    for (auto& [slot, view] : slots_) {
        view.name->setText(QString::fromStdString(
            static_cast<size_t>(slot) < names.size() ? names[static_cast<size_t>(slot)] : std::string()));
        Preview(slot);
    }
    adjustSize();
    CentreTextureDialog(*this);
}

// Lays the tab's slots out in up to two columns, with the house drawing to their left if the tab
// has one, and records each slot's widgets in slots_.
QWidget* SetTextureForm::MakeTab(const InitialTextureTab& tab, int index) {
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    if (tab.house) {
        auto* drawing = new QLabel(page);
        drawing->setObjectName(QString("House%1").arg(index));
        drawing->setPixmap(HouseDrawing(index, static_cast<int>(tab.rows.size())));
        layout->addWidget(drawing, 0, Qt::AlignTop);
    }
    std::array<QGridLayout*, 2> columns{new QGridLayout, new QGridLayout};
    std::array<int, 2> rows{0, 0};
    for (const InitialTextureSlot& s : tab.rows) {
        QGridLayout* grid = columns[static_cast<size_t>(s.column)];
        // Kept as a reference so that the step at the end of the loop moves this column on. A slot
        // takes two grid rows, the picture spanning both with the caption above the name, so a
        // column's third slot starts at row 4.
        int& row = rows[static_cast<size_t>(s.column)];
        SlotView view;
        view.picture = new QLabel(page);
        view.picture->setObjectName(QString("Picture%1").arg(s.slot));
        view.picture->setFixedSize(kSlotPictureSide, kSlotPictureSide);
        view.picture->setFrameShape(QFrame::Box);
        view.picture->setScaledContents(true);
        // eventFilter reads this property to learn which slot was clicked, so both widgets of a
        // slot carry it.
        view.picture->setProperty("slot", s.slot);
        view.name = new QLineEdit(page);
        view.name->setObjectName(QString("Name%1").arg(s.slot));
        view.name->setReadOnly(true);
        view.name->setMinimumWidth(200);
        view.name->setProperty("slot", s.slot);
        auto* caption = new QLabel(Utf8Text(s.caption), page);
        grid->addWidget(view.picture, row, 0, 2, 1);
        grid->addWidget(caption, row, 1);
        grid->addWidget(view.name, row + 1, 1);
        row += 2;
        for (QWidget* w : {static_cast<QWidget*>(view.picture), static_cast<QWidget*>(view.name)})
            w->installEventFilter(this);
        slots_[s.slot] = view;
    }
    for (size_t c = 0; c < columns.size(); ++c) {
        if (rows[c] == 0) {
            // An unused column was never added to the page's layout and has no owner, so it is
            // deleted here.
            delete columns[c];
            continue;
        }
        // The empty row after the last slot takes the spare height, which holds the slots at the
        // top, beside the drawing that starts there too.
        columns[c]->setRowStretch(rows[c], 1);
        layout->addLayout(columns[c], 1);
    }
    return page;
}

QLabel* SetTextureForm::Picture(int16_t slot) const {
    const auto it = slots_.find(slot);
    return it == slots_.end() ? nullptr : it->second.picture;
}

QLineEdit* SetTextureForm::NameBox(int16_t slot) const {
    const auto it = slots_.find(slot);
    return it == slots_.end() ? nullptr : it->second.name;
}

// Clears on the press of the right button and chooses on the release of the left one. Returning
// true keeps the handled event from the widget; everything else, the left press included, goes on
// to the base class.
bool SetTextureForm::eventFilter(QObject* watched, QEvent* event) {
    const QVariant slot = watched->property("slot");
    if (slot.isValid() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto s = static_cast<int16_t>(slot.toInt());
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton) {
            Clear(s);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
            Choose(s);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Shows the picture named in the slot's box, so callers set the text first. The slot must exist,
// as at() throws for an unknown one.
void SetTextureForm::Preview(int16_t slot) {
    SlotView& v = slots_.at(slot);
    std::string name = v.name->text().toStdString();
    // Only this copy gets forward slashes for the path; the box, and so the plan, keeps the name
    // as it was chosen.
    std::replace(name.begin(), name.end(), '\\', '/');
    QPixmap pm;
    // Only the program folder is looked in; a picture that cannot be read leaves the slot empty.
    if (!name.empty()) pm.load(QString::fromStdString((place_.programFolder / name).string()));
    if (pm.isNull())
        v.picture->clear();
    else
        v.picture->setPixmap(pm);
}

// Without a chooser a click does nothing, and a cancelled browser leaves the slot's name and
// picture alone.
void SetTextureForm::Choose(int16_t slot) {
    if (!place_.choose) return;
    const std::optional<std::string> chosen = place_.choose(this, NameBox(slot)->text().toStdString());
    if (!chosen) return;
    NameBox(slot)->setText(QString::fromStdString(*chosen));
    Preview(slot);
}

void SetTextureForm::Clear(int16_t slot) {
    NameBox(slot)->clear();
    Picture(slot)->clear();
}

void SetTextureForm::Confirm() {
    model::ExteriorTextureSet& set = place_.plan.exteriorTextures;
    // The list is only ever grown, so that the slots can be indexed below. Entries for which the
    // window has no slot keep their names.
    if (set.SurfaceTextures.size() < static_cast<size_t>(model::kSurfaceSlotCount))
        set.SurfaceTextures.resize(static_cast<size_t>(model::kSurfaceSlotCount));
    for (const auto& [slot, view] : slots_)
        set.SurfaceTextures[static_cast<size_t>(slot)] = view.name->text().toStdString();
    // The plan holds the new names whether or not the file could be written.
    if (const platform::Status st = WriteInitialTextures(place_.dataFolder, set); !st)
        place_.prompt.Message(st.error().message, platform::PromptIcon::Error);
    // Without marks the question is skipped. Otherwise the number from OK() is cast straight to
    // the answer type, so the dialog's 0 to 3 must stay in step with that enum.
    if (place_.plan.textureMarks.TextureMarkCount != 0) {
        TextureRemoveMsgForm question(this);
        question.exec();
        ApplyTextureRemoveAnswer(place_.plan, place_.scene, static_cast<TextureRemoveAnswer>(question.OK()));
    }
    accept();
}

}  // namespace threed
