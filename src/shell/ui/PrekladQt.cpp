#include "shell/ui/PrekladQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool nacistCeskyPrekladQt(QCoreApplication& aplikace) {
    auto* preklad = new QTranslator(&aplikace);
    if (!preklad->load(QLocale(QLocale::Czech, QLocale::Czechia), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete preklad;
        return false;
    }
    return QCoreApplication::installTranslator(preklad);
}
