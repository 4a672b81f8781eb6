#pragma once
// "図形部品の選択": a part file of one kind picked from its folder with a live preview, loaded into a
// scratch layer for the caller. The layer is released with the dialog unless the caller takes it.
#include <QDialog>
#include <filesystem>
#include <string>

#include "sheet/documents/part_dialogs.h"
#include "sheet/documents/part_preview.h"
#include "sheet/engine/sheet_images.h"

class QListWidget;
class QPushButton;

namespace platform {
class CanvasWidget;
}

namespace sheet {

inline constexpr std::string_view kPreviewLayerName = "$$$temp$$$";

class BuhinSelectForm final : public QDialog {
    Q_OBJECT

  public:
    BuhinSelectForm(QWidget* owner, model::SheetStore& store, std::filesystem::path dataFolder,
                    PictureFolders pictures, PartLayerDrawer draw, bool debugMode = false);
    ~BuhinSelectForm() override;

    void SetMode(int16_t mode, const std::string& sub);
    // Selects the entry of that name, which previews it; none selected when no entry has it.
    void SetFileName(const std::string& name);
    bool OK() const { return ok_; }
    model::SheetLayerIndex BuhinLayer() const { return layer_; }
    int16_t BaseID() const { return baseId_; }
    const std::string& GetFileName() const { return fileName_; }
    // The layer becomes the caller's, who releases it.
    model::SheetLayerIndex TakeLayer();
    bool OkEnabled() const;
    // The click of the entry at row; false when its file could not be read.
    bool Preview(int row);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Redraw();

    model::SheetStore& store_;
    std::filesystem::path dataFolder_;
    PictureFolders pictures_;
    PartLayerDrawer draw_;
    std::filesystem::path folder_;
    std::string sub_;
    bool ok_ = false;
    model::SheetLayerIndex layer_ = model::kNoSheetLayer;
    int16_t baseId_ = 0;
    std::string fileName_;
    PreviewWindow preview_;
    QListWidget* list_ = nullptr;
    platform::CanvasWidget* picture_ = nullptr;
    QPushButton* ok_button_ = nullptr;
};

}  // namespace sheet
