/*
 * Shows the files of one folder as a scrolling grid of thumbnails, or as a plain list, and reports
 * clicks, double clicks and drags. ListFolder fills files_ and list_ in the same order, so one
 * position serves files_, items_, the list rows, listIndex_ and topIndex_. ResizeCalc derives the
 * grid and the scroll range from the area's size; DrawPic then paints the visible cells into the
 * image shown_, which the inner Area copies to the screen. Area sends mouse events back to the
 * control. DrawPic can be entered again while it runs, which drawDepth_ and stopDepth_ keep in
 * order.
 */
#include "elements/placed_parts/forms/thumbnail_control.h"

#include <QApplication>
#include <QDrag>
#include <QElapsedTimer>
#include <QImageReader>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <system_error>

namespace fixtures {
namespace {

// A draw that has run this long shows each cell as it comes. User input waits for the draw's end: a
// handler run in the middle of a host's call could unload the host under it.
constexpr qint64 kSumbnailPumpAfterMs = 40;

QStringList PatternsOf(const QString& pattern) {
    // Empty parts are dropped, so "*.jpg;;*.bmp" gives two patterns.
    return pattern.split(';', Qt::SkipEmptyParts);
}

// At most two centred lines, broken between words; a word wider than the box is cut with an ellipsis
// and what does not fit in two lines is not shown.
void DrawSumbnailCaption(QPainter& painter, const QRect& box, const QString& text) {
    if (text.isEmpty() || box.width() <= 0) return;
    const QFontMetrics metrics(painter.font());
    QTextLayout layout(text, painter.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    std::vector<QString> lines;
    for (QTextLine line = layout.createLine(); line.isValid() && lines.size() < 2;
         line = layout.createLine()) {
        // The width has to be set before textLength is read, because setting it is what lays text
        // into the line.
        line.setLineWidth(box.width());
        // A line broken at a space keeps that space at its end, which would push the centred text
        // to the left.
        lines.push_back(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    int y = box.top();
    for (const QString& line : lines) {
        painter.drawText(QRect(box.left(), y, box.width(), metrics.height()), Qt::AlignHCenter | Qt::AlignTop,
                         metrics.elidedText(line, Qt::ElideRight, box.width()));
        y += metrics.height();
    }
}

}  // namespace

// The picture area: shows the grid as last drawn and hands the pointer to the control.
class SumbnailControl::Area final : public QWidget {
  public:
    // The owner is also the Qt parent, so the area is deleted together with it.
    explicit Area(SumbnailControl& owner) : QWidget(&owner), owner_(owner) {}

  protected:
    // Copies the finished image and draws no cell, so a repaint in the middle of a draw shows the
    // cells done so far.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // After a resize shown_ can still have the old size, so the background is filled first.
        painter.fillRect(rect(), owner_.back_);
        painter.drawImage(0, 0, owner_.shown_);
    }
    void resizeEvent(QResizeEvent*) override { owner_.AreaResized(); }
    void mousePressEvent(QMouseEvent* event) override {
        owner_.AreaPressed(event->position().toPoint(), event->button());
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        // In a move event button() is empty; the buttons held down are in buttons().
        owner_.AreaMoved(event->position().toPoint(), event->buttons());
    }
    void mouseReleaseEvent(QMouseEvent* event) override { owner_.AreaReleased(event->button()); }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        owner_.AreaDoubleClicked(event->position().toPoint(), event->button());
    }

  private:
    SumbnailControl& owner_;
};

// The path is copied into dataFolder_ and then moved into parts_. Members are initialised in the
// order of their declaration, so dataFolder_ has to be declared before parts_.
SumbnailControl::SumbnailControl(std::filesystem::path dataFolder, QWidget* parent)
    : QWidget(parent), dataFolder_(dataFolder), parts_(std::move(dataFolder)) {
    back_ = palette().color(QPalette::Base);
    area_ = new Area(*this);
    area_->setObjectName("Picture1");
    // The bar is a child of the area, so it disappears with it when the list is shown.
    scroll_ = new QScrollBar(Qt::Vertical, area_);
    scroll_->setObjectName("VScroll1");
    scroll_->setSingleStep(1);
    scroll_->setRange(0, 0);
    list_ = new QListWidget(this);
    list_->setObjectName("File1");
    list_->hide();
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) { ScrollChanged(value); });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // In the grid style the selection is set by presses on the area, so row changes of the
        // hidden list are ignored.
        if (dispStyle_ != 0) listIndex_ = row;
    });
    pattern_ = QStringLiteral("*.jpg;*.bmp;*.jpeg");
}

