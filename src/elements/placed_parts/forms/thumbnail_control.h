#pragma once
// The thumbnail browser: the files of one folder as a scrolling grid of pictures with two-line
// captions, or as a plain list of names. It lists image files (BMP, JPEG) or part files (.jxp sheet
// files); a picture is made when its cell is drawn. A press selects a cell and, when dragging is on,
// starts a drag of the control, which a drop target asks for the file's path, size and picture.
#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "elements/placed_parts/forms/thumbnail_layout.h"
#include "elements/placed_parts/forms/thumbnail_pictures.h"

class QListWidget;
class QScrollBar;

namespace fixtures {

// What the drag carries besides its source, the control.
inline constexpr const char* kSumbnailMimeType = "application/x-kestrum-sumbnail";

class SumbnailControl : public QWidget {
    Q_OBJECT

  public:
    // Parts name their images under the data folder.
    explicit SumbnailControl(std::filesystem::path dataFolder = {}, QWidget* parent = nullptr);
    ~SumbnailControl() override;

    // Draws the visible thumbnails; a draw started meanwhile (from a handler or a scroll set by the
    // program) makes this one stop after its cell.
    void DrawPic(bool clear = false);
    void DrawSelect(bool show);
    void ResizeCalc();
    // Stored with a trailing separator; lists the folder and draws from the top.
    void SetPath(const QString& path);
    const QString& Path() const { return path_; }
    // The picture of the file whose drag started last, read once.
    QImage GetPicture();
    QString GetFileName();
    // 0 image files, 1 part files; another value keeps the pattern.
    void SetFileType(int16_t type);
    int16_t FileType() const { return fileType_; }
    int32_t GetWidth();
    int32_t GetHeight();
    // 0 the grid, any other value the list of names.
    void SetDispStyle(int16_t style);
    void SetBackColor(const QColor& colour);
    void SetDragEnabled(bool on) { dragEnabled_ = on; }
    // Takes effect at the next layout: set it before the path.
    void SetImageSize(int32_t size) { imageSize_ = size; }
    int32_t ListCount() const { return static_cast<int32_t>(files_.size()); }
    // Setting redraws and raises no event; -1 clears the selection.
    void SetListIndex(int32_t index);
    int32_t ListIndex() const { return listIndex_; }
    QString FileName(int32_t position) const;

    // For tests and hosts.
    const SumbnailGrid& Grid() const { return grid_; }
    int32_t TopIndex() const { return topIndex_; }
    QScrollBar* ScrollBar() const { return scroll_; }
    QWidget* PictureArea() const;
    QListWidget* FileList() const { return list_; }
    // What the grid shows now.
    const QImage& Picture() const { return shown_; }
    // Held while the cells are drawn: a part's 3-D figures draw with the builder it registers
    // (editor::BuilderHandOver's hold); none: nothing is registered.
    void SetBuilderHandOver(std::function<std::shared_ptr<void>()> handOver) {
        handOver_ = std::move(handOver);
    }
    // Runs after each cell of a draw (tests hold a draw midway with it).
    void SetCellHook(std::function<void(int32_t position)> hook) { cellHook_ = std::move(hook); }
    int32_t DragIndex() const { return dragIndex_; }
    const QString& DragTag() const { return dragTag_; }

  signals:
    // The bare name of the selected file, "" when none.
    void Click(const QString& fileName);
    void DblClick(const QString& fileName);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    class Area;
    friend class Area;
    struct ItemInfo {
        QString FileName;
        bool Measured = false;
        int32_t Width = 0;
        int32_t Height = 0;
    };

    void ListFolder();
    void AreaResized();
    void AreaPressed(QPoint point, Qt::MouseButton button);
    void AreaMoved(QPoint point, Qt::MouseButtons buttons);
    void AreaReleased(Qt::MouseButton button);
    void AreaDoubleClicked(QPoint point, Qt::MouseButton button);
    void ScrollChanged(int value);
    ItemInfo& Entry(int32_t position);
    void EnsureItemInfo(int32_t position);
    SumbnailPicture PictureOf(const std::filesystem::path& file);
    void DrawCell(QPainter& painter, int32_t position);
    std::filesystem::path FullPath(const QString& name) const;
    QString SelectedName() const;
    double TextHeight() const;

    std::filesystem::path dataFolder_;
    QString path_;
    int16_t fileType_ = 0;
    int16_t dispStyle_ = 0;
    int32_t imageSize_ = 64;
    bool dragEnabled_ = true;
    bool debugMode_ = false;
    int32_t listIndex_ = -1;
    int32_t topIndex_ = 0;
    SumbnailGrid grid_;
    bool layoutBusy_ = false;
    int16_t drawDepth_ = 0;
    int16_t stopDepth_ = 0;
    int32_t dragIndex_ = 0;
    QString dragTag_;
    QImage dragPicture_;
    bool shownOnce_ = false;
    QString pattern_;
    std::vector<QString> files_;
    std::vector<ItemInfo> items_ = std::vector<ItemInfo>(11);
    QColor back_;
    QImage shown_;
    QPoint pressPoint_;
    bool pressArmed_ = false;
    Area* area_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    QListWidget* list_ = nullptr;
    PartSumbnailMaker parts_;
    SumbnailCache cache_;
    std::function<void(int32_t)> cellHook_;
    std::function<std::shared_ptr<void>()> handOver_;
};

}  // namespace fixtures
