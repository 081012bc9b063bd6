/*
 * Turns a race into the lines of a semicolon-separated data file. The patrol section pairs
 * zahlaviKompletnihoPole with one hodnotyKompletnihoPole row per patrol, so both lists must keep
 * the same column order. radkyKompletnihoPole passes cells through radekCsv and writes the cup,
 * combined and club-flag sections from the prepared podklady. Patrols, controls and cups are
 * counted from 1, while pohary[0] holds the combined table.
 */
#include "io/ExportCsv.h"

#include "cups/BunkaCsv.h"
#include "io/PodkladyExportu.h"
#include "model/Cas.h"
#include "model/CisloText.h"
#include "tables/PracovniTabulky.h"

namespace {

// Trims every cell. It is used for values and cup rows, while the header only trims the control
// abbreviations.
QStringList oriznute(const QStringList& bunky) {
    QStringList texty;
    for (const QString& b : bunky)
        texty.append(b.trimmed());
    return texty;
}

} // namespace

// The placing column holds "D" for a disqualified patrol instead of its number, and the
// disqualification also appears as a yes/no field near the end.
QStringList hodnotyKompletnihoPole(const Hlidka& h) {
    QStringList pole = {
        h.Diskvalifikace ? QStringLiteral("D") : QString::number(h.Umisteni),
        QString::number(h.StartovniCislo),
        h.Jmeno1,
        h.Prijmeni1,
        h.Rocnik1,
        h.Oddil1,
        h.Jmeno2,
        h.Prijmeni2,
        h.Rocnik2,
        h.Oddil2,
        h.ZkratkaKategorie,
    };
    // Index 0 of VysledekKontroly is never written, because controls start at 1.
    for (int k = 1; k <= PocetKontrol; ++k)
        pole.append(h.VysledekKontroly[k]);
    pole += QStringList{
        casNaText(h.CasNaTrati), QString::number(h.TrestneMinuty),
        casNaText(h.ZdrznyCas),  casNaText(h.KonecnyCas),
        bodyNaText(h.Body),      h.Trida,
        anoNe(h.Diskvalifikace), h.DuvodDiskvalifikace,
    };
    return oriznute(pole);
}

QStringList zahlaviKompletnihoPole(const Zavod& zavod) {
    QStringList zahlavi = {
        QStringLiteral("umístění"),   QStringLiteral("startovní číslo"), QStringLiteral("jméno#1"),
        QStringLiteral("příjmení#1"), QStringLiteral("ročník#1"),        QStringLiteral("oddíl#1"),
        QStringLiteral("jméno#2"),    QStringLiteral("příjmení#2"),      QStringLiteral("ročník#2"),
        QStringLiteral("oddíl#2"),    QStringLiteral("kategorie"),
    };
    for (int k = 1; k <= PocetKontrol; ++k)
        zahlavi.append(zavod.Discipliny[k].ZkratkaKontroly.trimmed());
    zahlavi +=
        QStringList{QStringLiteral("čas na trati"),   QStringLiteral("TM"),
                    QStringLiteral("zdržný čas"),     QStringLiteral("konečný čas"),
                    QStringLiteral("body"),           QStringLiteral("třída"),
                    QStringLiteral("diskvalifikace"), QStringLiteral("důvod diskvalifikace")};
    return zahlavi;
}

QStringList nazvySoutezi() {
    return {QStringLiteral("bílý pohár"), QStringLiteral("červený pohár"),
            QStringLiteral("štafeta - ženská"), QStringLiteral("štafeta - mužská")};
}

// podklady.zavod is dereferenced without a check, so it must not be null.
QStringList radkyKompletnihoPole(const PodkladyExportu& podklady) {
    const Zavod& zavod = *podklady.zavod;
    QStringList radky;

    // The header is built from the race, so the control columns carry the race's own
    // abbreviations.
    radky.append(radekCsv(zahlaviKompletnihoPole(zavod)));
    for (int i = 1; i <= zavod.PocetHlidek; ++i)
        radky.append(radekCsv(hodnotyKompletnihoPole(zavod.Hlidky[i])));
    radky.append(QString());

    const QStringList nazvy = nazvySoutezi();
    for (int c = 1; c <= PocetPoharu; ++c) {
        radky.append(nazvy[c - 1]);
        radky.append(QStringLiteral("oddíl;počet bodů"));
        for (const QStringList& oddil : podklady.pohary[c])
            radky.append(radekCsv({oddil.value(0).trimmed(), oddil.value(c).trimmed()}));
        radky.append(QString());
    }

    radky.append(QStringLiteral("všechny poháry a štafety"));
    // The fixed section names are joined directly instead of going through radekCsv.
    radky.append(QStringLiteral("oddíl;") + nazvy.join(QLatin1Char(';')));
    for (const QStringList& oddil : podklady.pohary[0])
        radky.append(radekCsv(oriznute(oddil.mid(0, PocetPoharu + 1))));
    radky.append(QString());

    radky.append(QStringLiteral("body podle příznaku oddílu"));
    // Club-flag rows are written as given, header row included, with every cell trimmed.
    for (const QStringList& radek : podklady.priznak)
        radky.append(radekCsv(oriznute(radek)));
    radky.append(QString());
    return radky;
}
