/*
 * Turns the bytes of TaskList.txt into export tasks and checks a task's paths when its image is to
 * be written. ReadTaskListFile loads the file and hands it to ParseTaskList, which decodes it,
 * cuts it into lines and fields and drops lines that do not fit. The disk is not consulted while
 * parsing; TaskTarget does that for a single task, so one bad path need not spoil the others.
 */
#include "shell/task_list.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/text_codec.h"

namespace shell {
namespace {

constexpr size_t kFields = 5;
// Only the room reserved up front; a longer list simply grows the vector.
constexpr size_t kFirstRoom = 11;

std::string_view TrimField(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Empty fields are kept, so positions stay fixed: "a", TAB, TAB, "b" gives three fields, the
// middle one empty. The views point into the caller's line and must not outlive it.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const size_t tab = line.find('\t');
        fields.push_back(TrimField(line.substr(0, tab)));
        if (tab == std::string_view::npos) return fields;
        line.remove_prefix(tab + 1);
    }
}

// The whole field must be a number: "640" passes, while "640px" stops early and fails the end
// test, and a value too large for 32 bits fails through ec. On failure value may already be
// overwritten, so callers must drop it.
bool ParseInteger(std::string_view text, int32_t& value) {
    const char* end = text.data() + text.size();
    const std::from_chars_result r = std::from_chars(text.data(), end, value);
    return !text.empty() && r.ec == std::errc() && r.ptr == end;
}

std::string WithSeparators(std::string_view path) {
    std::string s(path);
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

// Field 2: empty is the plan's folder; a separator is added when it has none at its end.
std::string OutputFolderOf(std::string_view field, const std::string& plan) {
    std::string folder =
        field.empty() ? std::filesystem::path(plan).parent_path().string() : WithSeparators(field);
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

std::vector<ExportTask> ParseTaskList(std::string_view cp932) {
    std::vector<ExportTask> tasks;
    tasks.reserve(kFirstRoom);
    // Decoding comes before any splitting or replacing, because in CP932 the second byte of a
    // character can equal a backslash, which WithSeparators would turn into a slash. This string
    // also owns the characters that the views below refer to.
    const std::string text = platform::FromCp932(cp932);
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::string_view trimmed = TrimField(line);
        if (trimmed.empty() || trimmed.find('\t') == std::string_view::npos) continue;
        const std::vector<std::string_view> fields = SplitTabs(trimmed);
        // Fields beyond the fifth are ignored.
        if (fields.size() < kFields) continue;
        ExportTask task;
        if (!ParseInteger(fields[3], task.ImageWidth) || !ParseInteger(fields[4], task.ImageHeight)) continue;
        task.PlanPath = WithSeparators(fields[0]);
        task.OutputFolder = OutputFolderOf(fields[1], task.PlanPath);
        task.OutputName = std::string(fields[2]);
        tasks.push_back(std::move(task));
    }
    return tasks;
}

ExportTasks ReadTaskListFile(const std::filesystem::path& programFolder) {
    ExportTasks read;
    const std::filesystem::path file = programFolder / "TaskList.txt";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return read;
    platform::Result<std::string> bytes = platform::ReadWholeFile(file);
    if (!bytes) return read;
    read.tasks = ParseTaskList(bytes.value());
    // A file without a single valid task counts as not loaded, so start-up goes on to the normal
    // window instead of an empty batch.
    read.TaskListLoaded = !read.tasks.empty();
    return read;
}

platform::Result<std::filesystem::path> TaskTarget(const ExportTask& task) {
    const std::string& name = task.OutputName;
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
        return platform::Error("the output name is no bare file name: " + name);
    std::error_code ec;
    if (!std::filesystem::is_directory(task.OutputFolder, ec))
        return platform::Error("the output folder does not exist: " + task.OutputFolder);
    if (!std::filesystem::is_regular_file(task.PlanPath, ec))
        return platform::Error("the plan is no file: " + task.PlanPath);
    return std::filesystem::path(task.OutputFolder) / name;
}

}  // namespace shell
