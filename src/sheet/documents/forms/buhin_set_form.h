#pragma once
// "備品登録", "図形登録", "外構パターン登録": a layer registered as a part file with its base point
// and, for fixture figures, the wall-thickness flag. Made for one use; the caller reads OK and
// GetFileName after the modal show.
#include <QDialog>
#include <array>
#include <filesystem>
#include <string>

#include "platform/forms/owned_prompt.h"
#include "platform/prompt.h"
#include "sheet/documents/part_dialogs.h"
#include "sheet/documents/part_preview.h"

class QCheckBox;
class QToolButton;

namespace platform {
class CanvasWidget;
}

namespace sheet {

class BuhinSetForm final : public QDialog {
    Q_OBJECT

  public:
    BuhinSetForm(QWidget* owner, model::SheetStore& store, std::filesystem::path dataFolder,
                 platform::Prompt& prompt, PartLayerDrawer draw);

    // The layer to register; its selected entries give the preview's box.
    void SetLayer(model::SheetLayerIndex layer);
    void SetMode(int16_t mode);
    void SetFileName(const std::string& name) { fileName_ = name; }
    std::string SavePath;

    bool OK() const { return ok_; }
    const std::string& GetFileName() const { return registered_; }
    const PreviewWindow& Preview() const { return preview_; }
    // The registration button's work, the chooser asked through the prompt.
    void Register();
    void SetBasePoint(int16_t kind);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Redraw();

    model::SheetStore& store_;
    std::filesystem::path dataFolder_;
    // Its chooser and boxes stand over this dialog.
    platform::OwnedPrompt prompt_;
    PartLayerDrawer draw_;
    model::SheetLayerIndex layer_ = model::kNoSheetLayer;
    int16_t mode_ = kPartZukei;
    int16_t basePoint_ = 0;
    std::string fileName_;
    std::string registered_;
    bool ok_ = false;
    PreviewWindow preview_;
    platform::CanvasWidget* picture_ = nullptr;
    std::array<QToolButton*, 4> basePoints_{};
    QCheckBox* kabe_ = nullptr;
};

}  // namespace sheet
