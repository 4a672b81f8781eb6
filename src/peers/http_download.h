#pragma once
// The editor's one network service: an HTTP GET of one file from a web server into temp.dat, for a
// texture the plan names but the disk lacks. Only one download runs at a time; the wait lets events
// through, as the rest of the editor's waits do.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace peers {

// The path's backslash-separated segments joined by "/", empty segments left out; the last segment
// stays as it is ("a\" gives "a/").
std::string UnixPath(std::string_view path);

class HttpDownload {
  public:
    // temp.dat lies in `folder`, which should be the user's alone.
    explicit HttpDownload(std::filesystem::path folder);

    // GET "http://" + server + "/" + UnixPath(path); true when a reply of status 200 came whole. Only
    // then is temp.dat replaced; a failed download leaves the old file as it was. The path is
    // percent-encoded, redirects are not followed, and a body past kMaxBody fails.
    bool WWWLoadBitmap(std::string_view server, std::string_view path);

    std::filesystem::path HttpDownloadFile() const { return folder_ / "temp.dat"; }

    // The web server's port; tests give one of their own.
    uint16_t port = 80;
    static constexpr int64_t kMaxBody = int64_t{64} << 20;
    // No bytes for this long ends the download, and the whole download ends after kDeadlineMs.
    static constexpr int kQuietMs = 30000;
    static constexpr int kDeadlineMs = 600000;

  private:
    std::filesystem::path folder_;
    bool running_ = false;
};

}  // namespace peers