SumbnailControl::~SumbnailControl() = default;

QWidget* SumbnailControl::PictureArea() const {
    return area_;
}

double SumbnailControl::TextHeight() const {
    return QFontMetrics(area_->font()).height();
}

// Refits grid and scroll bar but draws nothing; that is left to the caller. The bar's width is
// subtracted so that no column lies under it.
void SumbnailControl::ResizeCalc() {
    const int32_t w = area_->width() - scroll_->width();
    grid_ = fixtures::ResizeCalc(w, area_->height(), imageSize_, TextHeight());
    // setRange and setValue can emit valueChanged; the flag makes ScrollChanged ignore it, or each
    // would start a draw on a half-updated layout.
    layoutBusy_ = true;
    const SumbnailScroll s = ScrollFor(grid_, ListCount(), topIndex_);
    topIndex_ = s.TopIndex;
    scroll_->setRange(0, s.maximum);
    scroll_->setPageStep(s.largeStep);
    scroll_->setValue(s.value);
    layoutBusy_ = false;
}

// Grows the table on demand with room to spare: with 11 entries, position 11 makes it 32. Growing
// may move the entries, so a returned reference holds only until the next call that grows the
// table.
SumbnailControl::ItemInfo& SumbnailControl::Entry(int32_t position) {
    if (static_cast<size_t>(position) >= items_.size()) items_.resize(static_cast<size_t>(position) + 21);
    return items_[static_cast<size_t>(position)];
}

// path_ ends in "/" after SetPath, so plain joining is enough, and an empty name gives the folder
// itself.
std::filesystem::path SumbnailControl::FullPath(const QString& name) const {
    return std::filesystem::path((path_ + name).toStdString());
}

// A picture is looked up by file and size and made on a miss. The result goes to the cache
// whatever its outcome, without a test for a failed read.
SumbnailPicture SumbnailControl::PictureOf(const std::filesystem::path& file) {
    if (const SumbnailPicture* kept = cache_.Find(file, imageSize_)) return *kept;
    SumbnailPicture made =
        fileType_ == 0 ? ReadImageSumbnail(file, imageSize_) : parts_.Make(file, imageSize_, debugMode_);
    cache_.Put(file, imageSize_, made);
    return made;
}

void SumbnailControl::DrawCell(QPainter& painter, int32_t position) {
    // The cell counts from the top of the page: with topIndex_ 8, position 10 is cell 2.
    const QPoint cell = CellOrigin(grid_, position - topIndex_);
    const QString name = files_[static_cast<size_t>(position)];
    ItemInfo& entry = Entry(position);
    const SumbnailPicture made = PictureOf(FullPath(name));
    // Type 0 records the name before anything is known about the picture, so an unreadable file
    // still gets its caption. The other types record it only with a measured result.
    if (fileType_ == 0) {
        entry.FileName = name;
        if (made.Measured) {
            entry.Measured = true;
            entry.Width = made.Width;
            entry.Height = made.Height;
        }
        if (!made.picture.isNull())
            painter.drawImage(ImagePlace(grid_, cell, made.Width, made.Height).topLeft(), made.picture);
    } else if (made.Measured) {
        entry = ItemInfo{name, true, made.Width, made.Height};
        if (!made.picture.isNull()) painter.drawImage(PartPlace(grid_, cell).topLeft(), made.picture);
    }
    painter.setPen(Qt::black);
    DrawSumbnailCaption(painter, CaptionBox(grid_, cell), SumbnailCaption(entry.FileName));
}

