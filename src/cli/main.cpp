/*
 * Starts the command line. The kind of Qt application is chosen from the raw arguments before any
 * application exists. The command then runs with UTF-8 output and error streams, which are flushed
 * before its exit code is returned.
 */
#include "cli/PrikazTisku.h"
#include "cli/PrikazovaRadka.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    // Painting a PDF needs fonts and so a GUI application, on no screen at all.
    QStringList argumenty;
    for (int i = 1; i < argc; ++i)
        argumenty.append(QString::fromLocal8Bit(argv[i]));
    std::unique_ptr<QCoreApplication> app;
    if (tiskDoPdf(argumenty)) {
        // Set before the GUI application is built, as Qt picks its platform then.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QTextStream vystup(stdout);
    QTextStream chyby(stderr);
    vystup.setEncoding(QStringConverter::Utf8);
    chyby.setEncoding(QStringConverter::Utf8);
    const int kod = spustitCli(QCoreApplication::arguments().mid(1), vystup, chyby);
    vystup.flush();
    chyby.flush();
    return kod;
}
