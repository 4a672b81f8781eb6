/*
 * Runs the modal dialog that edits the attributes of one room and reports each change at once
 * through the callbacks of its link. ShowModal loads the values through the Data methods, which
 * set the controls without reporting anything. A user action then enters a click handler, which
 * updates the members, redraws the preview where needed and calls Apply to send all four values
 * together. The floor texture takes a separate way, through setTexture. Callbacks are tested
 * before use, so a link may leave them empty.
 */
#include "elements/rooms/forms/room_attr_form.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "elements/rooms/forms/click_frame.h"
#include "elements/rooms/room_preview.h"
#include "elements/rooms/room_tables.h"
#include "elements/rooms/texture_preview.h"
#include "model/records/kind_record_types.h"
#include "platform/forms/canvas_widget.h"

namespace rooms {
namespace {

constexpr int kAttrSampleSize = 24;
constexpr int kAttrTextureBox = 82;
// The low four bits of the flag word hold the room type code. The check boxes use bits 4 to 9,
// from 16 for box 8 up to 512 for box 3, so the two parts can be added without touching each
// other.
constexpr int16_t kAttrTypeBits = 15;

QColor AttrFormQColor(platform::Color c) {
    return QColor(platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c));
}

platform::CanvasWidget* NewAttrCanvas(QWidget* parent, const QString& name, QSize size) {
    auto* c = new platform::CanvasWidget(parent, 0xFFFFFF);
    c->setObjectName(name);
    c->SetBorder(platform::BorderStyle::None, platform::Appearance::Flat);
    c->setFixedSize(size);
    return c;
}

// Check box i stands for the flag bit 2 to the power (12 - i).
int16_t FlagBitOfBox(int box) {
    return static_cast<int16_t>(1 << (12 - box));
}

}  // namespace

RoomAttrForm::RoomAttrForm(RoomAttrLink link, QWidget* parent) : QDialog(parent), link_(std::move(link)) {
    BuildControls();
    // Load: the room types in code order, the code as item data.
    for (const auto& [name, code] : link_.types) combo1_->addItem(QString::fromStdString(name), int(code));
    // QComboBox selects the first item added to it; this leaves no type selected until DataZokusei
    // sets one.
    combo1_->setCurrentIndex(-1);
}

// Makes the seven pattern swatches and connects their clicks. MarkStyle later shows the choice by
// colouring a frame, so the frame has to be larger than its sample.
QWidget* RoomAttrForm::BuildStyleRow() {
    auto* box = new QGroupBox("描画ｽﾀｲﾙ", this);
    auto* row = new QHBoxLayout(box);
    for (int i = 0; i < 7; ++i) {
        auto* frame = new ClickFrame(box);
        frame->setObjectName(QString("roomStyleSelectLbl_%1").arg(i));
        // The 6 extra pixels leave a rim of 3 on each side of the sample, which is all that is
        // seen of the frame's background.
        frame->setFixedSize(kAttrSampleSize + 6, kAttrSampleSize + 6);
        frame->SetBackground(palette().color(QPalette::Button));
        auto* sample =
            NewAttrCanvas(frame, QString("roomDrawStyle_%1").arg(i), QSize(kAttrSampleSize, kAttrSampleSize));
        sample->move(3, 3);
        // Lets the click pass through to the frame below, whose Clicked signal is the one
        // connected.
        sample->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto draw = [sample, i] {
            RoomColors colors = i == kSolidPattern ? RoomColors{0xFFFFFF, 0xFFFFFF} : RoomColors{0xFFFFFF, 0};
            DrawStyleSwatch(sample->Canvas(), colors, FillOfPattern(static_cast<int16_t>(i)), 1);
        };
        draw();
        connect(sample, &platform::CanvasWidget::Resized, sample, draw);
        connect(frame, &ClickFrame::Clicked, this, [this, i] { roomStyleSelectLbl_Click(i); });
        styleFrames_[static_cast<std::size_t>(i)] = frame;
        styleSamples_[static_cast<std::size_t>(i)] = sample;
        row->addWidget(frame);
    }
    row->addStretch(1);
    return box;
}

