/*
 * Puts a picture from the data folder into the status bar and opens the configured address when it
 * is clicked. LoadBanner takes all its settings from one snapshot of the ini file, while
 * OpenBannerLink reads the file again on each call, so a changed URL works without rebuilding the
 * panel.
 */
#include "peers/forms/banner.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <string>

#include "model/ini_helpers.h"
#include "platform/desktop.h"

namespace peers {
namespace {

constexpr std::string_view kSection = "MORV";

std::filesystem::path LoadIni(const std::filesystem::path& dataFolder) {
    return dataFolder / "load.ini";
}

// A size or count that does not read as a number is taken as its default.
int Number(const platform::IniSnapshot& ini, std::string_view key, std::string_view fallback) {
    return model::WholeNumber32Or(model::ReadIniString(kSection, key, fallback, ini),
                                  model::WholeNumber32Or(fallback, 0));
}

}  // namespace

BannerPanel::BannerPanel(const std::filesystem::path& dataFolder, QWidget* parent)
    : QLabel(parent), dataFolder_(dataFolder) {
    setObjectName("SSPanel1");
    setCursor(Qt::PointingHandCursor);
}

void BannerPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) OpenBannerLink(dataFolder_);
    QLabel::mousePressEvent(event);
}

BannerPanel* LoadBanner(QStatusBar& statusBar, const std::filesystem::path& dataFolder) {
    const platform::IniSnapshot ini = model::OpenIni(LoadIni(dataFolder));
    const int files = Number(ini, "FILES", "0");
    // Leaves before the status bar is touched, so its height stays as it was.
    if (files <= 0) return nullptr;
    const int width = Number(ini, "WIDTH", "10");
    const int height = Number(ini, "HEIGHT", std::to_string(statusBar.height()));
    const std::string extension = model::ReadIniString(kSection, "EXT", "jpg", ini);
    // The status bar is the parent and deletes the panel; the caller only borrows the pointer.
    auto* panel = new BannerPanel(dataFolder, &statusBar);
    // Painting is held back until size and picture are set.
    panel->setUpdatesEnabled(false);
    // With HEIGHT 20 the panel becomes 22 high and the status bar 25.
    panel->setFixedSize(width + 1, height + 2);
    statusBar.setFixedHeight(panel->height() + 3);
    panel->files = files;
    // A picture that cannot be loaded gives an empty pixmap, and the panel is still inserted.
    panel->setPixmap(QPixmap(QString::fromStdString((dataFolder / ("banner." + extension)).string())));
    panel->delay = QString::fromStdString(model::ReadIniString(kSection, "DELAY", "2000", ini));
    statusBar.insertWidget(0, panel);
    panel->show();
    panel->setUpdatesEnabled(true);
    QApplication::processEvents();
    return panel;
}

void OpenBannerLink(const std::filesystem::path& dataFolder) {
    const std::string url = model::ReadIniString(kSection, "URL", "", LoadIni(dataFolder));
    if (!url.empty()) platform::OpenWebAddress(url);
}

void StatusBar1_PanelDblClick(int panel, const std::filesystem::path& dataFolder) {
    if (panel == 1) OpenBannerLink(dataFolder);
}

}  // namespace peers
