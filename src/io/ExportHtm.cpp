/*
 * Builds the HTML results page as a list of lines. hlavicka writes the document head and race
 * information. pridatKategorie, pridatPohary and pridatPriznaky then append to the same list in
 * that order, and radkyVysledkuHtm closes the body. Every model text goes through t(), which trims
 * and escapes it. Formatted times, points and numbers are inserted as they come.
 */
#include "io/ExportHtm.h"

#include "io/PodkladyExportu.h"
#include "model/Cas.h"
#include "model/CisloText.h"

#include <QHash>
#include <algorithm>

namespace {

// A centred cell opening shared by every control and result cell of a patrol row.
const QString BunkaTabulky = QStringLiteral("<TD align=center><P class=Tabulka>");
const QString ZacatekRadkuHlidky =
    QStringLiteral("   <TR bgcolor=#E0E9FE><TD align=center><P class=Tabulka>");
// Table attributes shared by all tables. The caller appends the width value and the closing ">".
const QString RadekVlastnostiTabulky =
    QStringLiteral(" bgcolor=#000000 cellspacing=0 cellpadding=2 width=");

// Trims first, so surrounding spaces never reach the page. Escaping then keeps names from opening
// tags.
QString t(const QString& text) {
    return htmlText(text.trimmed());
}

// The race name appears both in the title and as the first heading. Empty lines are kept only to
// lay out the page text.
QStringList hlavicka(const InformaceOZavodu& info) {
    return {
        QStringLiteral("<HTML>"),
        QStringLiteral(" <HEAD>"),
        QStringLiteral(
            "  <meta http-equiv='Content-Type' content='text/html; charset=windows-1250'>"),
        QStringLiteral("  <TITLE>Výsledky - ") + t(info.NazevZavodu) + QStringLiteral("</TITLE>"),
        QString(),
        QStringLiteral("  <STYLE>"),
        QStringLiteral("   .Nadpis1          {font-family: Bookman Old Style; font-style: normal; "
                       "font-size: 20pt; font-weight: bold; }"),
        QStringLiteral("   .Nadpis2          {font-family: Bookman Old Style; font-style: normal; "
                       "font-size: 16pt; font-weight: bold; }"),
        QStringLiteral("   .Nadpis3          {font-family: Bookman Old Style; font-style: normal; "
                       "font-size: 16pt; font-weight: normal; }"),
        QStringLiteral(
            "   .Text             {font-family: Arial; font-style: normal; font-size: 11pt}"),
        QStringLiteral("   .HlavickaTabulky  {font-family: Arial; font-style: normal; font-size: "
                       "10pt; font-weight: bold; text-align: center}"),
        QStringLiteral("   .HlK              {font-family: Arial; font-style: normal; font-size: "
                       "8pt; font-weight: bold; text-align: center}"),
        QStringLiteral(
            "   .Tabulka          {font-family: Arial; font-style: normal; font-size: 10pt}"),
        QStringLiteral("  </STYLE>"),
        QStringLiteral(" </HEAD>"),
        QString(),
        QString(),
        QStringLiteral(" <BODY bgcolor=#FBFEFF leftmargin=20 topmargin=20>"),
        QString(),
        QStringLiteral("  <BR><BR>"),
        QStringLiteral("  <P class=Nadpis1 align=center>") + t(info.NazevZavodu),
        QStringLiteral("  <P class=Nadpis2 align=center>") + t(info.Datum),
        QStringLiteral("  <BR><BR><BR><BR>"),
        QStringLiteral("  <P class=Text><B>Pořadatel: </B>") + t(info.Poradatel),
        QStringLiteral("  <P class=Text><B>Místo konání: </B>") + t(info.MistoKonani),
        QStringLiteral("  <P class=Text><B>Ředitel závodu: </B>") + t(info.ReditelZavodu),
        QStringLiteral("  <P class=Text><B>Hlavní rozhodčí: </B>") + t(info.HlavniRozhodci),
        QStringLiteral("  <P class=Text><B>Stavitel tratí: </B>") + t(info.StavitelTrati),
        QStringLiteral("  <P class=Text><B>Počtářská komise: </B>") +
            t(info.PredsedaPoctarskeKomise),
        QStringLiteral("  <BR><BR><BR><BR><BR><BR><HR><BR><BR><BR><BR>"),
        QString(),
        QString(),
    };
}

// A full race writes some 500 of these; one growing text, no temporaries.
QString radekHlidky(const Hlidka& h) {
    const QString konec = QStringLiteral("</TD>");
    const QString dalsiBunka = QStringLiteral("</TD><TD nowrap><P class=Tabulka>");
    QString radek;
    radek.reserve(1200);
    radek += ZacatekRadkuHlidky;
    // A disqualified patrol shows "D" in the placing column, as in the CSV export.
    radek += h.Diskvalifikace ? QStringLiteral("D") : QString::number(h.Umisteni);
    radek += dalsiBunka;
    radek += t(h.Jmeno1) + QLatin1Char(' ') + t(h.Prijmeni1) + QStringLiteral(" (") + t(h.Rocnik1);
    // A patrol whose second club is the individual mark gets one competitor and one club. Any
    // other patrol lists both competitors and both clubs, split with <BR>.
    if (h.Oddil2.trimmed() == ZnackaJednotlivce) {
        radek += QLatin1Char(')') + dalsiBunka + t(h.Oddil1);
    } else {
        radek += QStringLiteral(") <BR> ") + t(h.Jmeno2) + QLatin1Char(' ') + t(h.Prijmeni2) +
                 QStringLiteral(" (") + t(h.Rocnik2);
        radek += QStringLiteral(")<BR>") + dalsiBunka + t(h.Oddil1) + QStringLiteral("<BR>") +
                 t(h.Oddil2);
    }
    radek += konec;
    // A disqualified row ends early. One cell spans the 18 columns that the header gives to the 12
    // stations and six result columns, so the table stays rectangular.
    if (h.Diskvalifikace) {
        radek += QStringLiteral("<TD colspan=18><P class=Tabulka>Diskvalifikace: ") +
                 t(h.DuvodDiskvalifikace) + QStringLiteral("</TD></TR>");
        return radek;
    }
    for (int k = 1; k <= PocetKontrol; ++k)
        radek += BunkaTabulky + t(h.VysledekKontroly[k]) + konec;
    radek += BunkaTabulky + casNaText(h.CasNaTrati) + konec;
    radek += BunkaTabulky + QString::number(h.TrestneMinuty) + konec;
    radek += BunkaTabulky + casNaText(h.ZdrznyCas) + konec;
    radek += BunkaTabulky + casNaText(h.KonecnyCas) + konec;
    radek += BunkaTabulky + bodyNaText(h.Body) + konec;
    // The class cell closes both the cell and the row.
    radek += QStringLiteral("<TD align=center nowrap><P class=Tabulka>") + t(h.Trida) +
             QStringLiteral("</TD></TR>");
    return radek;
}

void pridatKategorie(QStringList& radky, const Zavod& zavod) {
    // Patrols are filtered by comparing texts, so any final time formatted the same as 0 counts as
    // "no time" and the row is left out.
    const QString bezCasu = casNaText(0);
    // The patrols of each abbreviation, in their order, found in one pass.
    QHash<QString, QList<const Hlidka*>> podleZkratky;
    // Abbreviations are trimmed on both sides but compared case-sensitively. The list pointers
    // point into zavod.Hlidky and are used only within this call.
    for (int i = 1; i <= zavod.PocetHlidek; ++i)
        podleZkratky[zavod.Hlidky[i].ZkratkaKategorie.trimmed()].append(&zavod.Hlidky[i]);
    for (int k = 1; k <= zavod.PocetKategorii; ++k) {
        const Kategorie& kategorie = zavod.VekoveKategorie[k];
        const QList<const Hlidka*> hlidky =
            podleZkratky.value(kategorie.ZkratkaKategorie.trimmed());
        // A category with no patrols gets no heading. One whose patrols all lack a final time
        // still gets a table with only its header.
        if (hlidky.isEmpty())
            continue;
        radky.append(QStringLiteral("  <P class=Nadpis3>") + t(kategorie.NazevKategorie));
        radky.append(QStringLiteral("  <TABLE border=1 bordercolor=#000000") +
                     RadekVlastnostiTabulky + QStringLiteral("100%>"));
        // The first header row uses rowspan=2 for the single columns and colspan=12 for the
        // stations. The next row fills those station cells with the control abbreviations.
        radky.append(QStringLiteral(
            "   <TR bgcolor=#A5ADC6><TD rowspan=2><P class=HlavickaTabulky>um.</TD><TD "
            "rowspan=2><P class=HlavickaTabulky>závodníci</TD><TD rowspan=2><P "
            "class=HlavickaTabulky>oddíl</TD><TD colspan=12><P "
            "class=HlavickaTabulky>stanoviště</TD><TD rowspan=2 nowrap><P "
            "class=HlavickaTabulky>na trati</TD><TD rowspan=2><P "
            "class=HlavickaTabulky>TM</TD><TD rowspan=2><P class=HlavickaTabulky>zdržení</TD><TD "
            "rowspan=2><P class=HlavickaTabulky>konečný</TD><TD rowspan=2><P "
            "class=HlavickaTabulky>body</TD><TD rowspan=2><P class=HlavickaTabulky>VT</TD></TR>"));
        QString kontroly = QStringLiteral("   <TR bgcolor=#A5ADC6>");
        for (int d = 1; d <= PocetKontrol; ++d)
            kontroly += QStringLiteral("<TD width=20><P class=HlK>") +
                        t(zavod.Discipliny[d].ZkratkaKontroly) + QStringLiteral("</TD>");
        radky.append(kontroly + QStringLiteral("</TR>"));
        for (const Hlidka* h : hlidky)
            if (casNaText(h->KonecnyCas) != bezCasu)
                radky.append(radekHlidky(*h));
        radky.append(QStringLiteral("  </TABLE><BR><BR>"));
        radky.append(QString());
    }
}

// The cup and combined tables share these parts; only the last header cell and the number of value
// cells differ.
const QString ZahlaviPoharu = QStringLiteral(
    "   <TR bgcolor=#A5ADC6><TD  align=center><P class=HlavickaTabulky>oddíl</TD><TD "
    "align=center nowrap><P class=HlavickaTabulky>");
const QString ZacatekRadkuOddilu =
    QStringLiteral("   <TR bgcolor=#E0E9FE><TD nowrap><P class=Tabulka>");
const QString DalsiBunkaOddilu = QStringLiteral("</TD><TD align=center><P class=Tabulka>");
const QString KonecTabulky = QStringLiteral("  </TABLE><BR><BR>");

void pridatPohary(QStringList& radky, const PodkladyExportu& podklady) {
    const QStringList nadpisy = {QStringLiteral("Bílý pohár"), QStringLiteral("Červený pohár"),
                                 QStringLiteral("Štafeta - ženská"),
                                 QStringLiteral("Štafeta - mužská")};
    // Cup c shows column c of each club row from pohary[c], the same layout the CSV export reads.
    for (int c = 1; c <= PocetPoharu; ++c) {
        radky.append(QStringLiteral("  <P class=Nadpis3>") + nadpisy[c - 1]);
        // The white cup's table has always been written with one blank less.
        radky.append(QStringLiteral("  <TABLE border=1 bordercolor=#000000") +
                     (c == 1 ? QString() : QStringLiteral(" ")) + RadekVlastnostiTabulky +
                     QStringLiteral("40%>"));
        radky.append(ZahlaviPoharu + QStringLiteral("počet bodů</TD></TR>"));
        for (const QStringList& oddil : podklady.pohary[c])
            radky.append(ZacatekRadkuOddilu + t(oddil.value(0)) + DalsiBunkaOddilu +
                         t(oddil.value(c)) + QStringLiteral("</TD></TR>"));
        radky.append(KonecTabulky);
        radky.append(QString());
    }

    radky.append(QStringLiteral("  <P class=Nadpis3>Všechny poháry a štafety"));
    radky.append(QStringLiteral("  <TABLE border=1 bordercolor=#000000 ") + RadekVlastnostiTabulky +
                 QStringLiteral("60%>"));
    // The header names four cups, while the row loop writes PocetPoharu values per club.
    radky.append(
        ZahlaviPoharu +
        QStringLiteral("bílý pohár</TD><TD align=center nowrap><P class=HlavickaTabulky>červený "
                       "pohár</TD><TD align=center nowrap><P class=HlavickaTabulky>štafeta - "
                       "ženská</TD><TD align=center nowrap><P class=HlavickaTabulky>štafeta - "
                       "mužská</TD></TR>"));
    // pohary[0] holds the combined ranking: club name in column 0, then one value per cup.
    for (const QStringList& oddil : podklady.pohary[0]) {
        QString radek = ZacatekRadkuOddilu + t(oddil.value(0));
        for (int c = 1; c <= PocetPoharu; ++c)
            radek += DalsiBunkaOddilu + t(oddil.value(c));
        radky.append(radek + QStringLiteral("</TD></TR>"));
    }
    radky.append(KonecTabulky);
    radky.append(QString());
}

// Row 0 of priznak is styled as the header. In the other rows the first column is left-aligned and
// the rest centred. Each cell goes on its own line, and an empty list gives a table with no rows.
void pridatPriznaky(QStringList& radky, const QList<QStringList>& priznak) {
    radky.append(QStringLiteral("  <P class=Nadpis3>Body podle příznaku oddílu"));
    radky.append(QStringLiteral("  <TABLE border=1 bordercolor=#000000 ") + RadekVlastnostiTabulky +
                 QStringLiteral("60%>"));
    for (qsizetype r = 0; r < priznak.size(); ++r) {
        const bool zahlavi = r == 0;
        radky.append(zahlavi ? QStringLiteral("<TR bgcolor=#A5ADC6>")
                             : QStringLiteral("<TR bgcolor=#E0E9FE>"));
        for (qsizetype s = 0; s < priznak[r].size(); ++s) {
            const QString otevreni =
                zahlavi  ? QStringLiteral("<TD  align=center><P class=HlavickaTabulky>")
                : s == 0 ? QStringLiteral("<TD  align=left><P class=Tabulka>")
                         : QStringLiteral("<TD  align=center><P class=Tabulka>");
            radky.append(otevreni + t(priznak[r][s]) + QStringLiteral("</TD>"));
        }
        radky.append(QStringLiteral("</TR>"));
    }
    radky.append(KonecTabulky);
    radky.append(QString());
}

} // namespace