void RoomAttrForm::BuildControls() {
    setObjectName("RoomAttrForm");
    setWindowTitle("部屋属性変更");
    setModal(true);
    // No window menu and no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* colorBox = new QGroupBox("描画色", this);
    auto* colorRow = new QHBoxLayout(colorBox);
    roomImage_ = NewAttrCanvas(colorBox, "roomImage", QSize(60, 40));
    command2_ = new QPushButton("参照...", colorBox);
    command2_->setObjectName("Command2");
    command2_->setAutoDefault(false);
    colorRow->addWidget(roomImage_);
    colorRow->addWidget(command2_);
    colorRow->addStretch(1);
    // A resized canvas has to be drawn again; the lambda reads the members at that moment and so
    // shows the current colour and style.
    connect(roomImage_, &platform::CanvasWidget::Resized, this, [this] { DrawPreview(); });
    connect(command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });

    auto* nameBox = new QGroupBox("部屋名表示", this);
    auto* nameColumn = new QVBoxLayout(nameBox);
    const char* const modes[4] = {"ｻｲｽﾞ表示なし", "帖数を表示", "ｻｲｽﾞのみ表示", "部屋名を非表示"};
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(modes[i]), nameBox);
        o->setObjectName(QString("roomMeiDsp_%1").arg(i));
        meiDsp_[static_cast<std::size_t>(i)] = o;
        nameColumn->addWidget(o);
        // clicked comes from the user only. The setChecked calls in DataZokusei do not emit it, so
        // loading a room does not send its values back.
        connect(o, &QRadioButton::clicked, this, [this, i] { roomMeiDsp_Click(i); });
    }

    auto* typeBox = new QGroupBox("部屋タイプ", this);
    auto* typeColumn = new QVBoxLayout(typeBox);
    combo1_ = new QComboBox(typeBox);
    combo1_->setObjectName("Combo1");
    typeColumn->addWidget(combo1_);
    // activated, unlike currentIndexChanged, is not emitted when code sets the index.
    connect(combo1_, &QComboBox::activated, this, [this](int index) { Combo1_Click(index); });
    // The first three captions are blank so that the array index equals the box number.
    const char* const flags[9] = {"",       "",       "",         "床なし",  "天井なし",
                                  "壁なし", "床面積", "建築面積", "施工面積"};
    for (int i = 3; i <= 8; ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(flags[i]), typeBox);
        c->setObjectName(QString("CheckFlag_%1").arg(i));
        checkFlags_[static_cast<std::size_t>(i)] = c;
        typeColumn->addWidget(c);
        // The no-floor and no-ceiling boxes keep their state but are not shown.
        if (i < 5) c->hide();
        // No index is passed on, because the handler reads all the boxes again.
        connect(c, &QCheckBox::clicked, this, [this] { CheckFlag_MouseUp(); });
    }

    auto* textureBox = new QGroupBox("テクスチャ", this);
    auto* textureRow = new QHBoxLayout(textureBox);
    picTexture_ = NewAttrCanvas(textureBox, "picTexture", QSize(kAttrTextureBox, kAttrTextureBox));
    auto* textureSide = new QVBoxLayout;
    lblTexture_ = new QLabel(textureBox);
    lblTexture_->setObjectName("lblTexture");
    lblTexture_->setWordWrap(true);
    textureSide->addWidget(lblTexture_);
    const char* const textureCaptions[2] = {"参照", "解除"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(textureCaptions[i]), textureBox);
        b->setObjectName(QString("cmdTexture_%1").arg(i));
        b->setAutoDefault(false);
        cmdTexture_[static_cast<std::size_t>(i)] = b;
        textureSide->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdTexture_Click(i); });
    }
    textureSide->addStretch(1);
    textureRow->addWidget(picTexture_, 0, Qt::AlignTop);
    textureRow->addLayout(textureSide, 1);
    connect(picTexture_, &platform::CanvasWidget::Resized, this, [this] { DrawTexturePreview(); });

    command3_ = new QPushButton("OK", this);
    command3_->setObjectName("Command3");
    // Enter presses this button; the others have auto-default switched off so that they cannot
    // take its place.
    command3_->setDefault(true);
    connect(command3_, &QPushButton::clicked, this, [this] { Command3_Click(); });

    auto* middle = new QHBoxLayout;
    middle->addWidget(colorBox);
    middle->addWidget(nameBox);
    auto* lower = new QHBoxLayout;
    lower->addWidget(typeBox);
    lower->addWidget(textureBox, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(command3_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildStyleRow());
    layout->addLayout(middle);
    layout->addLayout(lower);
    layout->addLayout(buttons);
}

