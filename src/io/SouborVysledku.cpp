/*
 * Turns the lines of a results file into checked result lines. precistSouborVysledku reads the
 * text's lines, joins them into semicolon records through zaznamyCsv, skips the header record and
 * blank records, and hands each other record to rozebratRadekVysledku. That function trims the
 * fields, pads them to PoliRadkuVysledku and checks them in file order. It stops at the first
 * field of a wrong form and returns the line with `chyba` set, keeping the fields it read before.
 * Only the form of each field is checked, with box widths taken from nejviceZnakuPoleVysledku.
 */
#include "io/SouborVysledku.h"

#include "io/RadkyTextu.h"
#include "io/ZaznamyCsv.h"
#include "results/PoleVysledku.h"

#include <algorithm>

namespace {

// True for ASCII digits only, so other digit characters are refused; an empty text also gives
// true, which is why callers test emptiness first.
bool jenCislice(const QString& text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar z) { return z >= QLatin1Char('0') && z <= QLatin1Char('9'); });
}

// A number as the frame's box of this kind takes it: digits only, no more
// than the box holds.
bool vejdeSeDoPole(const QString& text, DruhPoleVysledku druh) {
    return !text.isEmpty() && jenCislice(text) && text.size() <= nejviceZnakuPoleVysledku(druh);
}

// "H:MM:SS" into the frame's three boxes; nullopt when the text is no such time.
std::optional<PoleCasu> casDoPoli(const QString& text) {
    // The split keeps empty parts, so "1::05" gives three parts and the empty middle one fails
    // vejdeSeDoPole, while "1:02:03:04" fails on its four parts. Only the digits and their count
    // are checked, not their values.
    const QStringList casti = text.split(QLatin1Char(':'));
    if (casti.size() != 3 || !vejdeSeDoPole(casti[0], DruhPoleVysledku::Hodiny) ||
        !vejdeSeDoPole(casti[1], DruhPoleVysledku::MinutyNeboSekundy) ||
        !vejdeSeDoPole(casti[2], DruhPoleVysledku::MinutyNeboSekundy))
        return std::nullopt;
    // The parts stay texts, as the frame's boxes hold them, so "1:05:30" keeps "05" with its
    // leading zero.
    PoleCasu cas;
    cas.hodiny = casti[0];
    cas.minuty = casti[1];
    cas.sekundy = casti[2];
    return cas;
}

// A control's result is accepted when it is empty, "D", "ok", "--", or digits that fit the
// penalty-minutes box.
bool jeVysledekKontroly(const QString& text) {
    return text.isEmpty() || text == QStringLiteral("D") || text == QStringLiteral("ok") ||
           text == QStringLiteral("--") || vejdeSeDoPole(text, DruhPoleVysledku::TrestneMinuty);
}

// Takes the line by value, so the caller's partly filled line comes back with the reason attached.
RadekVysledku odmitnuty(RadekVysledku radek, const QString& chyba) {
    radek.chyba = chyba;
    return radek;
}

// Unlike jePrazdnyRadekTabulky, this also counts a one-field record (an empty line) as empty; a
// record with unclosed quotes is never empty, so its error is still reported.
bool jePrazdny(const ZaznamCsv& zaznam) {
    return !zaznam.chybneUvozovky &&
           std::all_of(zaznam.pole.begin(), zaznam.pole.end(),
                       [](const QString& p) { return p.trimmed().isEmpty(); });
}

} // namespace

