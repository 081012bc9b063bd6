#include "cli/PrikazovaRadka.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream vystup(stdout);
    QTextStream chyby(stderr);
    vystup.setEncoding(QStringConverter::Utf8);
    chyby.setEncoding(QStringConverter::Utf8);
    const int kod = spustitCli(app.arguments().mid(1), vystup, chyby);
    vystup.flush();
    chyby.flush();
    return kod;
}
