/*
 * Builds a fixed dialog of three large buttons, whose index is the answer. A click stores the
 * index in flag_, clears cancel_ and then accepts, so a caller reads both once the dialog has
 * closed; closing it otherwise leaves -1 and true.
 */
#include "launcher/forms/sitae_dialog.h"

#include <QVBoxLayout>

#include "launcher/forms/launcher_pictures.h"

namespace launcher {

dlgSitae::dlgSitae(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("下絵読込"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    static constexpr std::array<const char*, 3> kCaptions = {"　新規図面作成", "　ファイルから下絵を読み込む",
                                                             "　スキャナから下絵を読み込む"};
    static constexpr std::array<ChoiceIcon, 3> kIcons = {ChoiceIcon::NewPlan, ChoiceIcon::Open,
                                                         ChoiceIcon::Update};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(QIcon(ChoiceIconPixmap(kIcons[static_cast<size_t>(i)], 48)),
                                       QString::fromUtf8(kCaptions[static_cast<size_t>(i)]), this);
        button->setIconSize(QSize(48, 48));
        // At 15 twips a pixel, 5010 / 15 gives 334 and 1140 / 15 gives 76.
        button->setFixedSize(334, 76);  // 5010 x 1140 twips
        QFont font = button->font();
        font.setPointSizeF(12);
        font.setBold(true);
        button->setFont(font);
        button->setStyleSheet(QStringLiteral("text-align: left; padding-left: 12px;"));
        connect(button, &QPushButton::clicked, this, [this, i] {
            cancel_ = false;
            flag_ = i;
            accept();
        });
        buttons_[static_cast<size_t>(i)] = button;
        layout->addWidget(button);
    }
    // Taken last, when the layout holds all three buttons: 334 + 2 x 8 wide and 3 x 76 + 2 x 6 + 2
    // x 8 = 256 high.
    setFixedSize(sizeHint());
}

}  // namespace launcher
