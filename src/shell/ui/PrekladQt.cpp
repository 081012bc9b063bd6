/*
 * Installs two translators on the application. One is a small fallback that answers a few texts of
 * the file icon provider in Czech. The other is Qt's own Czech qtbase catalogue, loaded from Qt's
 * translations folder.
 */
#include "shell/ui/PrekladQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Texts of Qt's file dialog that Qt's Czech catalogue lacks.
class DoplnekPrekladuQt final : public QTranslator {
public:
    using QTranslator::QTranslator;

    // This translator loads no catalogue, so it reports itself as non-empty to keep Qt from
    // treating it as empty.
    bool isEmpty() const override { return false; }

    QString translate(const char* kontext, const char* text, const char* /*upresneni*/,
                      int /*n*/) const override {
        // Only the icon provider's contexts are answered; an empty result for anything else lets
        // the lookup fall through.
        if (qstrcmp(kontext, "QAbstractFileIconProvider") != 0 &&
            qstrcmp(kontext, "QFileIconProvider") != 0)
            return {};
        if (qstrcmp(text, "Folder") == 0 || qstrcmp(text, "File Folder") == 0)
            return QStringLiteral("Složka");
        if (qstrcmp(text, "Drive") == 0)
            return QStringLiteral("Jednotka");
        if (qstrcmp(text, "Shortcut") == 0 || qstrcmp(text, "Alias") == 0)
            return QStringLiteral("Zástupce");
        if (qstrcmp(text, "Unknown") == 0)
            return QStringLiteral("Neznámý");
        return {};
    }
};

} // namespace

bool nacistCeskyPrekladQt(QCoreApplication& aplikace) {
    // Asked after Qt's catalogue, for the texts it leaves in English.
    QCoreApplication::installTranslator(new DoplnekPrekladuQt(&aplikace));
    // Qt searches the most recently installed translator first, which is why the fallback is
    // installed before the catalogue.
    auto* preklad = new QTranslator(&aplikace);
    if (!preklad->load(QLocale(QLocale::Czech, QLocale::Czechia), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A failed load frees the translator and returns false; the fallback stays installed.
        delete preklad;
        return false;
    }
    return QCoreApplication::installTranslator(preklad);
}
