/*
 * Loads Qt's own catalogue for a locale and, for Japanese, adds a second translator that answers
 * from a small fixed table. Both are children of the application, which deletes them at its end.
 */
#include "platform/forms/qt_translations.h"

#include <QLibraryInfo>
#include <QString>
#include <QTranslator>
#include <array>
#include <cstring>

namespace platform {
namespace {

// Context and source must equal Qt's strings byte for byte, as they are compared with strcmp.
struct QtText {
    const char* context;
    const char* source;
    const char* japanese;
};

// Texts of Qt's print dialog that Qt's Japanese catalogue has no translation for.
constexpr std::array<QtText, 4> kJapaneseBeyondQt{{
    {"QPrintSettingsOutput", "Pages", "ページ指定"},
    {"QPrintSettingsOutput", "Off", "なし"},
    {"QPrintSettingsOutput", "Long side binding", "長辺綴じ"},
    {"QPrintSettingsOutput", "Short side binding", "短辺綴じ"},
}};

class JapaneseBeyondQt final : public QTranslator {
  public:
    using QTranslator::QTranslator;
    // A null string means no answer here, and Qt then asks the next translator.
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (context == nullptr || source == nullptr) return {};
        for (const QtText& t : kJapaneseBeyondQt)
            if (std::strcmp(context, t.context) == 0 && std::strcmp(source, t.source) == 0)
                return QString::fromUtf8(t.japanese);
        return {};
    }
    // No catalogue is loaded into this object, so the base class would call it empty although the
    // table has answers.
    bool isEmpty() const override { return false; }
};

}  // namespace

bool InstallQtTranslations(QCoreApplication& application, const QLocale& locale) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        // Otherwise the useless translator would stay with the application until its end.
        delete translator;
        return false;
    }
    // Asked first, it answers only what it holds; the catalogue answers the rest.
    if (locale.language() == QLocale::Japanese)
        QCoreApplication::installTranslator(new JapaneseBeyondQt(&application));
    return true;
}

}  // namespace platform
