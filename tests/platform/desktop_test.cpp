// What the desktop is asked to open: a local path as a local file, whatever it holds, and only http or
// https addresses as web pages.
#include "platform/desktop.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(Desktop, ALocalPathIsNeverReadAsAWebAddress) {
    for (const char* path : {"/p/物件/a://b", "/p/https://example.com", "/p/#x?y", "/p/a b.pdf"}) {
        SCOPED_TRACE(path);
        const QUrl url = platform::LocalFileUrl(path);
        EXPECT_TRUE(url.isLocalFile());
        EXPECT_EQ(url.toLocalFile().toStdString(), path);
    }
    EXPECT_EQ(platform::LocalFileUrl("help/index.html").toLocalFile().toStdString(),
              (fs::current_path() / "help/index.html").string());
    EXPECT_TRUE(platform::LocalFileUrl("").isEmpty());
}

TEST(Desktop, OnlyHttpAndHttpsAddressesOpenAsWebPages) {
    struct Case {
        const char* address;
        bool opens;
    };
    const Case cases[] = {
        {"https://www.example.jp/support/", true},
        {"HTTP://example.jp", true},
        {"file:///etc/passwd", false},
        {"/etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.jp/x", false},
        {"https://", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const QUrl url = platform::WebAddressUrl(c.address);
        EXPECT_EQ(!url.isEmpty(), c.opens);
        if (c.opens) {
            EXPECT_FALSE(url.isLocalFile());
        }
    }
}

}  // namespace
