#pragma once
// TinyScheme (Debian's tinyscheme) as the peer of the Lisp benchmarks: a program file run as a process,
// its start-up (the same program without the timed part) subtracted.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace tinyscheme_peer {

// Seconds of one run of tinyscheme on a program file; negative when it cannot run.
inline double RunTinyScheme(const std::filesystem::path& program) {
    const std::string path = program.string();
    char name[] = "tinyscheme";
    std::vector<char*> argv{name, const_cast<char*>(path.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, name, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration runs the start-up alone and the program, and counts the difference per repetition.
inline void TimeTinyScheme(benchmark::State& state, const std::filesystem::path& base,
                           const std::filesystem::path& program, int repetitions) {
    for (auto _ : state) {
        const double without = RunTinyScheme(base);
        const double with = RunTinyScheme(program);
        if (without < 0 || with < 0) {
            state.SkipWithError("tinyscheme is not installed or failed (scripts/deps.sh installs it)");
            return;
        }
        state.SetIterationTime((with - without) / repetitions);
    }
}

}  // namespace tinyscheme_peer
