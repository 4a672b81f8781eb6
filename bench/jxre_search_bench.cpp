// The exchange-file search over a generated tree of 100,000 files (1,000 folders in two levels, one file
// in fifty an exchange file) beside `find <root> -type f -name '*.jxre'`, in one run.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "mlsbridge/file_search.h"

namespace {

namespace fs = std::filesystem;

// Builds the tree on the first call and returns the same path afterwards. The tree stays on disk
// between runs, so a change to the counts or names below takes effect only once the old folder is
// gone.
const fs::path& Tree() {
    static const fs::path root = [] {
        const fs::path r = fs::temp_directory_path() / "kest_jxre_search_bench";
        // The marker is written after the last file, so a build that was cut short lacks it and is
        // wiped and made again.
        if (!fs::exists(r / "done")) {
            fs::remove_all(r);
            for (int a = 0; a < 40; ++a)
                for (int b = 0; b < 25; ++b) {
                    const fs::path folder = r / ("d" + std::to_string(a)) / ("e" + std::to_string(b));
                    fs::create_directories(folder);
                    // Numbers 0 and 50 get the searched ending, two in each of the 40 * 25 = 1,000
                    // folders: the 2,000 checked below.
                    for (int f = 0; f < 100; ++f)
                        std::ofstream(folder / ("f" + std::to_string(f) + (f % 50 == 0 ? ".jxre" : ".jxz")));
                }
            std::ofstream(r / "done");
        }
        return r;
    }();
    return root;
}

void BM_FindFilesInTree(benchmark::State& state) {
    // Fetched ahead of the loop, so making the tree is not timed.
    const fs::path& root = Tree();
    for (auto _ : state) {
        std::vector<fs::path> found;
        mlsbridge::FindFilesInTree(mlsbridge::kJxrePattern, root, found);
        benchmark::DoNotOptimize(found.data());
        if (found.size() != 2000) state.SkipWithError("the tree holds 2,000 exchange files");
    }
}

// find writes its list to a pipe read to the end, as a caller of it would.
void BM_Find(benchmark::State& state) {
    const std::string root = Tree().string();
    for (auto _ : state) {
        int out[2];
        if (pipe(out) != 0) state.SkipWithError("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> args{"find", root, "-type", "f", "-name", "*.jxre"};
        // These pointers lead into the strings of args, which must stay unchanged until the spawn;
        // the null ends the list.
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        const int rc = posix_spawnp(&pid, "find", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent's write end has to go before the reading starts, or read would never report
        // the end.
        close(out[1]);
        std::string text;
        char buffer[65536];
        // Drained before the wait: with a full pipe and no reader, find would block and never
        // exit.
        for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<size_t>(n));
        close(out[0]);
        // pid names a child only if the spawn succeeded.
        if (rc == 0) waitpid(pid, nullptr, 0);
        benchmark::DoNotOptimize(text.data());
    }
}

BENCHMARK(BM_FindFilesInTree)->Unit(benchmark::kMillisecond);
// find runs in a child process, so its work shows in the wall time, not in this process's CPU
// time.
BENCHMARK(BM_Find)->Unit(benchmark::kMillisecond);

}  // namespace
