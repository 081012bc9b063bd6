#include "print/SouborTisku.h"

#include "model/Zavod.h"

#include <QDir>
#include <QFile>

QString nazevTisku(const QString& druh, const QString& predmet) {
    const QString p = predmet.trimmed();
    return p.isEmpty() ? druh : druh + QLatin1Char('-') + p;
}

QString titulekTisku(const QString& druh, const Zavod& zavod) {
    const QString nazev = zavod.Informace.NazevZavodu.trimmed();
    return nazev.isEmpty() ? druh : druh + QStringLiteral(" - ") + nazev;
}

QString bezpecnyNazevSouboru(const QString& nazev) {
    static const QString Zakazane = QStringLiteral("/\\:*?\"<>|");
    QString vysledek;
    vysledek.reserve(nazev.size());
    for (const QChar c : nazev)
        vysledek.append(
            c.category() == QChar::Other_Control || Zakazane.contains(c) ? QLatin1Char('_') : c);
    // Windows drops dots and spaces at the end of a name; a leading dot hides a file.
    qsizetype od = 0;
    while (od < vysledek.size() && (vysledek[od] == QLatin1Char('.') || vysledek[od].isSpace()))
        ++od;
    qsizetype po = vysledek.size();
    while (po > od && (vysledek[po - 1] == QLatin1Char('.') || vysledek[po - 1].isSpace()))
        --po;
    return vysledek.mid(od, po - od);
}

QString zalozitNovySoubor(const QString& slozka, const QString& zaklad, const QString& pripona) {
    const QDir dir(slozka);
    const QString prvni = dir.filePath(zaklad + pripona);
    for (int n = 1;; ++n) {
        const QString cesta =
            n == 1 ? prvni : dir.filePath(zaklad + QStringLiteral("-%1").arg(n) + pripona);
        // Creating the file only when it does not exist takes the name at once,
        // so a file written meanwhile by someone else is never replaced either.
        QFile soubor(cesta);
        if (soubor.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return cesta;
        if (!soubor.exists())
            return cesta;
    }
}
