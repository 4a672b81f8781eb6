// A 7000 x 5000 scan loaded from its BMP, given the margin square (8602 x 8602), then turned by 3.14
// degrees or resampled to 0.455 of its size, and saved as BMP: our imaging beside ImageMagick's convert
// doing the same steps. Each run is a child process of its own, so that its peak resident memory is
// its own. Goal: no slower than convert, peak memory within three margin images (888 MB).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "underlay/imaging.h"

namespace {

constexpr int kWidth = 7000;
constexpr int kHeight = 5000;
constexpr int kSquare = 8602;     // round(sqrt(7000^2 + 5000^2))
constexpr int kResampled = 3914;  // 8602 x 0.455
// Decimal megabytes of one margin square at four bytes a pixel: 295,977,616 bytes, about 296, so
// three of them make the 888 of the goal.
constexpr double kMarginMb = 8602.0 * 8602 * 4 / 1e6;

// Removes the scan and the saved files when the run ends; the children leave by _exit.
struct Cleanup {
    // The path stays empty until the folder is fully built, and the error_code overload keeps a
    // failed removal from throwing out of a destructor.
    ~Cleanup() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
} cleanup;

// Built once, on the first call. That call has to come from the parent: a forked child making it
// would build a folder under its own pid that the parent knows nothing of.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path f =
            std::filesystem::temp_directory_path() / ("kest-underlay-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(f);
        // A drawing-like scan: white paper, dark lines every 50 pixels, a grey wash.
        QImage scan(kWidth, kHeight, QImage::Format_RGB32);
        scan.fill(Qt::white);
        QPainter p(&scan);
        p.setPen(QPen(QColor(40, 40, 40), 3));
        for (int x = 0; x < kWidth; x += 50) p.drawLine(x, 0, x + 400, kHeight);
        for (int y = 0; y < kHeight; y += 50) p.drawLine(0, y, kWidth, y + 200);
        p.fillRect(QRect(1000, 1000, 2000, 1500), QColor(200, 200, 220));
        p.end();
        scan.save(QString::fromStdString((f / "scan.bmp").string()), "BMP");
        // The system's ImageMagick policy caps its pixel cache far below such a scan: the peer gets room.
        std::FILE* policy = std::fopen((f / "policy.xml").c_str(), "w");
        std::fputs(
            "<policymap>\n"
            "  <policy domain=\"resource\" name=\"memory\" value=\"4GiB\"/>\n"
            "  <policy domain=\"resource\" name=\"map\" value=\"4GiB\"/>\n"
            "  <policy domain=\"resource\" name=\"width\" value=\"32KP\"/>\n"
            "  <policy domain=\"resource\" name=\"height\" value=\"32KP\"/>\n"
            "  <policy domain=\"resource\" name=\"area\" value=\"1GP\"/>\n"
            "  <policy domain=\"resource\" name=\"disk\" value=\"8GiB\"/>\n"
            "</policymap>\n",
            policy);
        std::fclose(policy);
        // convert inherits this through the environ that Convert passes on, so it must be set
        // before the first spawn.
        setenv("MAGICK_CONFIGURE_PATH", f.c_str(), 1);
        cleanup.path = f;
        return f;
    }();
    return folder;
}

// Negative seconds mark a failed run; Report tests for them.
struct Run {
    double seconds = 0;
    double peakMb = 0;
};

// wait4 gives the usage of this one child, where RUSAGE_CHILDREN would keep the largest peak of
// all children so far. Linux counts ru_maxrss in kilobytes, hence the division by 1024. The time
// runs from before the process starts until it is reaped.
Run Wait(pid_t pid, std::chrono::steady_clock::time_point start) {
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {-1, 0};
    return {seconds, usage.ru_maxrss / 1024.0};
}

Run Ours(const std::function<bool(underlay::ImagingControl&)>& step) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    // The child leaves by _exit because a normal exit would run the destructor of cleanup and
    // delete the folder the parent still needs. The codes 1 to 4 tell which stage failed, though
    // Wait reduces them all to a failed run.
    if (pid == 0) {
        platform::Result<QImage> scan = underlay::ReadUnderlayPicture(Folder() / "scan.bmp");
        if (!scan) _exit(1);
        platform::Result<QImage> square = underlay::MakeMarginImage(scan.value());
        // Putting an error in place of the picture drops this reference to the scan, which at four
        // bytes a pixel is 140 MB that need not be held during the step.
        scan = platform::Error("handed over");
        if (!square) _exit(2);
        underlay::ImagingControl control;
        control.PutPicture(square.value());
        // QImage shares its pixels until a write, so a reference kept here could force a full copy
        // of the square when the step changes it.
        square = platform::Error("handed over");
        if (!step(control)) _exit(3);
        _exit(control.Save(Folder() / "ours.bmp", underlay::ImageFormat::Bmp).ok() ? 0 : 4);
    }
    return Wait(pid, start);
}

// convert applies its arguments in order: read the scan, centre it on a white square (801 pixels
// left, 1801 above), reset the gravity so that the step does not inherit it, then run the step and
// save.
Run Convert(const std::vector<std::string>& step) {
    std::vector<std::string> args = {"convert",     (Folder() / "scan.bmp").string(),
                                     "-background", "white",
                                     "-gravity",    "center",
                                     "-extent",     "8602x8602",
                                     "+gravity"};
    args.insert(args.end(), step.begin(), step.end());
    args.push_back("BMP3:" + (Folder() / "magick.bmp").string());
    std::vector<char*> argv;
    // These pointers go into the strings of args, so args must be complete by now and outlive the
    // spawn.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, "convert", nullptr, nullptr, argv.data(), environ) != 0) return {-1, 0};
    return Wait(pid, start);
}

void Report(benchmark::State& state, const Run& run) {
    if (run.seconds < 0) {
        state.SkipWithError("the run failed");
        return;
    }
    // The benchmarks use manual time, so this value is what gets reported for the iteration.
    state.SetIterationTime(run.seconds);
    state.counters["peak_MB"] = run.peakMb;
    state.counters["margins"] = run.peakMb / kMarginMb;
}

void BM_OursRotate(benchmark::State& state) {
    // Called before the loop so that painting and saving the scan stay out of the measured run.
    Folder();
    // The angle is in hundredths of a degree: 314 is the 3.14 given to convert.
    for (auto _ : state) Report(state, Ours([](underlay::ImagingControl& c) { return c.Rotate(314).ok(); }));
}
void BM_ConvertRotate(benchmark::State& state) {
    Folder();
    for (auto _ : state) Report(state, Convert({"-virtual-pixel", "background", "-distort", "SRT", "3.14"}));
}
void BM_OursResample(benchmark::State& state) {
    Folder();
    for (auto _ : state)
        Report(state,
               Ours([](underlay::ImagingControl& c) { return c.Resize(kResampled, kResampled).ok(); }));
}
void BM_ConvertResample(benchmark::State& state) {
    Folder();
    // The exclamation mark forces the exact size; it has to match kResampled.
    for (auto _ : state) Report(state, Convert({"-resize", "3914x3914!"}));
}

// Each repetition is a single child process, so the three give separate times and peaks.
BENCHMARK(BM_OursRotate)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertRotate)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursResample)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertResample)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace
