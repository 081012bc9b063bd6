/*
 * Builds the sheets of the results workbook from the export data. The order is one result sheet
 * per category with finished patrols, the complete data, one sheet per cup or relay, a sheet of
 * all of them, and the club-flag sheet. Each cell starts from the text the complete data file
 * writes for it. bunkaListu turns that text into a number, a time or points where the column kind
 * asks for it and the text parses; otherwise it stays text. The column indexes below follow the
 * rows of hodnotyKompletnihoPole and must stay in step with them.
 */
#include "io/SesitVysledku.h"

#include "io/ExportCsv.h"
#include "io/PodkladyExportu.h"
#include "model/Cas.h"
#include "model/CisloText.h"

#include <QHash>
#include <array>

namespace {

// Columns of the complete data (hodnotyKompletnihoPole).
constexpr int SloupecUmisteni = 0;
constexpr int SloupecStartovnihoCisla = 1;
constexpr int SloupecOddilu2 = 9;
constexpr int SloupecKategorie = 10;
// The controls take PocetKontrol columns from here, which must end before SloupecCasuNaTrati.
constexpr int PrvniKontrola = 11;
constexpr int SloupecCasuNaTrati = 23;
constexpr int SloupecTridy = 28;
constexpr int SloupecDuvodu = 30;
constexpr int PocetSloupcuDat = 31;

// The kind of each of the 31 columns is built at compile time; any column not set below stays
// text, and column 27 (SloupecCasuNaTrati + 4) holds points.
constexpr std::array<DruhSloupce, PocetSloupcuDat> DruhySloupcuDat = [] {
    std::array<DruhSloupce, PocetSloupcuDat> druhy{};
    druhy.fill(DruhSloupce::Text);
    druhy[SloupecUmisteni] = DruhSloupce::Cislo;
    druhy[SloupecStartovnihoCisla] = DruhSloupce::Cislo;
    for (int k = 0; k < PocetKontrol; ++k)
        druhy[PrvniKontrola + k] = DruhSloupce::Cislo; // penalty minutes; "ok", "D", "--" stay text
    druhy[SloupecCasuNaTrati] = DruhSloupce::Cas;
    druhy[SloupecCasuNaTrati + 1] = DruhSloupce::Cislo; // TM
    druhy[SloupecCasuNaTrati + 2] = DruhSloupce::Cas;   // holding time
    druhy[SloupecCasuNaTrati + 3] = DruhSloupce::Cas;   // final time
    druhy[SloupecCasuNaTrati + 4] = DruhSloupce::Body;
    return druhy;
}();

QList<BunkaListu> bunkyRadku(const QStringList& texty, const QList<int>& sloupce) {
    QList<BunkaListu> radek;
    radek.reserve(sloupce.size());
    for (int s : sloupce)
        radek.append(bunkaListu(texty.value(s), DruhySloupcuDat[static_cast<std::size_t>(s)]));
    return radek;
}

QList<int> vsechnySloupceDat() {
    QList<int> sloupce;
    for (int s = 0; s < PocetSloupcuDat; ++s)
        sloupce.append(s);
    return sloupce;
}

// A result list leaves out what the sheet says already (the category) or what
// another column shows (disqualified: "D" as the place), and the controls the
// category does not take.
QList<int> sloupceVysledku(const Zavod& zavod, int slot) {
    // The sheet gets columns 0 to 9, skips the category column 10, takes only the controls whose
    // discipline the category `slot` takes, then 23 to 28, then 30; column 29 is left out as well.
    QList<int> sloupce;
    for (int s = SloupecUmisteni; s < SloupecKategorie; ++s)
        sloupce.append(s);
    for (int k = 1; k <= PocetKontrol; ++k)
        if (zavod.Discipliny[k].PlniKategorie[slot])
            sloupce.append(PrvniKontrola + k - 1);
    for (int s = SloupecCasuNaTrati; s <= SloupecTridy; ++s)
        sloupce.append(s);
    sloupce.append(SloupecDuvodu);
    return sloupce;
}

// What the complete data writes for "none" is an empty cell on a result list.
QStringList hodnotyVysledku(const Hlidka& h) {
    QStringList texty = hodnotyKompletnihoPole(h);
    // Emptying the "0" place and comparing the start number on the record (not its text) keep
    // empty values from showing as numbers.
    if (texty[SloupecUmisteni] == QLatin1String("0"))
        texty[SloupecUmisteni].clear();
    if (h.StartovniCislo == BezStartovnihoCisla)
        texty[SloupecStartovnihoCisla].clear();
    if (texty[SloupecOddilu2] == ZnackaJednotlivce)
        texty[SloupecOddilu2].clear();
    return texty;
}

QString nazevListuKategorie(const Kategorie& kategorie, int slot) {
    if (const QString nazev = kategorie.NazevKategorie.trimmed(); !nazev.isEmpty())
        return nazev;
    if (const QString zkratka = kategorie.ZkratkaKategorie.trimmed(); !zkratka.isEmpty())
        return zkratka;
    // A category with neither name nor abbreviation in slot 3 gets the sheet name "Kategorie 3".
    return QStringLiteral("Kategorie %1").arg(slot);
}

void pridatVysledkyKategorii(QList<ListSesitu>& listy, const Zavod& zavod) {
    // A patrol whose final time prints the same as zero counts as having no final time.
    const QString bezCasu = casNaText(0);
    // Patrols are grouped once by trimmed abbreviation, each group keeping the ranked record
    // order. A patrol whose abbreviation matches no category appears only in the complete data.
    QHash<QString, QList<const Hlidka*>> podleZkratky;
    for (int i = 1; i <= zavod.PocetHlidek; ++i)
        podleZkratky[zavod.Hlidky[i].ZkratkaKategorie.trimmed()].append(&zavod.Hlidky[i]);
    const QStringList zahlaviDat = zahlaviKompletnihoPole(zavod);
    for (int k = 1; k <= zavod.PocetKategorii; ++k) {
        const Kategorie& kategorie = zavod.VekoveKategorie[k];
        const QList<int> sloupce = sloupceVysledku(zavod, k);
        ListSesitu list;
        list.nazev = nazevListuKategorie(kategorie, k);
        for (int s : sloupce)
            list.zahlavi.append(zahlaviDat[s]);
        // Only patrols with a final time make the result list, as on the results page.
        for (const Hlidka* h : podleZkratky.value(kategorie.ZkratkaKategorie.trimmed()))
            if (casNaText(h->KonecnyCas) != bezCasu)
                list.radky.append(bunkyRadku(hodnotyVysledku(*h), sloupce));
        // A category without a finished patrol gets no sheet at all.
        if (!list.radky.isEmpty())
            listy.append(list);
    }
}

ListSesitu kompletniData(const Zavod& zavod) {
    ListSesitu list;
    list.nazev = QStringLiteral("Kompletní data");
    list.zahlavi = zahlaviKompletnihoPole(zavod);
    const QList<int> sloupce = vsechnySloupceDat();
    for (int i = 1; i <= zavod.PocetHlidek; ++i)
        list.radky.append(bunkyRadku(hodnotyKompletnihoPole(zavod.Hlidky[i]), sloupce));
    return list;
}

// The first cell, the club, is always text, and every other cell is read as points.
QList<BunkaListu> radekBodu(const QStringList& texty) {
    QList<BunkaListu> radek;
    for (qsizetype s = 0; s < texty.size(); ++s)
        radek.append(
            bunkaListu(texty[s].trimmed(), s == 0 ? DruhSloupce::Text : DruhSloupce::Body));
    return radek;
}

void pridatPohary(QList<ListSesitu>& listy, const PodkladyExportu& podklady) {
    const QStringList nazvy = nazvySoutezi();
    // Cup sheet `c` takes the rows sorted by competition `c` and only that column; the sheet name
    // is the competition name with its first letter raised.
    for (int c = 1; c <= PocetPoharu; ++c) {
        ListSesitu list;
        QString nazev = nazvy[c - 1];
        nazev[0] = nazev[0].toUpper();
        list.nazev = nazev;
        list.zahlavi = QStringList{QStringLiteral("oddíl"), QStringLiteral("počet bodů")};
        for (const QStringList& oddil : podklady.pohary[static_cast<std::size_t>(c)])
            list.radky.append(radekBodu({oddil.value(0), oddil.value(c)}));
        listy.append(list);
    }
    ListSesitu vse;
    vse.nazev = QStringLiteral("Všechny poháry a štafety");
    vse.zahlavi = QStringList{QStringLiteral("oddíl")} + nazvy;
    // The combined sheet uses the club order and columns 0 to PocetPoharu.
    for (const QStringList& oddil : podklady.pohary[0])
        vse.radky.append(radekBodu(oddil.mid(0, PocetPoharu + 1)));
    listy.append(vse);
}

// The first row becomes the header and every row after it, the "CELKEM" row included, becomes
// points; an empty table gives a sheet with only its name.
ListSesitu priznaky(const QList<QStringList>& priznak) {
    ListSesitu list;
    list.nazev = QStringLiteral("Body podle příznaku oddílu");
    if (priznak.isEmpty())
        return list;
    for (const QString& text : priznak.front())
        list.zahlavi.append(text.trimmed());
    for (qsizetype r = 1; r < priznak.size(); ++r)
        list.radky.append(radekBodu(priznak[r]));
    return list;
}

} // namespace

