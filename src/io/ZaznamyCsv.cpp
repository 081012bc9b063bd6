/*
 * Splits the lines of a semicolon-separated text into records in one pass, walking an index
 * through the current line. A quoted field can run on into the following lines; the next record
 * then starts on the line after the one where this record ended, so no two records share a line.
 */
#include "io/ZaznamyCsv.h"

#include <algorithm>

namespace {

const QChar Oddelovac = QLatin1Char(';');
const QChar Uvozovka = QLatin1Char('"');

// Only space and tab count as blanks after a closing quote.
bool jeMezera(QChar z) {
    return z == QLatin1Char(' ') || z == QLatin1Char('\t');
}

} // namespace

// At least two fields means at least one separator.
bool ZaznamCsv::jePrazdnyRadekTabulky() const {
    return !chybneUvozovky && pole.size() >= 2 &&
           std::all_of(pole.begin(), pole.end(),
                       [](const QString& p) { return p.trimmed().isEmpty(); });
}

QList<ZaznamCsv> zaznamyCsv(const QStringList& radky) {
    QList<ZaznamCsv> zaznamy;
    qsizetype r = 0;
    while (r < radky.size()) {
        ZaznamCsv zaznam;
        zaznam.cisloRadku = static_cast<int>(r + 1);
        QString pole;
        bool vUvozovkach = false;
        bool uzavreno = false; // the field was quoted and its quote has closed
        const QString* radek = &radky[r];
        qsizetype p = 0;
        for (;;) {
            if (vUvozovkach) {
                // At a line's end inside quotes, the next line continues the field after one
                // blank; on the last line, the record is marked and keeps the text read.
                if (p == radek->size()) {
                    if (r + 1 == radky.size()) {
                        zaznam.chybneUvozovky = true;
                        zaznam.pole.append(pole);
                        break;
                    }
                    radek = &radky[++r];
                    p = 0;
                    pole += QLatin1Char(' ');
                    continue;
                }
                const QChar z = (*radek)[p++];
                if (z != Uvozovka) {
                    pole += z;
                } else if (p < radek->size() && (*radek)[p] == Uvozovka) {
                    pole += Uvozovka;
                    ++p;
                } else {
                    vUvozovkach = false;
                    uzavreno = true;
                }
                continue;
            }
            if (p == radek->size()) {
                zaznam.pole.append(pole);
                break;
            }
            const QChar z = (*radek)[p++];
            if (z == Oddelovac) {
                zaznam.pole.append(pole);
                pole.clear();
                uzavreno = false;
            } else if (uzavreno) {
                if (!jeMezera(z))
                    zaznam.chybneUvozovky = true;
            } else if (z == Uvozovka && pole.trimmed().isEmpty()) {
                vUvozovkach = true;
                pole.clear();
            } else {
                pole += z;
            }
        }
        zaznamy.append(zaznam);
        ++r;
    }
    return zaznamy;
}
