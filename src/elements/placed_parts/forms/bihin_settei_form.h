#pragma once
// BihinSetteiForm "備品設定": the library of user fixture patterns, one folder of part files per fixture
// kind. A tree of the kinds and their patterns (pattern names edited in place rename the file), a
// preview with the pattern's width and depth in millimetres, new and edited patterns in the sheet
// window, and deletion to the trash.
#include <QDialog>
#include <QImage>
#include <QSize>
#include <filesystem>
#include <memory>
#include <string>

#include "elements/placed_parts/forms/bihin_pattern_editor.h"
#include "model/app.h"
#include "model/plan.h"
#include "model/sheet_indices.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace fixtures {

// A pattern file holds a drawing at 1/20 in sheet units of 1/56.7 mm of paper.
inline constexpr double kBihinPatternToMm = 20.0 / 56.7;

// Multiplies the end points of lines, the points of polygons and the position and size of images of
// the layer by factor, each rounded to the nearest whole number; other entries stay.
void ScalePatternLayer(model::SheetStore& store, model::SheetLayerIndex layer, double factor);

struct BihinPatternPreview {
    QImage picture;  // the inner box's pixels; null when nothing was drawn
    int32_t width = 0;
    int32_t depth = 0;
    double scale = 0;  // millimetres per pixel
};

// The pattern file drawn into a box of `box` pixels with a border of 2 each side; nothing for a file
// that cannot be read, an empty drawing or a box of 4 pixels or less.
BihinPatternPreview DrawBihinPattern(const std::filesystem::path& file, QSize box, const model::App& app);

class BihinSetteiForm final : public QDialog {
    Q_OBJECT

  public:
    BihinSetteiForm(model::Plan& plan, const model::App& app, const BihinPatternEditor& editor,
                    QWidget* parent = nullptr);
    ~BihinSetteiForm() override;

    // path: the tree's full path of a pattern (kind name, "\", pattern name) followed by ".jxp".
    void ShowBihin(const std::string& path);

    QTreeWidget* Tree() const { return tree_; }
    QLabel* Preview() const { return preview_; }
    QLabel* WidthLabel() const { return width_; }
    QLabel* DepthLabel() const { return depth_; }
    QPushButton* NewButton() const { return new_; }
    QPushButton* EditButton() const { return edit_; }
    QPushButton* DeleteButton() const { return delete_; }
    QPushButton* CloseButton() const { return close_; }

  private:
    void FillPatternTree(const std::string& select);
    void NodeClick(QTreeWidgetItem* node);
    void ClearPreview();
    void NewPattern();
    void EditPattern();
    void DeletePattern();
    void Renamed(QTreeWidgetItem* node);
    // The kind of a node (its own or its parent's); -1 when none.
    int KindOf(const QTreeWidgetItem* node) const;
    std::filesystem::path KindFolder(int kind) const;
    std::filesystem::path PatternFile(const QTreeWidgetItem* node) const;
    // The tree's path of a saved pattern file: the kind listing its folder, "\", its name.
    std::string TreePathOf(const std::string& saved) const;
    void ReleaseBihinZu();

    model::Plan& plan_;
    const model::App& app_;
    const BihinPatternEditor& editor_;
    bool filling_ = false;
    QTreeWidget* tree_ = nullptr;
    QLabel* preview_ = nullptr;
    QLabel* width_ = nullptr;
    QLabel* depth_ = nullptr;
    QPushButton* new_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace fixtures