// The edits leave through the link while the dialog is open, so there is nothing to return when
// exec ends.
void RoomAttrForm::ShowModal(const RoomAttrData& data) {
    DataHeyaNo(data.DataHeyaNo);
    DataZokusei(data.Style, data.Color, data.SizeDisp, data.Flag);
    DataYukaMap(data.DataYukaMap);
    exec();
}

// ---- The properties ----

void RoomAttrForm::MarkStyle(int16_t pattern) {
    // The old frame gets its normal background back before the new one turns black. A pattern
    // outside 0 to 6 marks no frame but is still remembered.
    if (markedStyle_ >= 0 && markedStyle_ < 7)
        styleFrames_[static_cast<std::size_t>(markedStyle_)]->SetBackground(
            palette().color(QPalette::Button));
    if (pattern >= 0 && pattern < 7)
        styleFrames_[static_cast<std::size_t>(pattern)]->SetBackground(Qt::black);
    markedStyle_ = pattern;
}

// Draws the pattern from markedStyle_, not from style_, which may carry higher bits. MarkStyle
// must therefore run first.
void RoomAttrForm::DrawPreview() {
    // Ground and hatch both take the room colour.
    DrawStyleSwatch(roomImage_->Canvas(), RoomColors{color_, color_}, FillOfPattern(markedStyle_), 3);
    roomImage_->update();
}

// Takes the texture name from the label, so the label has to be set before the call. The rooms::
// prefix is needed because the member hides the free function of the same name.
void RoomAttrForm::DrawTexturePreview() {
    rooms::DrawTexturePreview(picTexture_->Canvas(), link_.programFolder, lblTexture_->text().toStdString(),
                              link_.textureFolder);
    picTexture_->update();
}

void RoomAttrForm::DataZokusei(int16_t style, int32_t color, int16_t sizeDisp, int16_t flag) {
    // Only the low three bits select the pattern: a style of 10 marks pattern 2, while style_
    // keeps the full 10 and is sent back unchanged until another style is chosen.
    MarkStyle(static_cast<int16_t>(style & 7));
    style_ = style;
    color_ = static_cast<platform::Color>(color);
    DrawPreview();
    sizeDisp_ = sizeDisp;
    settingOptions_ = true;
    for (int i = 0; i < 4; ++i) meiDsp_[static_cast<std::size_t>(i)]->setChecked(i == sizeDisp);
    settingOptions_ = false;
    flag_ = flag;
    // A flag word of 530 is 512 + 16 + 2: boxes 3 and 8 are ticked and the type code is 2.
    for (int i = 3; i <= 8; ++i)
        checkFlags_[static_cast<std::size_t>(i)]->setChecked((flag & FlagBitOfBox(i)) != 0);
    settingCombo_ = true;
    // The codes were stored as int, so the search uses an int too. A code not in the list gives -1
    // and an empty selection, while flag_ keeps the code.
    combo1_->setCurrentIndex(combo1_->findData(int(flag & kAttrTypeBits)));
    settingCombo_ = false;
}

// Without a texture, or without a callback to look up its name, the label is emptied and the
// preview is drawn for an empty name.
void RoomAttrForm::DataYukaMap(int16_t texture) {
    yukaMap_ = texture;
    const std::string name =
        texture == model::kNoYukaMap || !link_.textureName ? "" : link_.textureName(texture);
    lblTexture_->setText(QString::fromStdString(name));
    DrawTexturePreview();
}

// ---- The handlers ----

