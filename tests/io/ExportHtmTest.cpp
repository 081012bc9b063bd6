/*
 * Checks the results page built by radkyVysledkuHtm, and the htmlText escaping it relies on. The
 * small race from malyZavodExportu must produce an exact expected page, line by line. An empty
 * race must give a page with no category section and with cup tables that have only a header row.
 * htmlText must escape <, >, quotes and &, and leave the apostrophe alone.
 */
#include "io/ExportHtm.h"

#include "common/VypisQString.h"
#include "io/MalyZavodExportu.h"

#include <gtest/gtest.h>

namespace {

// Several rules can be read off this page. A disqualified patrol gets one cell spanning 18
// columns, which covers 12 station columns and the 6 columns after them. A two-member patrol joins
// its names with " <BR> " and its clubs with "<BR>". A category with no listed patrol, such as
// Dospělí, still gets a header-only table. Patrols that the CSV export lists with placing 0 do not
// appear. Cup tables are 40% wide, and the summary and flag tables 60%. Text from the data is
// escaped, including the race name in the title.
const char* const OcekavanaStranka = R"(<HTML>
 <HEAD>
  <meta http-equiv='Content-Type' content='text/html; charset=windows-1250'>
  <TITLE>Výsledky - Memoriál &quot;Tom &amp; Jerry&quot;</TITLE>

  <STYLE>
   .Nadpis1          {font-family: Bookman Old Style; font-style: normal; font-size: 20pt; font-weight: bold; }
   .Nadpis2          {font-family: Bookman Old Style; font-style: normal; font-size: 16pt; font-weight: bold; }
   .Nadpis3          {font-family: Bookman Old Style; font-style: normal; font-size: 16pt; font-weight: normal; }
   .Text             {font-family: Arial; font-style: normal; font-size: 11pt}
   .HlavickaTabulky  {font-family: Arial; font-style: normal; font-size: 10pt; font-weight: bold; text-align: center}
   .HlK              {font-family: Arial; font-style: normal; font-size: 8pt; font-weight: bold; text-align: center}
   .Tabulka          {font-family: Arial; font-style: normal; font-size: 10pt}
  </STYLE>
 </HEAD>


 <BODY bgcolor=#FBFEFF leftmargin=20 topmargin=20>

  <BR><BR>
  <P class=Nadpis1 align=center>Memoriál &quot;Tom &amp; Jerry&quot;
  <P class=Nadpis2 align=center>1. 5. 2027
  <BR><BR><BR><BR>
  <P class=Text><B>Pořadatel: </B>TJ Pořadatel
  <P class=Text><B>Místo konání: </B>Brno
  <P class=Text><B>Ředitel závodu: </B>Ivo Ředitel
  <P class=Text><B>Hlavní rozhodčí: </B>Eva Rozhodčí
  <P class=Text><B>Stavitel tratí: </B>
  <P class=Text><B>Počtářská komise: </B>Jan Počtář
  <BR><BR><BR><BR><BR><BR><HR><BR><BR><BR><BR>