// Draws the visible page cell by cell into shown_. The hook and the event loop it runs can call
// back into the control and start a nested draw, or delete the control.
void SumbnailControl::DrawPic(bool clear) {
    if (layoutBusy_) return;
    if (shown_.size() != area_->size()) {
        // A QImage without width or height is null and cannot be painted on, hence at least 1 by
        // 1. The new pixels are undefined, so a clear is forced.
        shown_ = QImage(area_->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        clear = true;
    }
    if (clear) shown_.fill(back_);
    area_->update();
    if (files_.empty()) return;
    if (drawDepth_ == 0) stopDepth_ = 0;
    // Whatever handOver_ returns is held until this draw returns.
    const std::shared_ptr<void> builder = handOver_ ? handOver_() : nullptr;
    ++drawDepth_;
    QPointer<SumbnailControl> alive(this);
    QElapsedTimer running;
    running.start();
    // Kept apart from topIndex_, which a nested draw may change, while the list's length is read
    // afresh on each round.
    const int32_t first = topIndex_;
    for (int32_t i = first; i < VisibleEnd(grid_, first, ListCount()); ++i) {
        if (i >= ListCount()) continue;
        {
            // The inner block ends the painter before the hook and the events run, since a nested
            // draw may paint on shown_ or replace it, and an image takes one painter at a time.
            QPainter painter(&shown_);
            painter.setFont(area_->font());
            painter.setClipRect(QRect(QPoint(0, 0), shown_.size()));
            DrawCell(painter, i);
        }
        area_->update();
        if (cellHook_) cellHook_(i);
        if (running.elapsed() > kSumbnailPumpAfterMs)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The control may have been deleted by the hook or an event; from here on no member may be
        // touched then.
        if (!alive) return;
        // Example: this draw has depth 1 and a nested one has depth 2. When the nested draw ends,
        // it sets stopDepth_ to 1, so this loop stops and does not paint old cells over the newer
        // page.
        if (stopDepth_ >= drawDepth_) break;
    }
    DrawSelect(true);
    --drawDepth_;
    stopDepth_ = drawDepth_;
    if (fileType_ == 1) parts_.Compact();
}

// With show false the same frame is painted over in the background colour. To erase it, call this
// while listIndex_ still holds the old item.
void SumbnailControl::DrawSelect(bool show) {
    if (listIndex_ < 0 || listIndex_ < topIndex_ || shown_.isNull()) return;
    const SumbnailFrame frame = SelectFrame(grid_, listIndex_, topIndex_);
    QPainter painter(&shown_);
    painter.setPen(QPen(show ? palette().color(QPalette::Highlight) : back_, 2));
    painter.drawRect(QRect(frame.topLeft, frame.bottomRight));
    area_->update();
}

void SumbnailControl::SetPath(const QString& path) {
    path_ = path;
    if (!path_.endsWith('/')) path_ += '/';
    listIndex_ = -1;
    topIndex_ = 0;
    // Names and sizes in items_ belong to the old folder's positions, so they are dropped.
    items_.assign(11, ItemInfo{});
    // The list has to be read before ResizeCalc, which takes the scroll range from the number of
    // files.
    ListFolder();
    ResizeCalc();
    DrawPic(true);
}

// A folder that cannot be read lists nothing: its files are not those of the folder shown before.
void SumbnailControl::ListFolder() {
    files_.clear();
    list_->clear();
    std::error_code ec;
    std::filesystem::directory_iterator it(FullPath(QString()), ec);
    if (ec) return;
    const QStringList patterns = PatternsOf(pattern_);
    std::vector<QString> names;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec) return;
        // An entry whose type cannot be read gives false and is skipped, without an exception.
        if (!it->is_regular_file(ec)) continue;
        const QString name = QString::fromStdString(it->path().filename().string());
        for (const QString& p : patterns) {
            // The converted pattern must match the whole name, so "*.jpg" takes "A.JPG" but not
            // "a.jpg.txt".
            const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(p),
                                           QRegularExpression::CaseInsensitiveOption);
            if (match.match(name).hasMatch()) {
                names.push_back(name);
                // A name that fits several patterns is listed once.
                break;
            }
        }
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    files_ = std::move(names);
    for (const QString& n : files_) list_->addItem(n);
}

