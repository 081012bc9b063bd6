/*
 * Builds the names, titles and paths under which prints are shown and saved as files. A print's
 * name comes from nazevTisku, and its document title from titulekTisku. bezpecnyNazevSouboru makes
 * the name fit for a file, and nazevPdfTisku adds a time stamp to it. volnaCesta and
 * zalozitNovySoubor walk the same series of names from nazevVRade: the first only probes for a
 * free name, the second claims it by creating the file. potvrditCestuPdf finishes a path picked in
 * a save dialog.
 */
#include "print/SouborTisku.h"

#include "dialogs/Dialogy.h"
#include "model/Zavod.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The n-th name of the series `zaklad`, `zaklad`-2, `zaklad`-3 …
QString nazevVRade(const QDir& slozka, const QString& zaklad, const QString& pripona, int n) {
    // n of 1 gives the bare name, so a series reads "tisk.pdf", "tisk-2.pdf", "tisk-3.pdf"; both
    // callers count n from 1.
    return slozka.filePath(n == 1 ? zaklad + pripona
                                  : zaklad + QStringLiteral("-%1").arg(n) + pripona);
}

} // namespace

QString nazevTisku(const QString& druh, const QString& predmet) {
    const QString p = predmet.trimmed();
    // Example: ("vysledkova-listina", " Muži ") gives "vysledkova-listina-Muži"; a blank subject
    // gives the kind alone.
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
    // Example: "..Muži: A?. " becomes "..Muži_ A_. " after the replacement and "Muži_ A_" after
    // both trims; a name made only of dots and spaces becomes empty.
    while (od < vysledek.size() && (vysledek[od] == QLatin1Char('.') || vysledek[od].isSpace()))
        ++od;
    qsizetype po = vysledek.size();
    while (po > od && (vysledek[po - 1] == QLatin1Char('.') || vysledek[po - 1].isSpace()))
        --po;
    return vysledek.mid(od, po - od);
}

QString nazevPdfTisku(const QString& nazev, const QDateTime& cas) {
    return bezpecnyNazevSouboru(nazev) + QLatin1Char('-') +
           cas.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

QString volnaCesta(const QString& slozka, const QString& zaklad, const QString& pripona) {
    const QDir dir(slozka);
    // The loop has no upper bound and ends only at the first name no file takes.
    for (int n = 1;; ++n) {
        const QString cesta = nazevVRade(dir, zaklad, pripona, n);
        if (!QFileInfo::exists(cesta))
            return cesta;
    }
}

QString potvrditCestuPdf(const QString& zvolena, Dialogy& dialogy) {
    // An empty path (the dialog was cancelled) and a path with any extension, ".pdf" or another,
    // pass through unchanged.
    if (zvolena.isEmpty() || !QFileInfo(zvolena).suffix().isEmpty())
        return zvolena;
    const QString cesta = zvolena + QStringLiteral(".pdf");
    if (!QFileInfo::exists(cesta))
        return cesta;
    const auto odpoved = dialogy.zprava(
        QStringLiteral("Soubor %1 již existuje.\nChcete jej nahradit?")
            .arg(QDir::toNativeSeparators(cesta)),
        QStringLiteral("Upozornění"), Dialogy::Ikona::Varovani, Dialogy::Tlacitka::AnoNe);
    return odpoved == Dialogy::Odpoved::Ano ? cesta : QString();
}

QString zalozitNovySoubor(const QString& slozka, const QString& zaklad, const QString& pripona) {
    const QDir dir(slozka);
    for (int n = 1;; ++n) {
        const QString cesta = nazevVRade(dir, zaklad, pripona, n);
        // Creating the file only when it does not exist takes the name at once,
        // so a file written meanwhile by someone else is never replaced either.
        QFile soubor(cesta);
        if (soubor.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return cesta;
        // A failed open on a name that exists means the name is taken, so the loop tries the next
        // one; a failure on a free name returns that name with nothing created.
        if (!soubor.exists())
            return cesta;
    }
}