  <P class=Nadpis3>Mladší žáci
  <TABLE border=1 bordercolor=#000000 bgcolor=#000000 cellspacing=0 cellpadding=2 width=100%>
   <TR bgcolor=#A5ADC6><TD rowspan=2><P class=HlavickaTabulky>um.</TD><TD rowspan=2><P class=HlavickaTabulky>závodníci</TD><TD rowspan=2><P class=HlavickaTabulky>oddíl</TD><TD colspan=12><P class=HlavickaTabulky>stanoviště</TD><TD rowspan=2 nowrap><P class=HlavickaTabulky>na trati</TD><TD rowspan=2><P class=HlavickaTabulky>TM</TD><TD rowspan=2><P class=HlavickaTabulky>zdržení</TD><TD rowspan=2><P class=HlavickaTabulky>konečný</TD><TD rowspan=2><P class=HlavickaTabulky>body</TD><TD rowspan=2><P class=HlavickaTabulky>VT</TD></TR>
   <TR bgcolor=#A5ADC6><TD width=20><P class=HlK>V</TD><TD width=20><P class=HlK>S</TD><TD width=20><P class=HlK>&lt;A&gt;</TD><TD width=20><P class=HlK>K4</TD><TD width=20><P class=HlK>K5</TD><TD width=20><P class=HlK>K6</TD><TD width=20><P class=HlK>K7</TD><TD width=20><P class=HlK>K8</TD><TD width=20><P class=HlK>K9</TD><TD width=20><P class=HlK>K10</TD><TD width=20><P class=HlK>K11</TD><TD width=20><P class=HlK></TD></TR>
   <TR bgcolor=#E0E9FE><TD align=center><P class=Tabulka>1</TD><TD nowrap><P class=Tabulka>Jan Novák (12)</TD><TD nowrap><P class=Tabulka>TJ Sever</TD><TD align=center><P class=Tabulka>0</TD><TD align=center><P class=Tabulka>ok</TD><TD align=center><P class=Tabulka>2</TD><TD align=center><P class=Tabulka>3</TD><TD align=center><P class=Tabulka>4</TD><TD align=center><P class=Tabulka>5</TD><TD align=center><P class=Tabulka>6</TD><TD align=center><P class=Tabulka>7</TD><TD align=center><P class=Tabulka>8</TD><TD align=center><P class=Tabulka>9</TD><TD align=center><P class=Tabulka>--</TD><TD align=center><P class=Tabulka></TD><TD align=center><P class=Tabulka>1:02:03</TD><TD align=center><P class=Tabulka>12</TD><TD align=center><P class=Tabulka>0:01:30</TD><TD align=center><P class=Tabulka>1:12:33</TD><TD align=center><P class=Tabulka>100</TD><TD align=center nowrap><P class=Tabulka>I. VT</TD></TR>
   <TR bgcolor=#E0E9FE><TD align=center><P class=Tabulka>D</TD><TD nowrap><P class=Tabulka>Jan Malý (12)</TD><TD nowrap><P class=Tabulka>TJ Sever</TD><TD colspan=18><P class=Tabulka>Diskvalifikace: Nesplnil &lt;lávku&gt;</TD></TR>
   <TR bgcolor=#E0E9FE><TD align=center><P class=Tabulka>2</TD><TD nowrap><P class=Tabulka>Jan Dvořák (12) <BR> Eva Černá (13)<BR></TD><TD nowrap><P class=Tabulka>TJ Sever<BR>TJ Jih &amp; spol.</TD><TD align=center><P class=Tabulka>3</TD><TD align=center><P class=Tabulka>D</TD><TD align=center><P class=Tabulka></TD><TD align=center><P class=Tabulka></TD><TD align=center><P class=Tabulka></TD><TD align=center><P class=Tabulka></TD><TD align=center><P class=Tabulka></TD><TD align=center><P class=Tabulka></TD><TD align=center><P class=Tabulka></TD><TD align=center><P class=Tabulka></TD><TD align=center><P class=Tabulka></TD><TD align=center><P class=Tabulka></TD><TD align=center><P class=Tabulka>10:00:00</TD><TD align=center><P class=Tabulka>0</TD><TD align=center><P class=Tabulka>0:00:00</TD><TD align=center><P class=Tabulka>10:00:00</TD><TD align=center><P class=Tabulka>87,3</TD><TD align=center nowrap><P class=Tabulka>II. VT</TD></TR>
   <TR bgcolor=#E0E9FE><TD align=center><P class=Tabulka>D</TD><TD nowrap><P class=Tabulka>Jan Horák (12) <BR> Eva Horáková (13)<BR></TD><TD nowrap><P class=Tabulka>TJ Jih<BR>TJ Jih</TD><TD colspan=18><P class=Tabulka>Diskvalifikace: Ztráta průkazu</TD></TR>
  </TABLE><BR><BR>

