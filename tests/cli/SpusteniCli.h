#pragma once

#include "cli/PrikazovaRadka.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

// One in-process run of trasomat-cli with what it wrote to each stream.
struct BehCli {
    int kod = -1;
    QString vystup;
    QString chyby;
};

inline BehCli spustitCliVProcesu(const QStringList& argumenty) {
    BehCli beh;
    QTextStream vystup(&beh.vystup);
    QTextStream chyby(&beh.chyby);
    beh.kod = spustitCli(argumenty, vystup, chyby);
    vystup.flush();
    chyby.flush();
    return beh;
}