QImage SumbnailControl::GetPicture() {
    // Read at the first request and kept; AreaPressed empties it for type 0, so a new press leads
    // to a new read. A failed read stays null and is tried again.
    if (dragPicture_.isNull()) {
        // This limit is in megabytes and applies to image readers throughout the process.
        QImageReader::setAllocationLimit(kSumbnailAllocationMb);
        QImageReader reader(GetFileName());
        dragPicture_ = reader.read();
    }
    return dragPicture_;
}

void SumbnailControl::EnsureItemInfo(int32_t position) {
    ItemInfo& entry = Entry(position);
    if (entry.Measured || position < 0 || position >= ListCount()) return;
    const QString name = files_[static_cast<size_t>(position)];
    if (fileType_ == 0) {
        entry.FileName = name;
        QImageReader::setAllocationLimit(kSumbnailAllocationMb);
        // Asks the reader for the size alone, without decoding the picture here. An invalid size
        // leaves Measured false, so the next call tries again.
        const QSize size = QImageReader(QString::fromStdString(FullPath(name).string())).size();
        if (!size.isValid()) return;
        entry.Measured = true;
        entry.Width = size.width();
        entry.Height = size.height();
        return;
    }
    const SumbnailPicture made = PictureOf(FullPath(name));
    if (made.Measured) entry = ItemInfo{name, true, made.Width, made.Height};
}

// Answers for dragIndex_, the item of the last press that could start a drag, not for the current
// selection. EnsureItemInfo goes first because it fills in the name.
QString SumbnailControl::GetFileName() {
    EnsureItemInfo(dragIndex_);
    return path_ + Entry(dragIndex_).FileName;
}

void SumbnailControl::SetFileType(int16_t type) {
    fileType_ = type;
    if (type == 0)
        pattern_ = QStringLiteral("*.jpg;*.bmp;*.jpeg");
    else if (type == 1)
        pattern_ = QStringLiteral("*.jxp");
    else
        return;
    // Lists the folder again under the new pattern; neither the grid nor the picture is renewed
    // here.
    if (!path_.isEmpty()) ListFolder();
}

int32_t SumbnailControl::GetWidth() {
    EnsureItemInfo(dragIndex_);
    return Entry(dragIndex_).Width;
}

int32_t SumbnailControl::GetHeight() {
    EnsureItemInfo(dragIndex_);
    return Entry(dragIndex_).Height;
}

void SumbnailControl::SetDispStyle(int16_t style) {
    if (style == dispStyle_) return;
    dispStyle_ = style;
    if (style != 0) {
        area_->hide();
        list_->show();
        listIndex_ = list_->currentRow();
        return;
    }
    listIndex_ = list_->currentRow();
    list_->hide();
    if (listIndex_ >= 0) {
        // Rounds down to the start of a row: with 4 columns, item 10 gives 4 * (10 / 4) = 8.
        topIndex_ = grid_.ColCount * (listIndex_ / grid_.ColCount);
        layoutBusy_ = true;
        scroll_->setValue(std::min(topIndex_ / grid_.ColCount, scroll_->maximum()));
        layoutBusy_ = false;
        // Taken back from the bar, whose maximum may have held the row lower: a value of 1 gives 4
        // instead of 8.
        topIndex_ = grid_.ColCount * scroll_->value();
    }
    area_->show();
    DrawPic(true);
}

void SumbnailControl::SetBackColor(const QColor& colour) {
    back_ = colour;
    DrawPic(true);
}

void SumbnailControl::SetListIndex(int32_t index) {
    listIndex_ = index;
    // The full redraw also removes the old frame; the page is not scrolled to the item.
    DrawPic(true);
}

QString SumbnailControl::FileName(int32_t position) const {
    if (position < 0 || position >= ListCount()) return {};
    return files_[static_cast<size_t>(position)];
}

// Reads items_, not files_, so an item not yet drawn or measured has an empty name.
QString SumbnailControl::SelectedName() const {
    if (listIndex_ < 0 || static_cast<size_t>(listIndex_) >= items_.size()) return {};
    return items_[static_cast<size_t>(listIndex_)].FileName;
}