// Returns the input itself when none of the four characters occurs. Otherwise it builds a copy, so
// that "A&B" becomes "A&amp;B".
QString htmlText(const QString& text) {
    // Most texts hold nothing to escape and are shared as they are.
    const auto zvlastni = [](QChar z) { return z == u'&' || z == u'<' || z == u'>' || z == u'"'; };
    if (std::none_of(text.begin(), text.end(), zvlastni))
        return text;
    QString vysledek;
    // The input size is only a lower bound, since each escape makes the text longer.
    vysledek.reserve(text.size());
    for (const QChar znak : text) {
        switch (znak.unicode()) {
        case '&':
            vysledek += QStringLiteral("&amp;");
            break;
        case '<':
            vysledek += QStringLiteral("&lt;");
            break;
        case '>':
            vysledek += QStringLiteral("&gt;");
            break;
        case '"':
            vysledek += QStringLiteral("&quot;");
            break;
        default:
            vysledek += znak;
        }
    }
    return vysledek;
}

// podklady.zavod must not be null. The sections are appended in page order, and the separator
// lines sit between the category tables and the cup tables.
QStringList radkyVysledkuHtm(const PodkladyExportu& podklady) {
    const Zavod& zavod = *podklady.zavod;
    QStringList radky = hlavicka(zavod.Informace);
    pridatKategorie(radky, zavod);
    radky.append(QString());
    radky.append(QStringLiteral("  <BR><HR><BR><BR><BR>"));
    radky.append(QString());
    radky.append(QString());
    pridatPohary(radky, podklady);
    pridatPriznaky(radky, podklady.priznak);
    radky.append(QStringLiteral(" </BODY>"));
    radky.append(QStringLiteral("</HTML>"));
    return radky;
}
