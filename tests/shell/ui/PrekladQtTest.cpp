/*
 * Checks that nacistCeskyPrekladQt makes Qt's standard dialog texts Czech on the running
 * application. Afterwards it removes and deletes every QTranslator child of qApp.
 */
#include "shell/ui/PrekladQt.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

TEST(PrekladQtTest, StandardDialogTextsBecomeCzech) {
    const QString soubor =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_cs.qm");
    // The test is skipped rather than failed when Qt ships no qtbase_cs.qm, because the two texts
    // would then have no Czech source.
    if (!QFile::exists(soubor))
        GTEST_SKIP() << "Qt's Czech translation is not installed: " << soubor.toStdString();

    ASSERT_TRUE(nacistCeskyPrekladQt(*qApp));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

    // Other tests compare Qt's own texts: take the translation away again.
    for (auto* preklad : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(preklad);
        delete preklad;
    }
}

} // namespace
