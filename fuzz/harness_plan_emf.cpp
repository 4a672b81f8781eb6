// A plan opened from any bytes and exported as the batch and link exports write it: floor 1 as an
// enhanced metafile of a typed size. The first five bytes pick the size (width and height, 16 bits each,
// shifted left by the two halves of the fifth byte, so that sizes past 32-bit scales come up) and the sixth
// the export (bit 0: link, else batch); the rest is the plan file. An export either writes a whole
// metafile, its records filling the file to the end record, or is refused and leaves no file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "editor/plugins.h"
#include "editor/services/plan_image_export.h"
#include "fuzz_harness.h"
#include "fuzz_support.h"
#include "model/app.h"
#include "model/plan.h"
#include "model/plan_file/plan_file.h"
#include "model/sheet_row_store.h"
#include "platform/atomic_file.h"
#include "platform/check.h"
#include "platform/run_time_error.h"
#include "sheet/engine/sheet_services_impl.h"

namespace fuzz_harness {

namespace {

uint32_t Le32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v |= uint32_t{static_cast<uint8_t>(b[at + i])} << (8 * i);
    return v;
}

// Every record's size is a positive multiple of 4 inside the file; the first is the header, whose byte
// count is the file's, and the last the end record.
void CheckWholeMetafile(const std::string& emf) {
    constexpr uint32_t kHeader = 1, kEof = 14;
    KEST_CHECK_MSG(emf.size() >= 88 && Le32(emf, 0) == kHeader, "the metafile opens with no header");
    KEST_CHECK_MSG(Le32(emf, 48) == emf.size(), "the header's byte count is not the file's");
    size_t at = 0;
    uint32_t type = 0;
    while (at < emf.size()) {
        KEST_CHECK_MSG(emf.size() - at >= 8, "a record head past the end at " + std::to_string(at));
        type = Le32(emf, at);
        const uint32_t size = Le32(emf, at + 4);
        KEST_CHECK_MSG(size >= 8 && size % 4 == 0 && size <= emf.size() - at,
                       "record " + std::to_string(type) + " at " + std::to_string(at) + " of size " +
                           std::to_string(size));
        at += size;
    }
    KEST_CHECK_MSG(type == kEof, "the metafile does not close with its end record");
}

}  // namespace

int PlanEmf(const uint8_t* data, size_t size) {
    if (size < 6) return 0;
    fuzz_support::EnsureGuiApplication();
    const auto side = [&](size_t at, int shift) {
        return static_cast<int32_t>(static_cast<uint32_t>(data[at] | data[at + 1] << 8) << shift);
    };
    editor::PlanImageRequest request;
    request.width = side(0, data[4] & 15);
    request.height = side(2, data[4] >> 4);
    request.kind = (data[5] & 1) != 0 ? editor::PlanImageKind::Link : editor::PlanImageKind::Batch;

    model::App& app = fuzz_support::RunApp("emf-settings.ini");
    sheet::SheetEngineServices sheet;
    model::NoSheetRows rows;
    model::Plan plan;
    if (!model::ReadPlanBytes(app, plan, fuzz_support::Bytes(data + 6, size - 6), sheet, rows)) return 0;

    fuzz_support::PlanPlugins lent(plan, app);
    editor::Plugins& plugins = lent.plugins;
    editor::PlanImageExport* exporter = plugins.Lent<editor::PlanImageExport>();
    KEST_CHECK(exporter != nullptr);
    const std::filesystem::path target = fuzz_support::RunFolder() / "plan.emf";
    std::error_code ec;
    std::filesystem::remove(target, ec);
    platform::Status written;
    try {
        written = exporter->ExportPlanImage(plan, app, request, target);
    } catch (const platform::RunTimeError& e) {
        // Drawing arithmetic past 32 bits: the command boundary refuses the export.
        written = platform::Error(e.what());
    }
    if (!written) {
        KEST_CHECK_MSG(!std::filesystem::exists(target, ec), "a refused export left " + target.string());
        return 0;
    }
    const platform::Result<std::string> emf = platform::ReadWholeFile(target);
    KEST_CHECK_MSG(emf.ok(), emf.ok() ? std::string() : emf.error().message);
    CheckWholeMetafile(emf.value());
    return 0;
}

}  // namespace fuzz_harness
