/*
 * Checks the results-file reader against its rules: the lines it returns must come in file order,
 * and each accepted line must fit the frame's field widths. The accepted lines are then written
 * back as semicolon-separated text under a header line and read again. The second read must give
 * the same lines, one for one, with none refused and none extra.
 */
#include "VstupyFuzzeru.h"

#include "io/SouborVysledku.h"
#include "results/PoleVysledku.h"

#include <QBuffer>
#include <algorithm>

namespace {

// The bytes are taken by value, so the buffer reads its own copy.
QList<RadekVysledku> precist(QByteArray bajty) {
    QBuffer vstup(&bajty);
    vstup.open(QIODevice::ReadOnly);
    return precistSouborVysledku(vstup);
}

// An empty text passes, since all_of holds on no characters; casVPolich tests for emptiness
// separately.
bool cislice(const QString& text, int nejvice) {
    return text.size() <= nejvice &&
           std::all_of(text.begin(), text.end(), [](QChar z) { return z.isDigit(); });
}

bool casVPolich(const PoleCasu& cas) {
    const int hodiny = nejviceZnakuPoleVysledku(DruhPoleVysledku::Hodiny);
    const int minuty = nejviceZnakuPoleVysledku(DruhPoleVysledku::MinutyNeboSekundy);
    return !cas.hodiny.isEmpty() && !cas.minuty.isEmpty() && !cas.sekundy.isEmpty() &&
           cislice(cas.hodiny, hodiny) && cislice(cas.minuty, minuty) &&
           cislice(cas.sekundy, minuty);
}

QString porusenePravidlo(const RadekVysledku& r) {
    // Refused lines carry only their reason, so no field rule applies to them.
    if (!r.chyba.isEmpty())
        return {};
    if (r.startovniCislo < 0)
        return QStringLiteral("a start number below zero");
    if ((r.start && !casVPolich(*r.start)) || !casVPolich(r.cil))
        return QStringLiteral("a time whose boxes the frame could not hold");
    const int trestne = nejviceZnakuPoleVysledku(DruhPoleVysledku::TrestneMinuty);
    const int zdrzeni = nejviceZnakuPoleVysledku(DruhPoleVysledku::Zdrzeni);
    for (int k = 1; k <= PocetKontrol; ++k) {
        const QString& v = r.vysledky[k];
        // A result is D, ok, --, or penalty minutes no wider than their box; an empty result
        // passes as digits.
        if (v != QStringLiteral("D") && v != QStringLiteral("ok") && v != QStringLiteral("--") &&
            !cislice(v, trestne))
            return QStringLiteral("a control result that is no result");
        if (!cislice(r.zdrzeni[k], zdrzeni))
            return QStringLiteral("a holding that is no number of seconds");
    }
    if (r.duvod.size() > VysledekHlidky::NejdelsiDuvod || r.duvod != r.duvod.trimmed())
        return QStringLiteral("a reason longer than the input box takes, or untrimmed");
    return {};
}

QString cas(const PoleCasu& c) {
    return c.hodiny + QLatin1Char(':') + c.minuty + QLatin1Char(':') + c.sekundy;
}

// An accepted line as a spreadsheet writes it (every field, the reason quoted).
QString napsat(const RadekVysledku& r) {
    QStringList pole{QString::number(r.startovniCislo), r.start ? cas(*r.start) : QString(),
                     cas(r.cil)};
    for (int k = 1; k <= PocetKontrol; ++k)
        pole.append(r.vysledky[k]);
    for (int k = 1; k <= PocetKontrol; ++k)
        pole.append(r.zdrzeni[k]);
    pole.append(r.dodatecnaDiskvalifikace ? QStringLiteral("ano") : QString());
    QString duvod = r.duvod;
    // Quotes in the reason are doubled, so a"b becomes "a""b" inside the field.
    duvod.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    pole.append(QLatin1Char('"') + duvod + QLatin1Char('"'));
    return pole.join(QLatin1Char(';'));
}

// Compares every parsed field but not the line number or the refusal reason; line numbers shift
// once refused lines are left out.
bool stejne(const RadekVysledku& a, const RadekVysledku& b) {
    return a.startovniCislo == b.startovniCislo && a.start == b.start && a.cil == b.cil &&
           a.vysledky == b.vysledky && a.zdrzeni == b.zdrzeni &&
           a.dodatecnaDiskvalifikace == b.dodatecnaDiskvalifikace && a.duvod == b.duvod;
}

} // namespace

// Every line after the header comes back once, in file order, either refused
// with a reason or with fields the frame's boxes can hold; the accepted lines,
// written as a spreadsheet writes them, read back the same.
QString fuzzSouborVysledku(const uint8_t* data, size_t velikost) {
    const QByteArray bajty(reinterpret_cast<const char*>(data), static_cast<qsizetype>(velikost));
    const QList<RadekVysledku> radky = precist(bajty);
    QStringList prijate;
    // Starting at 1 makes any returned line numbered 1, the header's place, fail the order check.
    int predchozi = 1;
    for (const RadekVysledku& r : radky) {
        if (r.cisloRadku <= predchozi)
            return QStringLiteral("lines out of file order, or the header read as a line");
        predchozi = r.cisloRadku;
        if (const QString chyba = porusenePravidlo(r); !chyba.isEmpty())
            return chyba;
        if (r.chyba.isEmpty())
            prijate.append(napsat(r));
    }
    if (prijate.isEmpty())
        return {};
    const QList<RadekVysledku> znovu =
        precist((QStringLiteral("záhlaví\r\n") + prijate.join(QStringLiteral("\r\n"))).toUtf8());
    qsizetype i = 0;
    for (const RadekVysledku& r : radky) {
        if (!r.chyba.isEmpty())
            continue;
        // Refused originals are skipped, so the i-th accepted original must match the i-th line
        // read back.
        if (i >= znovu.size() || !znovu[i].chyba.isEmpty() || !stejne(znovu[i], r))
            return QStringLiteral("an accepted line written back reads differently");
        ++i;
    }
    // Every line read back must have matched an accepted original.
    return i == znovu.size() ? QString() : QStringLiteral("lines written back read as more lines");
}
