/*
 * Writes a plan as an image file without showing the export window, for batch tasks and for the
 * link folder. ExportPlanImage checks the size, copies the plan, lends the copy to the print
 * figures and hands it with the options from PlanImageOptions to SavePicture.
 * RegisterPlanImageExport puts the writer in the registry and adds a step after a save in place,
 * ExportLinkImage, which reaches the lent writer through the registry. That step sets the Changed
 * mark in link.ini only after the image was written.
 */
#include "print/plan_image_writer.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "editor/editor.h"
#include "model/ini_helpers.h"
#include "platform/ini_file.h"
#include "platform/log.h"
#include "print/image_export.h"
#include "print/image_sizes.h"
#include "print/print_figure_source.h"
#include "print/print_log.h"
#include "print/print_run.h"
#include "sheet/engine/sheet_selection.h"

namespace print {
namespace {

constexpr int16_t kFloorRealistic = 0;
constexpr double kUnshownDpi = 96;
// The sizes the export window's boxes take; the batch and link files may give others.
constexpr int32_t kSmallestBoxSize = 10;
constexpr int32_t kLargestBoxSize = 9999;

std::string LowerExtension(const std::filesystem::path& target) {
    std::string ext = target.extension().string();
    // tolower is undefined for negative values other than EOF, hence the unsigned char.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

FileType TypeOfName(const std::filesystem::path& target) {
    const std::string ext = LowerExtension(target);
    if (ext == ".jpg" || ext == ".jpeg") return FileType::Jpg;
    if (ext == ".bmp") return FileType::Bmp;
    // Any other extension, or none, means a metafile, so the default link name image01.img gives
    // one.
    return FileType::Emf;
}

// The figures draw the copy for the export, and what they drew before afterwards.
class LentForExport {
  public:
    // The initialisers read what is lent now, before the body replaces it.
    LentForExport(PrintFigureSource& source, model::Plan& copy, const model::App& app)
        : source_(source), plan_(source.LentPlan()), app_(source.LentApp()) {
        source.Lend(&copy, &app);
    }
    ~LentForExport() { source_.Lend(plan_, app_); }
    LentForExport(const LentForExport&) = delete;
    LentForExport& operator=(const LentForExport&) = delete;

  private:
    PrintFigureSource& source_;
    model::Plan* plan_;
    const model::App* app_;
};

// The link image's file: inside the link folder, or nothing.
std::optional<std::filesystem::path> LinkImagePath(const std::string& linkFolder, const std::string& named) {
    const std::filesystem::path folder = std::filesystem::path(linkFolder).lexically_normal();
    std::string slashed = named;
    // Backslashes become slashes so that lexically_normal can fold .. parts on platforms where a
    // backslash is an ordinary character.
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    std::filesystem::path image = std::filesystem::path(slashed).lexically_normal();
    if (image.is_relative()) image = (folder / image).lexically_normal();
    const auto inside = [](const std::filesystem::path& path, const std::filesystem::path& root) {
        // With folder C:/link, the name ..\x.img gives C:/x.img, whose relative path ../x.img is
        // refused; sub\a.img gives sub/a.img and passes. An empty result means no relative path
        // exists, and a lone dot is the folder itself.
        const std::filesystem::path relative = path.lexically_relative(root);
        return !relative.empty() && *relative.begin() != ".." && relative != ".";
    };
    if (!inside(image, folder)) return std::nullopt;
    // A linked folder on the way must not lead out either.
    std::error_code ec;
    // weakly_canonical resolves links in the part of the path that exists and accepts a remainder
    // not yet created.
    const std::filesystem::path realFolder = std::filesystem::weakly_canonical(folder, ec);
    if (ec) return std::nullopt;
    const std::filesystem::path realImage =
        std::filesystem::weakly_canonical(image.parent_path(), ec) / image.filename();
    if (ec || !inside(realImage, realFolder)) return std::nullopt;
    return image;
}

// After a save in link mode: the image of what was saved, then Changed for the caller.
void ExportLinkImage(model::App& app, const model::Plan& plan, editor::Plugins& plugins) {
    // Without link settings, the link switch or a writer, a save passes here with no log entry.
    const editor::LinkSettings* link = plugins.Lent<editor::LinkSettings>();
    editor::PlanImageExport* writer = editor::PlanImageExportOf(plugins);
    if (link == nullptr || !link->LinkWithEmf || writer == nullptr) return;
    const std::filesystem::path ini = app.programFolder / "link.ini";
    const std::string named =
        model::ReadIniString("Output", "ImageFile", link->LinkOutputPath + "\\image01.img", ini);
    const std::optional<std::filesystem::path> image = LinkImagePath(link->LinkOutputPath, named);
    if (!image) {
        platform::Log(LogCategory(), platform::LogLevel::Warning, "refused the link image file " + named);
        return;
    }
    editor::PlanImageRequest request;
    request.kind = editor::PlanImageKind::Link;
    request.width = model::WholeNumber32Or(model::ReadIniString("Output", "Width", "5000", ini), 5000);
    request.height = model::WholeNumber32Or(model::ReadIniString("Output", "Height", "5000", ini), 5000);
    const platform::Status written = writer->ExportPlanImage(plan, app, request, *image);
    if (!written) {
        // Returning here skips the Changed mark; the failure goes only to the log, because the
        // save it follows is already done.
        platform::LogRefusal(LogCategory(), "writing the link image", written.error());
        return;
    }
    // The caller looks at the image only once it is complete.
    const platform::Status marked = platform::IniSet(ini, "Output", "Changed", "True");
    if (!marked) platform::LogRefusal(LogCategory(), "marking the link image", marked.error());
}

}  // namespace

ImageExportOptions PlanImageOptions(const std::filesystem::path& programFolder,
                                    const editor::PlanImageRequest& request,
                                    const std::filesystem::path& target) {
    ImageExportOptions o;
    // What the window's floor mode fixes beside a link folder (size, type, the two floor options) the
    // export chooses anew below.
    LoadGazouOutSettings(o, programFolder / "kestrum.ini");
    // These choices must follow the load, which could otherwise overwrite them.
    SelectFileType(o, TypeOfName(target));
    SelectSize(o, SizeOption::Typed);
    SetSizeText(o, 0, std::to_string(request.width));
    SetSizeText(o, 1, std::to_string(request.height));
    o.yukamoyou = true;
    o.tatami = true;
    // Both kinds ask for floor patterns and tatami; a batch image adds the floor style, a link
    // image the exterior parts.
    switch (request.kind) {
        case editor::PlanImageKind::Batch:
            SelectFloorStyle(o, kFloorRealistic);
            break;
        case editor::PlanImageKind::Link:
            o.gaikou = true;
            break;
    }
    return o;
}

platform::Status PlanImageWriter::ExportPlanImage(const model::Plan& plan, model::App& app,
                                                  const editor::PlanImageRequest& request,
                                                  const std::filesystem::path& target) {
    if (plugins_ == nullptr) return platform::Error("the plan image writer is not attached");
    // Below 1 there is no picture and the export fails; from 1 up the size is used even outside 10
    // to 9999, so 5 x 5000 only logs a warning.
    if (request.width < 1 || request.height < 1)
        return platform::Error("no picture of " + std::to_string(request.width) + " x " +
                               std::to_string(request.height) + " pixels: " + target.string());
    const auto outside = [](int32_t v) { return v < kSmallestBoxSize || v > kLargestBoxSize; };
    if (outside(request.width) || outside(request.height))
        platform::Log(LogCategory(), platform::LogLevel::Warning,
                      (request.kind == editor::PlanImageKind::Batch ? "the image task's size "
                                                                    : "the link image's size ") +
                          std::to_string(request.width) + " x " + std::to_string(request.height) +
                          " lies outside the window's " + std::to_string(kSmallestBoxSize) + " to " +
                          std::to_string(kLargestBoxSize) +
                          " pixels; it is used as given: " + target.string());
    std::unique_ptr<model::Plan> copy = ExportCopy(plan);
    // Clearing the selection in the copy leaves the open plan's selection as it is.
    sheet::ClearSheetSelection(copy->sheet);
    PrintFigureSource& source = plugins_->Keep<PrintFigureSource>();
    // lent is declared after copy and so destroyed before it: the figures get their former plan
    // back while the copy still exists.
    LentForExport lent(source, *copy, app);
    // The last two values leave debug mode off and give no viewer, which an export without a
    // window does not need.
    const MetaFileInputs metafile{*copy, app, plugins_->PlanPainters(app), source, plugins_->Keep<PrintRun>(),
                                  false, {}};
    const ImageSizeInputs inputs{metafile, plugins_->Keep<WorkPicture>(), kUnshownDpi};
    const ImageExportOptions o = PlanImageOptions(app.programFolder, request, target);
    return SavePicture(inputs, o, 1, target).status;
}

void RegisterPlanImageExport(editor::Plugins& plugins) {
    PlanImageWriter& writer = plugins.Keep<PlanImageWriter>();
    // Attached before it is lent, because ExportPlanImage returns an error while plugins_ is null.
    writer.Attach(&plugins);
    plugins.Lend<editor::PlanImageExport>(&writer);
    // The step holds the registry by reference, so the registry must outlive it.
    plugins.AddPlanEventStep(editor::PlanEvent::SavedInPlace, [&plugins](model::App& app, model::Plan& plan) {
        ExportLinkImage(app, plan, plugins);
    });
}

}  // namespace print