RadekVysledku rozebratRadekVysledku(int cisloRadku, const QStringList& surova) {
    RadekVysledku radek;
    radek.cisloRadku = cisloRadku;
    // Too many fields are refused before anything is read; too few are padded below, so a
    // spreadsheet that drops trailing empty cells still gives a full line.
    if (surova.size() > PoliRadkuVysledku)
        return odmitnuty(radek, QStringLiteral("řádek má %1 polí, řádek výsledků jich má %2.")
                                    .arg(surova.size())
                                    .arg(PoliRadkuVysledku));
    QStringList pole;
    for (const QString& p : surova)
        pole.append(p.trimmed());
    while (pole.size() < PoliRadkuVysledku)
        pole.append(QString());

    const QString& cislo = pole[0];
    if (cislo.isEmpty())
        return odmitnuty(radek, QStringLiteral("chybí startovní číslo."));
    // Nine digits and more are no start number, and would not fit an int.
    if (!jenCislice(cislo) || cislo.size() > 9)
        return odmitnuty(radek, QStringLiteral("startovní číslo „%1“ není číslo.").arg(cislo));
    // Cannot fail: at most nine digits always fit an int; "007" gives 7.
    radek.startovniCislo = cislo.toInt();

    // An empty start leaves `start` unset.
    if (!pole[1].isEmpty()) {
        radek.start = casDoPoli(pole[1]);
        if (!radek.start)
            return odmitnuty(
                radek,
                QStringLiteral("startovní čas „%1“ není čas ve tvaru H:MM:SS.").arg(pole[1]));
    }
    if (pole[2].isEmpty())
        return odmitnuty(radek, QStringLiteral("chybí cílový čas."));
    const auto cil = casDoPoli(pole[2]);
    if (!cil)
        return odmitnuty(radek,
                         QStringLiteral("cílový čas „%1“ není čas ve tvaru H:MM:SS.").arg(pole[2]));
    radek.cil = *cil;

    // Fields by index: K1..K12 results at 3..14 (2 + k), holdings at 15..26 (14 + k), then the
    // additional disqualification at 27 and the reason at 28; `vysledky` and `zdrzeni` are indexed
    // by the control number from 1.
    for (int k = 1; k <= PocetKontrol; ++k) {
        const QString& vysledek = pole[2 + k];
        if (!jeVysledekKontroly(vysledek))
            return odmitnuty(radek,
                             QStringLiteral("výsledek na K%1 „%2“ není počet trestných "
                                            "minut (nejvýš %3 číslice), D ani prázdné pole.")
                                 .arg(k)
                                 .arg(vysledek)
                                 .arg(nejviceZnakuPoleVysledku(DruhPoleVysledku::TrestneMinuty)));
        radek.vysledky[k] = vysledek;
        const QString& zdrzeni = pole[14 + k];
        if (!zdrzeni.isEmpty() && !vejdeSeDoPole(zdrzeni, DruhPoleVysledku::Zdrzeni))
            return odmitnuty(radek, QStringLiteral("zdržení na K%1 „%2“ není počet sekund "
                                                   "(nejvýš %3 číslice).")
                                        .arg(k)
                                        .arg(zdrzeni)
                                        .arg(nejviceZnakuPoleVysledku(DruhPoleVysledku::Zdrzeni)));
        radek.zdrzeni[k] = zdrzeni;
    }

    const QString& dodatecna = pole[27];
    // Only "ano" exactly, in lower case, means yes.
    if (!dodatecna.isEmpty() && dodatecna != QStringLiteral("ano"))
        return odmitnuty(radek, QStringLiteral("dodatečná diskvalifikace je „ano“, nebo prázdné "
                                               "pole (ne „%1“).")
                                    .arg(dodatecna));
    radek.dodatecnaDiskvalifikace = !dodatecna.isEmpty();

    radek.duvod = pole[28];
    // The length is counted in QString units.
    if (radek.duvod.size() > VysledekHlidky::NejdelsiDuvod)
        return odmitnuty(radek, QStringLiteral("důvod diskvalifikace má %1 znaků, nejvýš %2.")
                                    .arg(radek.duvod.size())
                                    .arg(VysledekHlidky::NejdelsiDuvod));
    return radek;
}

QList<RadekVysledku> precistSouborVysledku(QIODevice& vstup) {
    const RadkyTextu text = nacistRadkyTextu(vstup);
    const QList<ZaznamCsv> zaznamy = zaznamyCsv(text.radky);
    QList<RadekVysledku> radky;
    // Starts at 1: record 0 is the header.
    for (qsizetype i = 1; i < zaznamy.size(); ++i) {
        const ZaznamCsv& zaznam = zaznamy[i];
        if (jePrazdny(zaznam))
            continue;
        // The fields of an unclosed quote are incomplete, so the record is reported, not parsed,
        // under the line it begins on.
        if (zaznam.chybneUvozovky) {
            RadekVysledku radek;
            radek.cisloRadku = zaznam.cisloRadku;
            radek.chyba = QStringLiteral("uvozovky v řádku nejsou uzavřené.");
            radky.append(radek);
            continue;
        }
        radky.append(rozebratRadekVysledku(zaznam.cisloRadku, zaznam.pole));
    }
    return radky;
}
