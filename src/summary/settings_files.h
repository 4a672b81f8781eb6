#pragma once
// Construction settings files (*.bsd): the named sets of exterior sheets and default sheets of one
// construction method, one folder per method under 初期設定 of the data folder. A file is read as
// text first, as the older binary form when that fails; a failed read changes no setting.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "model/plan.h"
#include "platform/prompt.h"
#include "platform/result.h"
#include "summary/design_summary_state.h"
#include "summary/engine_db.h"
#include "summary/item_list.h"

namespace summary {

inline constexpr const char* kNoSettingsFile = "未設定";

// The folder of a construction method (1 在来工法, 2 ２X４工法, 3 木質パネル工法); nothing for another.
std::optional<std::filesystem::path> SettingsFolder(const std::filesystem::path& dataFolder, int16_t method);

// "未設定" and the *.bsd files of the method's folder, in sorted order.
void FillSettingsFileList(const std::filesystem::path& dataFolder, int16_t method, ItemList& list);
// The first *.bsd file of 在来工法 in sorted order; "" when there is none.
std::string FirstSettingsFile(const std::filesystem::path& dataFolder);

// The text form: a header whose field 2 is the method, a line not used, then one line of five fields
// (type, id, sheet ID, name, sheet name) per default sheet. The exterior sheets the file does not
// name keep their values in `current`; everything else comes from the file.
platform::Result<model::KouhouRecord> ReadSettingsFileText(const std::filesystem::path& path,
                                                           const model::KouhouRecord& current = {});
// The binary form: a 16-bit length N, N bytes, then the old exterior settings block.
platform::Result<model::KouhouRecord> ReadSettingsFileBinary(const std::filesystem::path& path,
                                                             EngineDatabase& db);

// The selection of `text` in the settings file list with `method` the option that is on (0 none):
// a file is read into the settings (both forms failing keep them, after the "Varnello ﾌｧｲﾙｴﾗｰ" box);
// "未設定" clears them and sets the method. The exterior lists then show the settings' sheets, and
// `sheetNames` (the sheet name boxes of lists 3-10) follow them.
struct SettingsFileChoice {
    std::filesystem::path dataFolder;
    int16_t method = 0;
    std::string text;
};
void SelectSettingsFile(EngineDatabase& db, model::Plan& plan, const SettingsFileChoice& choice,
                        ExteriorSheetLists& lists, TaggedList& fileList,
                        std::array<std::string, kExteriorListCount>& sheetNames, platform::Prompt& prompt);

}  // namespace summary
