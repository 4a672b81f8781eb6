// The width, height and head-height boxes: their lists, defaults, typed-value checks and what they
// push into the editor.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <algorithm>
#include <string>

#include "elements/fittings/forms/tategu_select_form.h"
#include "model/ini_helpers.h"
#include "platform/number_text.h"
#include "platform/numbers.h"

namespace fittings {
namespace {

constexpr int32_t kTwoPoint = 0;  // the item value of the two-point entry
const char* const kTwoPointText = "二点";
constexpr const char* kNoCatalogueHeight = "2000";

// A combo box as the catalogue lookups fill it. The rows are gathered and put into the box's model in
// one insertion when filled: a box of a few hundred widths took most of a type click one row at a time.
class BoxItems final : public summary::ItemList {
  public:
    explicit BoxItems(QComboBox* box) : box_(box) {}
    // Rows still gathered go into the box when the object leaves its scope, so the box must
    // outlive it.
    ~BoxItems() override { Filled(); }
    BoxItems(const BoxItems&) = delete;
    BoxItems& operator=(const BoxItems&) = delete;

    // Drops the gathered rows as well as those already in the box; the gathered ones still belong
    // to this object and have to be deleted here.
    void Clear() override {
        qDeleteAll(rows_);
        rows_.clear();
        box_->clear();
    }
    void AddItem(const std::string& text, int32_t itemData) override {
        auto* row = new QStandardItem(QString::fromStdString(text));
        row->setData(itemData, Qt::UserRole);
        rows_.append(row);
    }
    // Rows in the box come first and gathered rows follow, so a lookup that reads back what it has
    // added sees one continuous list whether or not Filled has run.
    int Count() const override { return box_->count() + static_cast<int>(rows_.size()); }
    std::string ItemText(int index) const override {
        if (index < box_->count()) return box_->itemText(index).toStdString();
        return rows_.at(index - box_->count())->text().toStdString();
    }
    // Puts the gathered rows into the box.
    void Filled() {
        if (rows_.isEmpty()) return;
        // appendRows hands the rows over to the model, so they must not be deleted afterwards.
        // With another kind of model only text and data are copied, and each row is deleted here.
        if (auto* model = qobject_cast<QStandardItemModel*>(box_->model()))
            model->invisibleRootItem()->appendRows(rows_);
        else
            for (QStandardItem* row : std::as_const(rows_)) {
                box_->addItem(row->text(), row->data(Qt::UserRole));
                delete row;
            }
        rows_.clear();
    }

