#include "io/RadkyTextu.h"

#include "model/Win1250.h"

#include <QIODevice>

QStringList nacistRadkyWin1250(QIODevice& vstup) {
    const QByteArray bajty = vstup.readAll();
    QStringList radky;
    qsizetype zacatek = 0;
    while (zacatek < bajty.size()) {
        qsizetype konec = bajty.indexOf('\n', zacatek);
        if (konec < 0)
            konec = bajty.size();
        QByteArray radek = bajty.mid(zacatek, konec - zacatek);
        if (radek.endsWith('\r'))
            radek.chop(1);
        radky.append(Win1250::dekodovat(radek).trimmed());
        zacatek = konec + 1;
    }
    return radky;
}

QByteArray radkyNaWin1250(const QStringList& radky) {
    QByteArray bajty;
    for (const QString& radek : radky) {
        bajty += Win1250::zakodovat(radek);
        bajty += "\r\n";
    }
    return bajty;
}