RoomAttrValues RoomAttrForm::Values() const {
    return {style_, static_cast<int32_t>(color_), sizeDisp_, flag_};
}

void RoomAttrForm::Apply() {
    if (link_.change) link_.change(heyaNo_, Values());
}

// The hidden boxes 3 and 4 are read as well, so their bits survive when the flags are put together
// again.
int16_t RoomAttrForm::TickedFlags() const {
    int16_t bits = 0;
    for (int i = 3; i <= 8; ++i)
        if (checkFlags_[static_cast<std::size_t>(i)]->isChecked())
            bits = static_cast<int16_t>(bits | FlagBitOfBox(i));
    return bits;
}

void RoomAttrForm::roomStyleSelectLbl_Click(int index) {
    // A click on the marked style changes nothing, so the higher bits of style_ stay too.
    if (index == markedStyle_) return;
    // A chosen style drops the colour mode of the room.
    style_ = static_cast<int16_t>(index);
    MarkStyle(static_cast<int16_t>(index));
    DrawPreview();
    Apply();
}

void RoomAttrForm::Command2_Click() {
    std::optional<platform::Color> chosen;
    // A chooser supplied by the link replaces Qt's colour dialog. Either way, cancelling leaves
    // chosen empty and the room as it was.
    if (link_.chooseColor) {
        chosen = link_.chooseColor(color_);
    } else {
        const QColor c = QColorDialog::getColor(AttrFormQColor(color_), this);
        if (c.isValid()) chosen = platform::Rgb(c.red(), c.green(), c.blue());
    }
    if (!chosen) return;
    color_ = *chosen;
    DrawPreview();
    Apply();
}

void RoomAttrForm::roomMeiDsp_Click(int index) {
    if (settingOptions_) return;
    sizeDisp_ = static_cast<int16_t>(index);
    Apply();
}

void RoomAttrForm::CheckFlag_MouseUp() {
    // Keeps the type code and sets the flags afresh: type 2 with boxes 3 and 5 ticked gives 2 +
    // 512 + 128 = 642.
    flag_ = static_cast<int16_t>((flag_ & kAttrTypeBits) + TickedFlags());
    Apply();
}

void RoomAttrForm::Combo1_Click(int index) {
    if (index < 0 || settingCombo_) return;
    // The type's own flags are not applied: the ticked boxes stay as they are.
    flag_ = static_cast<int16_t>(combo1_->itemData(index).toInt() + TickedFlags());
    Apply();
}

void RoomAttrForm::cmdTexture_Click(int index) {
    // Button 1 removes the texture. The label is cleared before the redraw because the preview
    // reads the name from it.
    if (index == 1) {
        yukaMap_ = model::kNoYukaMap;
        if (link_.setTexture) link_.setTexture(heyaNo_, yukaMap_);
        lblTexture_->clear();
        DrawTexturePreview();
        return;
    }
    if (!link_.chooseTexture) return;
    const std::optional<std::string> chosen = link_.chooseTexture(lblTexture_->text().toStdString());
    // Nothing chosen means cancelled, and the texture stays. An empty name is a different result
    // and goes on to the label.
    if (!chosen) return;
    lblTexture_->setText(QString::fromStdString(*chosen));
    // With an error code, is_regular_file returns false for an unreadable path instead of
    // throwing.
    std::error_code ec;
    const std::filesystem::path file = TextureFileOf(link_.programFolder, *chosen, link_.textureFolder);
    if (!chosen->empty() && !file.empty() && std::filesystem::is_regular_file(file, ec) &&
        link_.loadTexture) {
        // loadTexture turns the name into the number that the room stores, so it must come before
        // setTexture.
        yukaMap_ = link_.loadTexture(*chosen);
        if (link_.setTexture) link_.setTexture(heyaNo_, yukaMap_);
    }
    DrawTexturePreview();
}

// Nothing is applied here, since each change has been sent already; done ends the exec loop that
// ShowModal started.
void RoomAttrForm::Command3_Click() {
    hide();
    done(QDialog::Accepted);
}

}  // namespace rooms
