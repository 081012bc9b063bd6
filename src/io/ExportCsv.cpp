#include "io/ExportCsv.h"

#include "io/PodkladyExportu.h"
#include "model/Cas.h"
#include "model/CisloText.h"
#include "tables/PracovniTabulky.h"

namespace {

const QChar Oddelovac = QLatin1Char(';');

QStringList oriznute(const QStringList& bunky) {
    QStringList texty;
    for (const QString& b : bunky)
        texty.append(b.trimmed());
    return texty;
}

QString radekHlidky(const Hlidka& h) {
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
    for (int k = 1; k <= PocetKontrol; ++k)
        pole.append(h.VysledekKontroly[k]);
    pole += QStringList{
        casNaText(h.CasNaTrati), QString::number(h.TrestneMinuty),
        casNaText(h.ZdrznyCas),  casNaText(h.KonecnyCas),
        bodyNaText(h.Body),      h.Trida,
        anoNe(h.Diskvalifikace), h.DuvodDiskvalifikace,
    };
    return oriznute(pole).join(Oddelovac);
}

} // namespace

QStringList radkyKompletnihoPole(const PodkladyExportu& podklady) {
    const Zavod& zavod = *podklady.zavod;
    QStringList radky;

    QStringList zkratky;
    for (int k = 1; k <= PocetKontrol; ++k)
        zkratky.append(zavod.Discipliny[k].ZkratkaKontroly.trimmed());
    radky.append(QStringLiteral("umístění;startovní číslo;jméno#1;příjmení#1;ročník#1;oddíl#1;"
                                "jméno#2;příjmení#2;ročník#2;oddíl#2;kategorie;") +
                 zkratky.join(Oddelovac) +
                 QStringLiteral(";čas na trati;TM;zdržný čas;konečný čas;body;třída;"
                                "diskvalifikace;důvod diskvalifikace"));
    for (int i = 1; i <= zavod.PocetHlidek; ++i)
        radky.append(radekHlidky(zavod.Hlidky[i]));
    radky.append(QString());

    const QStringList nazvy = {QStringLiteral("bílý pohár"), QStringLiteral("červený pohár"),
                               QStringLiteral("štafeta - ženská"),
                               QStringLiteral("štafeta - mužská")};
    for (int c = 1; c <= PocetPoharu; ++c) {
        radky.append(nazvy[c - 1]);
        radky.append(QStringLiteral("oddíl;počet bodů"));
        for (const QStringList& oddil : podklady.pohary[c])
            radky.append(oddil.value(0).trimmed() + Oddelovac + oddil.value(c).trimmed());
        radky.append(QString());
    }

    radky.append(QStringLiteral("všechny poháry a štafety"));
    radky.append(QStringLiteral("oddíl;") + nazvy.join(Oddelovac));
    for (const QStringList& oddil : podklady.pohary[0])
        radky.append(oriznute(oddil.mid(0, PocetPoharu + 1)).join(Oddelovac));
    radky.append(QString());

    radky.append(QStringLiteral("body podle příznaku oddílu"));
    for (const QStringList& radek : podklady.priznak)
        radky.append(oriznute(radek).join(Oddelovac));
    radky.append(QString());
    return radky;
}
