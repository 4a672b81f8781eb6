// Qt's own texts in Japanese for a Japanese locale: Qt's print dialog, opened on Qt's PDF printer,
// shows no English word on its buttons, also where Qt's Japanese catalogue has none.
#include "platform/forms/qt_translations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QTranslator>
#include <cctype>
#include <map>
#include <string>

#include "support/widget_app.h"

namespace {

// The text of every button of the dialog that shows it, by name.
std::map<std::string, std::string> ButtonTexts(QPrinter& printer) {
    std::map<std::string, std::string> texts;
    QPrintDialog dialog(&printer);
    dialog.setMinMax(1, 3);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    QTimer::singleShot(0, [&] {
        for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
            if (!b->objectName().isEmpty()) texts[b->objectName().toStdString()] = b->text().toStdString();
        dialog.reject();
    });
    dialog.exec();
    return texts;
}

TEST(QtTranslations, ThePrintDialogOfAJapaneseLocaleShowsNoEnglishWord) {
    testing_support::WidgetApp gui;
    ASSERT_TRUE(platform::InstallQtTranslations(*QCoreApplication::instance(), QLocale(QLocale::Japanese)));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName("/nonexistent/x.pdf");
    const std::map<std::string, std::string> texts = ButtonTexts(printer);
    // Qt's catalogue and what it lacks.
    EXPECT_EQ(texts.at("printAll"), "すべて印刷");
    EXPECT_EQ(texts.at("pagesRadioButton"), "ページ指定");
    EXPECT_EQ(texts.at("noDuplex"), "なし");
    EXPECT_EQ(texts.at("duplexLong"), "長辺綴じ");
    EXPECT_EQ(texts.at("duplexShort"), "短辺綴じ");
    for (const auto& [name, text] : texts) {
        // A Latin letter with no Japanese character beside it is an English word.
        bool letters = false, japanese = false;
        for (unsigned char c : text) {
            letters = letters || (c < 0x80 && std::isalpha(c));
            japanese = japanese || c >= 0x80;
        }
        EXPECT_FALSE(letters && !japanese) << name << ": " << text;
    }
    // Gone with the application's translators: the other tests see Qt's own words.
    for (QTranslator* t :
         QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly))
        delete t;
    EXPECT_EQ(ButtonTexts(printer).at("pagesRadioButton"), "Pages");
}

}  // namespace