  private:
    QComboBox* box_;
    QList<QStandardItem*> rows_;
};

// The last four characters of five blanks followed by the number.
QString FourWide(int32_t v) {
    // Right-aligns a size so that text order agrees with number order: 800 becomes " 800", which
    // sorts before "2000". This holds below 10000; a longer number would lose its leading digits.
    const QString s = QStringLiteral("     ") + QString::number(v);
    return s.right(4);
}

// A text read as a number, 0 when it holds none.
double NumberOf(const QString& text) {
    return platform::ParseNumberOr(text.trimmed().toStdString().c_str(), 0);
}

// A text read as an integer: none when it is no whole number in 32 bits.
std::optional<int32_t> IntegerOf(const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return v;
}

int32_t NearestSize(double v) {
    // A value halfway between two integers goes to the even one, 2.5 to 2, and a value that does
    // not fit 32 bits gives 0, which the callers read as no width.
    return platform::ToInt32(platform::RoundHalfEven(v)).value_or(0);
}

}  // namespace

// A locked box keeps showing the width it was locked with.
void TateguSelectForm::RefreshWidthList(int16_t) {
    BoxItems items(widthBox_);
    const QSignalBlocker quiet(widthBox_);
    // The text has to be taken before clear() empties the box. Signals are blocked meanwhile, so
    // the refill does not set off the width handlers.
    const QString locked = widthBox_->currentText();
    widthBox_->clear();
    catalogue_.FillTateguWidthCombo(KindId(), items);
    // The catalogue rows are put in now rather than by the destructor, so that the two-point entry
    // comes after them as the last item.
    items.Filled();
    widthBox_->addItem(QString::fromUtf8(kTwoPointText), kTwoPoint);
    if (!widthBox_->isEnabled()) widthBox_->setEditText(locked);
}

void TateguSelectForm::RefreshSizeLists(int16_t type) {
    // Filling the boxes and choosing items emits signals; a call that comes back in here while the
    // lists are being set returns at once.
    if (sizeListsBusy_) return;
    sizeListsBusy_ = true;
    RefreshWidthList(type);
    const std::optional<TateguListItem> item = catalogue_.GetTateguListItem(KindId());
    QString height = item ? QString::fromStdString(item->height).trimmed() : QString();
    if (height.isEmpty()) height = kNoCatalogueHeight;
    const int32_t wanted = IntegerOf(height).value_or(0);
    int found = -1;
    // Takes the first height not below the wanted one: with 1800, 2000 and 2200 in the list, 1900
    // selects 2000. When all are lower, the wanted height is shown as typed text instead.
    for (int i = 0; i < heightBox_->count() && found == -1; ++i)
        if (IntegerOf(heightBox_->itemText(i)).value_or(0) >= wanted) found = i;
    if (found != -1)
        heightBox_->setCurrentIndex(found);
    else
        heightBox_->setEditText(height);
    const int32_t head = type >= 0 && type < kTateguTypes ? TateguKinds()[size_t(type)].headHeight : 2000;
    for (int i = 0; i < headBox_->count(); ++i)
        if (IntegerOf(headBox_->itemText(i)).value_or(0) >= head) {
            headBox_->setCurrentIndex(i);
            break;
        }
    // Sets the exact head height after the loop has chosen the nearest item at or above it. With
    // 1800 and 2100 in the list and a head height of 2000, item 2100 is current while the box
    // shows 2000.
    headBox_->setEditText(QString::number(head));
    sizeListsBusy_ = false;
}

void TateguSelectForm::SetTakasaCombo() {
    heightBox_->clear();
    for (int32_t h : heightTable_) heightBox_->addItem(FourWide(h), h);
}

void TateguSelectForm::Set2PointH() {
    // Two-point entry offers no list of heights: the box is emptied and shows just the catalogue's
    // height, or nothing when the kind has no catalogue item.
    heightBox_->clear();
    const std::optional<TateguListItem> item = catalogue_.GetTateguListItem(KindId());
    heightBox_->setEditText(item ? QString::fromStdString(item->height) : QString());
}

void TateguSelectForm::FillTopHeightList() {
    const std::string moduleSection = "TateguDlg" + std::to_string(settings_.gridModule);
    std::string section = moduleSection;
    int32_t count =
        model::WholeNumber32Or(model::ReadIniString(section, "ListCount", "0", settings_.heimenIni), 0);
    // The section for the current grid module comes first; a count that is missing, unreadable or
    // 0 falls back to the common section, and the entries are then read from that same section.
    if (count == 0) {
        section = "TateguDlg";
        count =
            model::WholeNumber32Or(model::ReadIniString(section, "ListCount", "0", settings_.heimenIni), 0);
    }
    headBox_->clear();
    QStringList entries;
    for (int32_t i = 1; i <= count; ++i) {
        std::string text = model::ReadIniString(section, "List" + std::to_string(i), "0", settings_.heimenIni)
                               .substr(0, 255);
        if (platform::WholeNumberText(text).has_value()) entries << QString::fromStdString(text);
    }
    // The box keeps its items sorted as texts.
    entries.sort();
    for (const QString& e : entries) headBox_->addItem(e, IntegerOf(e).value_or(0));
}

void TateguSelectForm::WidthClick() {
    if (!widthBox_->isEnabled() || widthBox_->currentIndex() < 0) return;
    const QString text = widthBox_->itemText(widthBox_->currentIndex());
    // Both tests are needed: the item data marks the two-point entry, and its text must also read
    // as zero. An item with data 0 but a number as its text is handled as an ordinary width.
    if (widthBox_->currentData().toInt() == kTwoPoint && NumberOf(text) == 0) {
        editor_.SetTateguInputMode(1);
        Set2PointH();
        return;
    }
    const int32_t w = NearestSize(NumberOf(text));
    editor_.SetTateguInputMode(0);
    // The width is held to the 16-bit range before the cast, so 40000 becomes 32767 instead of
    // wrapping to a negative number.
    editor_.SetCurTateguWidth(static_cast<int16_t>(std::clamp<int32_t>(w, INT16_MIN, INT16_MAX)));
    FillHeightBox(KindId(), static_cast<int16_t>(std::clamp<int32_t>(w, INT16_MIN, INT16_MAX)));
    if (heightBox_->count() > 0) heightBox_->setCurrentIndex(0);
}

void TateguSelectForm::FillHeightBox(int16_t kind, int16_t width) {
    // The gathered heights reach the box when this object is destroyed on return, which is why the
    // callers can test the box's count straight after the call.
    BoxItems heights(heightBox_);
    catalogue_.FillTateguHeightCombo(kind, width, heights);
}

void TateguSelectForm::SelectWidthItem(int index) {
    {
        // The signal is blocked and WidthClick called directly, so the click handling runs once,
        // even when the index was already current.
        const QSignalBlocker quiet(widthBox_);
        widthBox_->setCurrentIndex(index);
    }
    WidthClick();
}

void TateguSelectForm::ShowTwoPointEntry() {
    const bool enabled = widthBox_->isEnabled();
    // Disabling the box makes WidthClick return at once, so the entry is only shown: input mode,
    // current width and heights stay as they are. The former state is restored at the end.
    widthBox_->setEnabled(false);
    for (int i = 0; i < widthBox_->count(); ++i)
        if (widthBox_->itemData(i).toInt() == kTwoPoint) SelectWidthItem(i);
    widthBox_->setEnabled(enabled);
}

void TateguSelectForm::WidthChange() {
    // Choosing items below can change the text and lead back here, so the flag stops a nested run.
    // A locked box changes nothing in the editor.
    if (widthChangeBusy_ || !widthBox_->isEnabled()) return;
    widthChangeBusy_ = true;
    const int32_t w = NearestSize(NumberOf(widthBox_->currentText()));
    if (w != 0) {
        editor_.SetCurTateguWidth(static_cast<int16_t>(std::clamp<int32_t>(w, INT16_MIN, INT16_MAX)));
        FillHeightBox(KindId(), static_cast<int16_t>(std::clamp<int32_t>(w, INT16_MIN, INT16_MAX)));
        if (heightBox_->count() > 0) heightBox_->setCurrentIndex(0);
    } else {
        ShowTwoPointEntry();
    }
    widthChangeBusy_ = false;
}

void TateguSelectForm::SetWidthText(const std::string& text) {
    {
        const QSignalBlocker quiet(widthBox_);
        widthBox_->setEditText(QString::fromStdString(text));
    }
    WidthChange();
}

bool TateguSelectForm::WidthKey(int, const QString& text) {
    if (text.isEmpty()) return true;
    const char16_t c = text.front().unicode();
    // Control characters and the blank pass, so editing keys such as Backspace keep working. One
    // decimal point is let through; a second is refused without a beep.
    if (c <= 32) return true;
    if (c == u'.') return !widthBox_->currentText().contains('.');
    if (c < 128 && model::IsDigitKey(static_cast<int16_t>(c))) return true;
    QApplication::beep();
    return false;
}

void TateguSelectForm::SetWidthOfMaisu(int16_t) {
    if (!widthBox_->isEnabled()) return;
    for (int i = 0; i < widthBox_->count(); ++i)
        if (widthBox_->itemData(i).toInt() == kTwoPoint) {
            editor_.SetTateguInputMode(0);
            SelectWidthItem(i);
            return;
        }
    SelectWidthItem(0);
    editor_.SetTateguInputMode(1);
}

void TateguSelectForm::InputMode(int16_t mode) {
    if (mode == 0) {
        if (NumberOf(widthBox_->currentText()) >= 0.1) return;
        ShowTwoPointEntry();
    } else if (mode == 1) {
        // The text "0" takes WidthChange to its zero branch, which shows the two-point entry; the
        // heights are replaced only after that.
        SetWidthText("0");
        Set2PointH();
    }
}

void TateguSelectForm::LockSize(bool locked) {
    // The text is set before the box is enabled, so on a locked box WidthChange returns early and
    // the stored width is shown without being pushed back into the editor.
    if (!locked) SetWidthText(std::to_string(editor_.CurTategu().Width));
    widthBox_->setEnabled(!locked);
}

void TateguSelectForm::CheckedHeight(QComboBox* box, bool sorted) {
    const std::optional<int32_t> v = IntegerOf(box->currentText());
    // Empty text, text that is no whole number and values outside 1 to 9999 fall back to the first
    // item, or to no item when the list is empty.
    if (box->currentText().trimmed().isEmpty() || !v || *v <= 0 || *v >= 10000) {
        box->setCurrentIndex(box->count() > 0 ? 0 : -1);
        return;
    }
    // Items are compared as numbers, so a typed "800" finds " 800" and no duplicate is added.
    for (int i = 0; i < box->count(); ++i)
        if (IntegerOf(box->itemText(i)) == v) return box->setCurrentIndex(i);
    const QString text = FourWide(*v);
    int at = box->count();
    if (sorted)
        for (int i = 0; i < box->count(); ++i)
            if (text < box->itemText(i)) {
                at = i;
                break;
            }
    box->insertItem(at, text, *v);
    box->setCurrentIndex(at);
}

void TateguSelectForm::HeightLostFocus() {
    const int i = heightBox_->currentIndex();
    // Text that still matches the chosen item is left alone, so leaving the box does not check it
    // or move the selection.
    if (i >= 0 && heightBox_->itemText(i) == heightBox_->currentText()) return;
    CheckedHeight(heightBox_, false);
}

void TateguSelectForm::HeadHeightLostFocus() {
    CheckedHeight(headBox_, true);
}

void TateguSelectForm::SetHight(int32_t height) {
    heightBox_->setEditText(height == 0 ? QString("1200") : QString::number(height));
}

double TateguSelectForm::GetHight() const {
    const double v = NumberOf(heightBox_->currentText());
    if (v != 0) return v;
    // An empty, unreadable or zero height falls back to the standard height of the current type,
    // and to 1200 when the type is outside the table.
    const int16_t type = editor_.CurTategu().Type;
    return type >= 0 && type < kTateguTypes ? TateguKinds()[size_t(type)].height : 1200;
}

void TateguSelectForm::SetUwaba(int32_t headHeight) {
    headBox_->setEditText(headHeight == 0 ? QString("2000") : QString::number(headHeight));
}

std::string TateguSelectForm::GetUwaba() const {
    const QString text = headBox_->currentText();
    return text.isEmpty() ? std::string("2100") : text.toStdString();
}

}  // namespace fittings
