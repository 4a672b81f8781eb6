/*
 * Fills an ExteriorTextureSet from a CP932 set file or from a plan's byte stream, and writes it to
 * such a stream. Loading rebuilds the set from scratch and puts a placeholder path where the file
 * gives nothing, while reading from a stream lays the stored names over those already present.
 * Either way the vector ends up one entry longer than SurfaceTextureCount, because that count
 * serves as an upper index.
 */
#include "model/textures/exterior_textures.h"

#include <algorithm>
#include <optional>

#include "model/records/sequential_items.h"
#include "platform/atomic_file.h"
#include "platform/paths.h"
#include "platform/text_codec.h"

namespace model {

namespace {

std::optional<std::filesystem::path> SetFilePath(const App& app, std::string_view name) {
    if (name.empty()) return app.dataFolder / "InitPers.dat";
    return platform::ResolveUnder(app.dataFolder / "テクスチャ設定" / "外観", std::string(name) + ".dat");
}

}  // namespace

std::filesystem::path LoadExteriorTextureSet(const App& app, ExteriorTextureSet& set, std::string_view name) {
    set.SurfaceTextures.assign(kSurfaceSlotCount + 1, std::string());
    set.SurfaceTextureCount = kSurfaceSlotCount;
    set.SurfaceTextureSetName = std::string(name);
    const std::string dummy = (app.dataFolder / "dummy.bmp").string();

    const std::optional<std::filesystem::path> path = SetFilePath(app, name);
    platform::Result<std::string> bytes =
        path ? platform::ReadWholeFile(*path) : platform::Result<std::string>(platform::Error{"refused"});
    int16_t i = 0;
    if (bytes) {
        SequentialItems items(platform::FromCp932(bytes.value()));
        for (; i < kSurfaceSlotCount; ++i) {
            std::optional<std::string> item = items.Next();
            if (!item) break;
            set.SurfaceTextures[static_cast<size_t>(i)] = std::move(*item);
        }
    }
    // i carries on from where reading stopped: after a file with 12 items, entries 12..29 get the
    // dummy path; after a failed read i is still 0 and all 30 do. Entry 30 stays empty.
    for (; i < kSurfaceSlotCount; ++i) set.SurfaceTextures[static_cast<size_t>(i)] = dummy;
    return path.value_or(std::filesystem::path());
}

void WriteExteriorTextureSet(const ExteriorTextureSet& set, platform::ByteWriter& out) {
    const int16_t n = set.SurfaceTextureCount;
    out.WriteInt16(n);
    for (int i = 0; i <= n; ++i) {
        const size_t at = static_cast<size_t>(i);
        out.WriteText(at < set.SurfaceTextures.size() ? set.SurfaceTextures[at] : std::string(),
                      "texture name");
    }
}

platform::Status ReadExteriorTextureSet(ExteriorTextureSet& set, platform::ByteReader& in) {
    const int16_t n = in.ReadInt16("exterior texture count");
    if (in.ok() && n < 0) in.Fail("exterior texture count", "negative count " + std::to_string(n));
    // Each of the n + 1 names needs at least its two-byte length, so n = 30 calls for 62 bytes; a
    // count that cannot be met is refused before it sizes the vector.
    if (in.ok() && n != 0 && (static_cast<size_t>(n) + 1) * 2 > in.Remaining())
        in.FailAtEnd("exterior texture count", std::to_string(n) + " names cannot fit in the bytes left");
    if (!in.ok()) return in.status();

    std::vector<std::string> names = set.SurfaceTextures;
    // With n = 12, m is 30 and entries 12..30 keep their old names; with n = 40 the vector gets 41
    // entries, and stored name 40 is read but dropped.
    const int16_t m = std::max(n, kSurfaceSlotCount);
    names.resize(static_cast<size_t>(m) + 1);
    if (n != 0) {
        for (int16_t i = 0; i <= n && in.ok(); ++i) {
            std::string name = in.ReadText("exterior texture name");
            if (i < n) names[static_cast<size_t>(i)] = std::move(name);
        }
    }
    if (!in.ok()) return in.status();
    set.SurfaceTextures = std::move(names);
    set.SurfaceTextureCount = m;
    return {};
}

}  // namespace model
