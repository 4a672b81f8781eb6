#pragma once
// The fitting palette: the choice of the next fitting (type, variant, material, options, sizes),
// pushed at once into the plan editor's current fitting. The face shows category ribbons, two option
// ribbons and a picture list of symbols; a panel that is never shown holds the rest of the state in
// checkable actions and boxes. Actions set from code run no rule; ribbons run theirs whenever their
// state changes; boxes run their rules through the selecting and text-setting calls of this class.
#include <QWidget>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editor/command_keys.h"
#include "elements/fittings/fitting_painters.h"
#include "elements/fittings/forms/tategu_kinds.h"
#include "elements/fittings/forms/tategu_palette_links.h"
#include "planview/plan_painters.h"

class QAction;
class QActionGroup;
class QComboBox;
class QScrollBar;
class QToolBar;
class QButtonGroup;

namespace platform {
class CanvasWidget;
class RibbonButton;
}  // namespace platform

namespace fittings {

struct TateguPaletteSettings {
    std::filesystem::path heimenIni;      // the data folder's Heimen.ini, for the head-height list
    std::filesystem::path programFolder;  // where the palettes' background picture is
    int modePaletteHeight = 0;            // the frame's mode palette above the pane, in pixels
    int32_t gridModule = 910;
    bool envTateguWhite = false;  // symbols first hide the wall in white
    WallSettings wall;            // the wall thickness the list's symbols stand in
};

class TateguSelectForm : public QWidget {
    Q_OBJECT

  public:
    // Loads the palette: it starts on type 0 with two leaves, whatever the editor's fitting was.
    TateguSelectForm(TateguEditorLink& editor, TateguCatalogue& catalogue, TateguPaletteSettings settings,
                     QWidget* parent = nullptr);
    ~TateguSelectForm() override;

    // ---- The members the editor and the rules call ----
    void SetTakasaCombo();
    void Set2PointH();
    // The number of the first pressed leaf button; none when none is pressed.
    std::optional<int16_t> GetMaisu() const;
    bool IsKinzoku(int16_t type, int16_t leaves);
    bool IsMoku(int16_t type, int16_t leaves);
    void ButtonOnlyControl(int16_t type);
    void SetWidthOfMaisu(int16_t leaves);
    void LockSize(bool locked);
    void buttonState(QToolBar* toolbar, bool enabled);
    void ClearTateguView();
    void LockPanel(bool locked);
    void InputMode(int16_t mode);
    void SetTateguButton(int16_t type);
    void SetTateguMaisu(int16_t leaves);
    void SetTateguWidth(int16_t width);
    void SetupModifyTategu();
    std::string GetMode() const { return std::string(editor::keys::kInputMode); }
    int16_t GetKinzoku() const;
    bool GetAmido() const;
    bool GetAmado() const;
    bool GetAmadoType() const { return amadoTypeShutter_; }
    bool GetHisashi() const;
    bool GetKousi() const;
    void SetAmido(bool state);
    void SetAmado(bool state, bool shutterType);
    void SetAmadoType(bool) {}
    void SetHisashi(bool state);
    void SetKinzoku(bool metal);
    void SetKousi(bool state);
    void SetModifyMode(bool on);
    void SetHight(int32_t height);
    void SetUwaba(int32_t headHeight);
    double GetHight() const;
    std::string GetUwaba() const;
    void ReLoad();

    // ---- Window events the palette window passes on ----
    void Activate();

    // ---- The controls, for the window and its tests ----
    QAction* TypeButton(int16_t type) const { return typeButtons_[static_cast<size_t>(type)]; }
    QAction* LeafButton(int16_t leaves) const { return leafButtons_[static_cast<size_t>(leaves - 1)]; }
    QAction* MaterialButton(bool wooden) const { return materialButtons_[wooden ? 1 : 0]; }
    QAction* OptionAction(std::string_view key) const;
    // 0 storm shutter, 1 shutter-type storm shutter, 2 lattice; 3 hood, 4 screen.
    platform::RibbonButton* OptionRibbon(int index) const {
        return optionRibbons_[static_cast<size_t>(index)];
    }
    platform::RibbonButton* CategoryRibbon(int index) const {
        return categoryRibbons_[static_cast<size_t>(index)];
    }
    QComboBox* WidthBox() const { return widthBox_; }
    QComboBox* HeightBox() const { return heightBox_; }
    QComboBox* HeadHeightBox() const { return headBox_; }
    platform::CanvasWidget* PictureBox() const { return picList_; }
    QScrollBar* ListScroll() const { return scroll_; }
    int16_t SelectedEntry() const { return selectedEntry_; }
    int16_t VisibleRows() const { return visibleRows_; }
    int16_t EntryCount() const { return static_cast<int16_t>(entries_.size()); }

    // ---- The box rules, as a choice, typing or leaving the box runs them ----
    void SelectWidthItem(int index);
    void SetWidthText(const std::string& text);
    void HeightLostFocus();
    void HeadHeightLostFocus();
    // A left click at y (twips) in the picture list.
    void ClickList(double y);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void BuildFace();
    void BuildPanel();
    void Load();

    // Type, leaf, material and option rules.
    int16_t KindId();
    void SetupTypeOptions(int16_t type);
    void EnableOptions(int16_t type);
    void ProbeMaterials(int16_t type);
    void LeafFallBack();
    void PushPressedLeaves();
    void ChooseType(std::string_view key);
    void ChooseLeaves(std::string_view key);
    void ChooseMaterial(std::string_view key);
    void MaterialsForLeaves(int16_t type, int16_t leaves);
    void OptionRibbonToggled(int index, bool pressed);
    void Toolbar4Triggered(QAction* action);
    void SetRibbon(int index, bool pressed);
    void ShowWidthIfLocked();

    // Size rules.
    void RefreshWidthList(int16_t type);
    void RefreshSizeLists(int16_t type);
    void FillTopHeightList();
    void WidthClick();
    void FillHeightBox(int16_t kind, int16_t width);
    void WidthChange();
    void ShowTwoPointEntry();
    bool WidthKey(int key, const QString& text);
    void CheckedHeight(QComboBox* box, bool sorted);

    // Picture list.
    void CategoryToggled(int index, bool pressed);
    void BuildCategoryList(int16_t category);
    void SetupListScroll();
    void DrawPictureList();
    void ApplyListSelection();
    void SyncListToCurrentFitting();
    void LayoutList();
    void PlaceList();
    int32_t ListWidth();
    void SetScrollQuietly(int value);

    TateguEditorLink& editor_;
    TateguCatalogue& catalogue_;
    TateguPaletteSettings settings_;
    planview::NoPainters noPainters_;
    FittingPainters painters_;

    QWidget* panel_ = nullptr;  // SSPanel1, never shown
    QToolBar* typeBar_ = nullptr;
    QToolBar* leafBar_ = nullptr;
    QToolBar* materialBar_ = nullptr;
    QToolBar* optionBar_ = nullptr;
    std::array<QAction*, kTateguTypes> typeButtons_{};
    std::array<QAction*, 8> leafButtons_{};
    std::array<QAction*, 2> materialButtons_{};
    QActionGroup* typeGroup_ = nullptr;
    QActionGroup* leafGroup_ = nullptr;
    QActionGroup* materialGroup_ = nullptr;
    std::array<platform::RibbonButton*, 5> optionRibbons_{};
    std::array<platform::RibbonButton*, kTateguCategories> categoryRibbons_{};
    QComboBox* widthBox_ = nullptr;   // Combo2
    QComboBox* heightBox_ = nullptr;  // Combo1
    QComboBox* headBox_ = nullptr;    // Combo3
    QWidget* picture1_ = nullptr;
    QWidget* separator2_ = nullptr;
    platform::CanvasWidget* picList_ = nullptr;
    QScrollBar* scroll_ = nullptr;

    bool amadoTypeShutter_ = false;
    std::array<int32_t, 8> heightTable_{};
    std::vector<PictureListEntry> entries_;
    int16_t selectedEntry_ = 0;
    int16_t visibleRows_ = 1;
    bool scrollLocked_ = false;
    bool categoryLocked_ = false;
    bool sizeListsBusy_ = false;
    bool widthChangeBusy_ = false;
};

}  // namespace fittings
