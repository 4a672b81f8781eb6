// Qt's own dialog texts follow the locale the program starts under.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// 0x3040 is where the hiragana block begins; katakana and the common kanji lie above it, Latin
// letters below. One such character is enough.
bool HasJapanese(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x3040) return true;
    return false;
}

TEST(QtTexts, MessageBoxesAndTheFileChooserAreJapanese) {
    QMessageBox box(QMessageBox::Question, "kestrum", "?", QMessageBox::Yes | QMessageBox::No);
    // The detailed text makes the box add its details button, which has no StandardButton value
    // and is found by its action role below.
    box.setDetailedText("detail");
    for (QMessageBox::StandardButton which : {QMessageBox::Yes, QMessageBox::No})
        EXPECT_TRUE(HasJapanese(box.button(which)->text())) << box.button(which)->text().toStdString();
    QAbstractButton* details = nullptr;
    for (QAbstractButton* b : box.buttons())
        if (box.buttonRole(b) == QMessageBox::ActionRole) details = b;
    ASSERT_TRUE(details);
    EXPECT_TRUE(HasJapanese(details->text())) << details->text().toStdString();

    QFileDialog chooser;
    // Keeps the chooser Qt's own widget, so that its labels come from Qt's texts and not from the
    // desktop's dialog.
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    for (QFileDialog::DialogLabel label : {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::Reject})
        EXPECT_TRUE(HasJapanese(chooser.labelText(label))) << chooser.labelText(label).toStdString();
}

}  // namespace
