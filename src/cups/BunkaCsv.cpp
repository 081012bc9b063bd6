/*
 * Formats cells and rows of semicolon-separated files: each cell gets its formula guard first and
 * its quoting second.
 */
#include "cups/BunkaCsv.h"

namespace {

bool zacinaVzorcem(const QString& text) {
    if (text.isEmpty())
        return false;
    switch (text.front().unicode()) {
    case '=':
    case '+':
    case '@':
    case '\t':
    case '\r':
        return true;
    default:
        return false;
    }
}

bool potrebujeUvozovky(const QString& text) {
    for (const QChar z : text)
        if (z == u';' || z == u'"' || z == u'\n' || z == u'\r')
            return true;
    return false;
}

} // namespace

QString bunkaCsv(const QString& text) {
    // The guard comes before quoting so that the added apostrophe lands inside the quotes: =a;b
    // becomes '=a;b, and then, because of its semicolon, the same text in double quotes.
    QString bunka = zacinaVzorcem(text) ? QLatin1Char('\'') + text : text;
    if (!potrebujeUvozovky(bunka))
        return bunka;
    bunka.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + bunka + QLatin1Char('"');
}

QString radekCsv(const QStringList& bunky) {
    QString radek;
    for (qsizetype i = 0; i < bunky.size(); ++i) {
        if (i > 0)
            radek += QLatin1Char(';');
        radek += bunkaCsv(bunky[i]);
    }
    return radek;
}
