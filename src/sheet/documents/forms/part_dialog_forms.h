#pragma once
// The part dialogs as the sheet window asks for them: each request makes its dialog, shows it
// modally and hands back what it chose.
#include <QWidget>
#include <filesystem>
#include <functional>

#include "platform/prompt.h"
#include "sheet/documents/part_dialogs.h"
#include "sheet/documents/part_preview.h"
#include "sheet/engine/sheet_images.h"

namespace sheet {

class PartDialogForms final : public PartDialogs {
  public:
    PartDialogForms(QWidget* owner, model::SheetStore& store, platform::Prompt& prompt,
                    PictureFolders pictures, PartLayerDrawer draw, bool debugMode = false);

    PartRegistered Register(const PartRegistration& request) override;
    std::optional<PartSelected> Select(int16_t mode) override;

  private:
    QWidget* owner_;
    model::SheetStore& store_;
    platform::Prompt& prompt_;
    PictureFolders pictures_;
    PartLayerDrawer draw_;
    bool debugMode_;
};

}  // namespace sheet