void SumbnailControl::resizeEvent(QResizeEvent*) {
    // For a visible area this runs AreaResized at once, so the grid already fits when DrawPic
    // follows.
    area_->setGeometry(rect());
    list_->setGeometry(rect());
    if (area_->isVisible()) DrawPic(true);
}

// A resize while hidden drew nothing: the grid is drawn again at the size it shows at.
void SumbnailControl::showEvent(QShowEvent*) {
    if (!shownOnce_) {
        shownOnce_ = true;
        SetFileType(fileType_);
    }
    // isHidden() is true after an explicit hide, as in the list style, where no grid is needed.
    if (!area_->isHidden() && shown_.size() != area_->size()) DrawPic(true);
}

void SumbnailControl::AreaResized() {
    const int w = scroll_->sizeHint().width();
    // The bar gets its place first, because ResizeCalc subtracts its actual width.
    scroll_->setGeometry(area_->width() - w, 0, w, area_->height());
    ResizeCalc();
}

void SumbnailControl::AreaPressed(QPoint point, Qt::MouseButton button) {
    pressArmed_ = false;
    if (button != Qt::LeftButton) return;
    // The old frame is erased while listIndex_ still points at it; the new one is drawn after the
    // change.
    DrawSelect(false);
    listIndex_ = HitTestItem(grid_, topIndex_, ListCount(), point);
    {
        const QSignalBlocker quiet(list_);
        list_->setCurrentRow(listIndex_);
    }
    DrawSelect(true);
    // Armed even when no item was hit, so the release reports a click with an empty name.
    pressArmed_ = true;
    if (listIndex_ < 0 || !dragEnabled_) return;
    if (fileType_ == 0) dragPicture_ = QImage();
    dragIndex_ = listIndex_;
    dragTag_ = path_ + Entry(listIndex_).FileName;
    pressPoint_ = point;
}

// The drag leaves once the pointer has moved off the press, so that a press alone stays a click.
void SumbnailControl::AreaMoved(QPoint point, Qt::MouseButtons buttons) {
    if (!(buttons & Qt::LeftButton) || !pressArmed_ || !dragEnabled_ || listIndex_ < 0) return;
    // With a start distance of 10, moving from (10, 10) to (14, 13) counts 7 and starts nothing.
    if ((point - pressPoint_).manhattanLength() < QApplication::startDragDistance()) return;
    // Disarmed before the drag, so the release that ends it is not reported as a click.
    pressArmed_ = false;
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setData(kSumbnailMimeType, dragTag_.toUtf8());
    drag->setMimeData(data);
    drag->setPixmap(style()->standardPixmap(QStyle::SP_FileIcon));
    drag->exec(Qt::CopyAction);
}

void SumbnailControl::AreaReleased(Qt::MouseButton button) {
    if (button != Qt::LeftButton || !pressArmed_) return;
    pressArmed_ = false;
    emit Click(SelectedName());
}

// The second press of a double click selects as a press does, without a drag.
void SumbnailControl::AreaDoubleClicked(QPoint point, Qt::MouseButton button) {
    if (button != Qt::LeftButton) return;
    // The release after a double click finds the press disarmed and emits no second Click.
    pressArmed_ = false;
    const int32_t hit = HitTestItem(grid_, topIndex_, ListCount(), point);
    if (hit != listIndex_) {
        DrawSelect(false);
        listIndex_ = hit;
        const QSignalBlocker quiet(list_);
        list_->setCurrentRow(listIndex_);
        DrawSelect(true);
    }
    emit DblClick(SelectedName());
}

void SumbnailControl::ScrollChanged(int value) {
    if (layoutBusy_) return;
    // Tells a draw in progress to stop after its current cell, as its page is out of date.
    stopDepth_ = drawDepth_;
    // The bar counts rows: with 4 columns, value 3 puts item 12 at the top.
    topIndex_ = grid_.ColCount * value;
    DrawPic(true);
}

}  // namespace fixtures