  <P class=Nadpis3>Dospělí
  <TABLE border=1 bordercolor=#000000 bgcolor=#000000 cellspacing=0 cellpadding=2 width=100%>
   <TR bgcolor=#A5ADC6><TD rowspan=2><P class=HlavickaTabulky>um.</TD><TD rowspan=2><P class=HlavickaTabulky>závodníci</TD><TD rowspan=2><P class=HlavickaTabulky>oddíl</TD><TD colspan=12><P class=HlavickaTabulky>stanoviště</TD><TD rowspan=2 nowrap><P class=HlavickaTabulky>na trati</TD><TD rowspan=2><P class=HlavickaTabulky>TM</TD><TD rowspan=2><P class=HlavickaTabulky>zdržení</TD><TD rowspan=2><P class=HlavickaTabulky>konečný</TD><TD rowspan=2><P class=HlavickaTabulky>body</TD><TD rowspan=2><P class=HlavickaTabulky>VT</TD></TR>
   <TR bgcolor=#A5ADC6><TD width=20><P class=HlK>V</TD><TD width=20><P class=HlK>S</TD><TD width=20><P class=HlK>&lt;A&gt;</TD><TD width=20><P class=HlK>K4</TD><TD width=20><P class=HlK>K5</TD><TD width=20><P class=HlK>K6</TD><TD width=20><P class=HlK>K7</TD><TD width=20><P class=HlK>K8</TD><TD width=20><P class=HlK>K9</TD><TD width=20><P class=HlK>K10</TD><TD width=20><P class=HlK>K11</TD><TD width=20><P class=HlK></TD></TR>
  </TABLE><BR><BR>


  <BR><HR><BR><BR><BR>


  <P class=Nadpis3>Bílý pohár
  <TABLE border=1 bordercolor=#000000 bgcolor=#000000 cellspacing=0 cellpadding=2 width=40%>
   <TR bgcolor=#A5ADC6><TD  align=center><P class=HlavickaTabulky>oddíl</TD><TD align=center nowrap><P class=HlavickaTabulky>počet bodů</TD></TR>
   <TR bgcolor=#E0E9FE><TD nowrap><P class=Tabulka>TJ Sever</TD><TD align=center><P class=Tabulka>143,7</TD></TR>
   <TR bgcolor=#E0E9FE><TD nowrap><P class=Tabulka>TJ Jih &amp; spol.</TD><TD align=center><P class=Tabulka>43,7</TD></TR>
  </TABLE><BR><BR>

  <P class=Nadpis3>Červený pohár
  <TABLE border=1 bordercolor=#000000  bgcolor=#000000 cellspacing=0 cellpadding=2 width=40%>
   <TR bgcolor=#A5ADC6><TD  align=center><P class=HlavickaTabulky>oddíl</TD><TD align=center nowrap><P class=HlavickaTabulky>počet bodů</TD></TR>
   <TR bgcolor=#E0E9FE><TD nowrap><P class=Tabulka>TJ Jih &amp; spol.</TD><TD align=center><P class=Tabulka>0</TD></TR>
   <TR bgcolor=#E0E9FE><TD nowrap><P class=Tabulka>TJ Sever</TD><TD align=center><P class=Tabulka>0</TD></TR>
  </TABLE><BR><BR>

  <P class=Nadpis3>Štafeta - ženská
  <TABLE border=1 bordercolor=#000000  bgcolor=#000000 cellspacing=0 cellpadding=2 width=40%>
   <TR bgcolor=#A5ADC6><TD  align=center><P class=HlavickaTabulky>oddíl</TD><TD align=center nowrap><P class=HlavickaTabulky>počet bodů</TD></TR>
   <TR bgcolor=#E0E9FE><TD nowrap><P class=Tabulka>TJ Sever</TD><TD align=center><P class=Tabulka>2</TD></TR>
  </TABLE><BR><BR>

  <P class=Nadpis3>Štafeta - mužská
  <TABLE border=1 bordercolor=#000000  bgcolor=#000000 cellspacing=0 cellpadding=2 width=40%>
   <TR bgcolor=#A5ADC6><TD  align=center><P class=HlavickaTabulky>oddíl</TD><TD align=center nowrap><P class=HlavickaTabulky>počet bodů</TD></TR>
  </TABLE><BR><BR>

