#pragma once
// The banner of the plan window's status bar: a picture of the data folder that links to a web page,
// both named in load.ini [MORV] of the data folder.
#include <QLabel>
#include <QStatusBar>
#include <filesystem>

namespace peers {

// The banner panel: a click opens the banner's web page.
class BannerPanel : public QLabel {
    Q_OBJECT

  public:
    BannerPanel(const std::filesystem::path& dataFolder, QWidget* parent);
    // What the banner panel was handed of load.ini: its count and delay.
    int files = 0;
    QString delay;

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    std::filesystem::path dataFolder_;
};

// Sets the banner up on the status bar; none (nullptr) when load.ini is missing or FILES is 0 or less.
BannerPanel* LoadBanner(QStatusBar& statusBar, const std::filesystem::path& dataFolder);
// The banner's link: load.ini's URL, opened only when it is an http or https address.
void OpenBannerLink(const std::filesystem::path& dataFolder);
// A double click on a status-bar panel: panel 1 opens the banner's link.
void StatusBar1_PanelDblClick(int panel, const std::filesystem::path& dataFolder);

}  // namespace peers