// An empty text gives an empty cell of any kind. A number column turns "12" into 12 while "ok"
// stays text, and points read "87,3" as 87.3.
BunkaListu bunkaListu(const QString& text, DruhSloupce druh) {
    if (text.isEmpty())
        return {};
    switch (druh) {
    case DruhSloupce::Text:
        break;
    case DruhSloupce::Cislo:
        if (const auto cislo = textNaCeleCislo(text))
            return {BunkaListu::Druh::Cislo, {}, static_cast<double>(*cislo)};
        break;
    case DruhSloupce::Cas:
        // A spreadsheet shows no negative time; such a time stays its text.
        if (const auto cas = textNaCas(text); cas && *cas >= 0)
            return {BunkaListu::Druh::Cas, {}, static_cast<double>(casNaSekundy(*cas))};
        break;
    case DruhSloupce::Body: {
        // The decimal the text shows, not the float behind it (87,3, not 87,30000305).
        bool cislo = false;
        const double body =
            QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&cislo);
        if (cislo)
            return {BunkaListu::Druh::Body, {}, body};
        break;
    }
    }
    return {BunkaListu::Druh::Text, text, 0};
}

// The order of the appends is the order of the sheets in the workbook.
QList<ListSesitu> sesitVysledku(const PodkladyExportu& podklady) {
    const Zavod& zavod = *podklady.zavod;
    QList<ListSesitu> listy;
    pridatVysledkyKategorii(listy, zavod);
    listy.append(kompletniData(zavod));
    pridatPohary(listy, podklady);
    listy.append(priznaky(podklady.priznak));
    return listy;
}

QString titulekSesitu(const PodkladyExportu& podklady) {
    const QString nazev = podklady.zavod->Informace.NazevZavodu.trimmed();
    // A race named "Jarní závod" gives "Výsledky - Jarní závod", and an unnamed race gives
    // "Výsledky".
    return nazev.isEmpty() ? QStringLiteral("Výsledky") : QStringLiteral("Výsledky - ") + nazev;
}
