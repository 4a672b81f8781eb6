// The prompt's message box as the user sees it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/forms/qt_prompt.h"
#include "support/widget_app.h"

namespace {

// A plan or file name holding markup shows as the text it is: the label is plain text, so no tag
// renders and no image or link is fetched; the buttons answer as before.
TEST(MessageBox, ANameFromAFileShowsAsPlainText) {
    testing_support::WidgetApp gui;
    platform::QtPrompt prompt;
    const QString name = "<b>邸</b><img src=\"/etc/x.png\"><a href=\"https://x\">x</a>";
    QString shown;
    Qt::TextFormat format = Qt::RichText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        format = label->textFormat();
        shown = label->text();
        box->button(QMessageBox::No)->click();
    });
    const platform::PromptAnswer answer =
        prompt.Message("「" + name.toStdString() + "」を開きますか？", platform::PromptIcon::Question,
                       platform::PromptButtons::YesNo, "題");
    EXPECT_EQ(answer, platform::PromptAnswer::No);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, "「" + name + "」を開きますか？");
}

}  // namespace