  <P class=Nadpis3>Všechny poháry a štafety
  <TABLE border=1 bordercolor=#000000  bgcolor=#000000 cellspacing=0 cellpadding=2 width=60%>
   <TR bgcolor=#A5ADC6><TD  align=center><P class=HlavickaTabulky>oddíl</TD><TD align=center nowrap><P class=HlavickaTabulky>bílý pohár</TD><TD align=center nowrap><P class=HlavickaTabulky>červený pohár</TD><TD align=center nowrap><P class=HlavickaTabulky>štafeta - ženská</TD><TD align=center nowrap><P class=HlavickaTabulky>štafeta - mužská</TD></TR>
   <TR bgcolor=#E0E9FE><TD nowrap><P class=Tabulka>TJ Jih &amp; spol.</TD><TD align=center><P class=Tabulka>43,7</TD><TD align=center><P class=Tabulka>0</TD><TD align=center><P class=Tabulka>0</TD><TD align=center><P class=Tabulka>1,5</TD></TR>
   <TR bgcolor=#E0E9FE><TD nowrap><P class=Tabulka>TJ Sever</TD><TD align=center><P class=Tabulka>143,7</TD><TD align=center><P class=Tabulka>0</TD><TD align=center><P class=Tabulka>2</TD><TD align=center><P class=Tabulka>0</TD></TR>
  </TABLE><BR><BR>

  <P class=Nadpis3>Body podle příznaku oddílu
  <TABLE border=1 bordercolor=#000000  bgcolor=#000000 cellspacing=0 cellpadding=2 width=60%>
<TR bgcolor=#A5ADC6>
<TD  align=center><P class=HlavickaTabulky>věková kategorie</TD>
<TD  align=center><P class=HlavickaTabulky>[CZ]</TD>
<TD  align=center><P class=HlavickaTabulky>[_]</TD>
</TR>
<TR bgcolor=#E0E9FE>
<TD  align=left><P class=Tabulka>Mladší žáci</TD>
<TD  align=center><P class=Tabulka>7</TD>
<TD  align=center><P class=Tabulka>2,5</TD>
</TR>
<TR bgcolor=#E0E9FE>
<TD  align=left><P class=Tabulka>CELKEM</TD>
<TD  align=center><P class=Tabulka>7</TD>
<TD  align=center><P class=Tabulka>2,5</TD>
</TR>
  </TABLE><BR><BR>

 </BODY>
</HTML>)";

// Same comparison as the CSV test: each line up to the shorter length is checked, with its 1-based
// number, then the line counts.
TEST(ExportHtm, PageOfASmallRaceLineByLine) {
    // The page uses the same small race as the CSV test, so the two expected texts describe the
    // same data.
    const QStringList radky = radkyVysledkuHtm(malyZavodExportu());
    const QStringList ocekavane = QString::fromUtf8(OcekavanaStranka).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::min(radky.size(), ocekavane.size()); ++i)
        EXPECT_EQ(radky[i], ocekavane[i]) << "line " << i + 1;
    EXPECT_EQ(radky.size(), ocekavane.size());
}

// Even with two categories and one abbreviation set, no patrol means no category section. Only
// category tables are 100% wide, so that width must be absent.
TEST(ExportHtm, EmptyRaceHasNoCategorySectionsAndHeaderOnlyTables) {
    PodkladyExportu p;
    p.zavod = std::make_unique<Zavod>();
    p.zavod->PocetKategorii = 2;
    p.zavod->VekoveKategorie[1].ZkratkaKategorie = QStringLiteral("K1");
    // A header row, two age rows and a total row give 4 rows in the flag table, the 4 * 4 in the
    // count below.
    p.priznak = {{"věková kategorie", "[_]"}, {"A", "0"}, {"B", "0"}, {"CELKEM", "0"}};
    const QStringList radky = radkyVysledkuHtm(p);
    EXPECT_FALSE(radky.join(u'\n').contains(QStringLiteral("width=100%")));
    // Head and information (32 lines), the closing block (4), five cup tables
    // of 5 lines, the flag table (4 + 4 rows of 4 lines) and the end (2).
    EXPECT_EQ(radky.size(), 32 + 4 + 5 * 5 + 4 + 4 * 4 + 2);
}

// Covers the four escaped characters and shows that the apostrophe stays as it is.
TEST(ExportHtm, EscapesTheFourMarkupCharacters) {
    EXPECT_EQ(htmlText(QStringLiteral("<b>\"A & B\"</b> 'x'")),
              QStringLiteral("&lt;b&gt;&quot;A &amp; B&quot;&lt;/b&gt; 'x'"));
    // Escaping is not idempotent, because already escaped text is escaped again. Raw text must
    // therefore pass through htmlText exactly once.
    EXPECT_EQ(htmlText(QStringLiteral("&amp;")), QStringLiteral("&amp;amp;"));
}

} // namespace
