#pragma once
// TaskList.txt of the program folder, which another program writes to have plans exported as images
// without a window: one task a line, five TAB-separated fields. Its lines come from outside, so a line
// that is not a whole task is skipped, and a task names its output only inside an existing folder.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace shell {

struct ExportTask {
    std::string PlanPath;
    std::string OutputFolder;  // ends with a separator
    std::string OutputName;
    int32_t ImageWidth = 0;
    int32_t ImageHeight = 0;
};

struct ExportTasks {
    std::vector<ExportTask> tasks;  // in file order; ExportTaskCount is its size
    bool TaskListLoaded = false;
};

// The tasks of the file's bytes (CP932): a line counts when, trimmed of blanks, it is not empty and
// holds a TAB; it is a task when it has five fields and both sizes are integers. Backslashes of the
// paths become separators; an empty folder is the plan's own.
std::vector<ExportTask> ParseTaskList(std::string_view cp932);

// The program folder's TaskList.txt; none when it is missing or unreadable.
ExportTasks ReadTaskListFile(const std::filesystem::path& programFolder);

// The image file of a task, or why the task may not write it: the name must be a bare file name, the
// folder an existing folder and the plan an existing regular file.
platform::Result<std::filesystem::path> TaskTarget(const ExportTask& task);

}  // namespace shell
