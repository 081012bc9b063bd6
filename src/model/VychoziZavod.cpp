/*
 * Fills a race with the contents of a new one: a single unregistered club, the eighteen age
 * categories of a table built once, twelve disciplines with the categories each one applies to,
 * four cups with the categories they count, and one patrol with a random ID. The disciplines and
 * cups give their categories as lists of inclusive number ranges, which kategorieZRozsahu turns
 * into one flag per category. naplnitVychozimiHodnotami first resets the category, club and patrol
 * arrays and then sets the slots in use, so nothing from the previous race stays in them.
 */
#include "model/VychoziZavod.h"

#include "model/IdHlidky.h"

#include <initializer_list>
#include <utility>

namespace {

using Rozsah = std::pair<int, int>;

// Turns inclusive ranges into one flag per category number: {{1, 4}, {18, 18}} sets 1 to 4 and 18
// and leaves every other flag false. An empty list gives all false. The ranges are not checked
// against MaxKategorii.
PoleOdJedne<bool, MaxKategorii> kategorieZRozsahu(std::initializer_list<Rozsah> rozsahy) {
    PoleOdJedne<bool, MaxKategorii> pole;
    pole.vyplnit(false);
    for (const auto& [od, po] : rozsahy)
        for (int k = od; k <= po; ++k)
            pole[k] = true;
    return pole;
}

// Only the name, abbreviation, disqualifying flag and categories are set; every other field keeps
// the default of Disciplina.
Disciplina disciplina(const char* nazev, const char* zkratka, bool diskvalifikacni,
                      std::initializer_list<Rozsah> kategorie) {
    Disciplina d;
    d.NazevKontroly = QString::fromUtf8(nazev);
    d.ZkratkaKontroly = QString::fromUtf8(zkratka);
    d.Diskvalifikacni = diskvalifikacni;
    d.PlniKategorie = kategorieZRozsahu(kategorie);
    return d;
}

// Every default cup gets MaxHlidek 5; only its categories differ.
NastaveniPoharu pohar(std::initializer_list<Rozsah> kategorie) {
    NastaveniPoharu p;
    p.MaxHlidek = 5;
    p.ZapocitatKategorii = kategorieZRozsahu(kategorie);
    return p;
}

} // namespace

const QList<VychoziKategorie>& vychoziKategorie() {
    // The lambda runs on the first call only, and a static local is initialised once even when
    // first calls overlap. For row K3, offsets 12 and 11 with a year Y give birth years Y − 12 to
    // Y − 11. Rows K15 to K17 have no offsets, and K18 has no colour either.
    static const QList<VychoziKategorie> tabulka = [] {
        const QString bila = QStringLiteral("bílá");
        const QString cervena = QStringLiteral("červená");
        return QList<VychoziKategorie>{
            {QStringLiteral("Nejmladší žákyně"), QStringLiteral("K1"), bila, 10, 0},
            {QStringLiteral("Nejmladší žáci"), QStringLiteral("K2"), bila, 10, 0},
            {QStringLiteral("Mladší žákyně"), QStringLiteral("K3"), bila, 12, 11},
            {QStringLiteral("Mladší žáci"), QStringLiteral("K4"), bila, 12, 11},
            {QStringLiteral("Starší žákyně"), QStringLiteral("K5"), bila, 14, 13},
            {QStringLiteral("Starší žáci"), QStringLiteral("K6"), bila, 14, 13},
            {QStringLiteral("Mladší dorostenky"), QStringLiteral("K7"), cervena, 16, 15},
            {QStringLiteral("Mladší dorostenci"), QStringLiteral("K8"), cervena, 16, 15},
            {QStringLiteral("Starší dorostenky"), QStringLiteral("K9"), cervena, 18, 17},
            {QStringLiteral("Starší dorostenci"), QStringLiteral("K10"), cervena, 18, 17},
            {QStringLiteral("Ženy - A"), QStringLiteral("K11"), cervena, 35, 19},
            {QStringLiteral("Muži - A"), QStringLiteral("K12"), cervena, 35, 19},
            {QStringLiteral("Ženy - B"), QStringLiteral("K13"), cervena, 100, 35},
            {QStringLiteral("Muži - B"), QStringLiteral("K14"), cervena, 100, 35},
            {QStringLiteral("do 30 let"), QStringLiteral("K15"), cervena, {}, {}},
            {QStringLiteral("od 30 do 70 let"), QStringLiteral("K16"), cervena, {}, {}},
            {QStringLiteral("nad 70 let"), QStringLiteral("K17"), cervena, {}, {}},
            {QStringLiteral("Mimo soutěž"), QStringLiteral("K18"), QString(), {}, {}},
        };
    }();
    return tabulka;
}

// The two clubs name the unregistered club and every delay slot is 0; the other fields keep the
// defaults of Hlidka.
Hlidka prazdnaHlidka() {
    Hlidka h;
    h.Oddil1 = NeregistrovanyOddil;
    h.Oddil2 = NeregistrovanyOddil;
    h.Zdrzeni.vyplnit(0);
    return h;
}

// Each of these three arrays is reset in full before its used slots are set, so slots past the
// counts hold defaults, not the old race.
void naplnitVychozimiHodnotami(Zavod& zavod, NahodnyZdroj& nahoda) {
    zavod.Informace = InformaceOZavodu{};

    zavod.PocetOddilu = 1;
    zavod.Oddily.vyplnit(Oddil{});
    zavod.Oddily[1].NazevOddilu = NeregistrovanyOddil;

    const QList<VychoziKategorie>& kategorie = vychoziKategorie();
    // The count comes from the table (18 rows). The array slots start at 1 and the table at 0, so
    // slot k takes row k − 1.
    zavod.PocetKategorii = static_cast<int16_t>(kategorie.size());
    zavod.VekoveKategorie.vyplnit(Kategorie{});
    for (int k = 1; k <= kategorie.size(); ++k) {
        Kategorie& kat = zavod.VekoveKategorie[k];
        kat.NazevKategorie = kategorie[k - 1].nazev;
        kat.ZkratkaKategorie = kategorie[k - 1].zkratka;
        kat.BarvaTrate = kategorie[k - 1].barva;
    }

    zavod.Discipliny[1] = disciplina("Odhad vzdálenosti", "V", false, {{3, 18}});
    zavod.Discipliny[2] = disciplina("Stavba stanu", "S", true, {{1, 6}, {15, 18}});
    zavod.Discipliny[3] = disciplina("Orientace azimutu", "Oa", true, {{5, 18}});
    zavod.Discipliny[4] = disciplina("Orientace mapy", "Om", false, {{1, 4}, {18, 18}});
    zavod.Discipliny[5] = disciplina("Lanová lávka", "LL", true, {{1, 18}});
    zavod.Discipliny[6] = disciplina("Uzly", "U", false, {{1, 18}});
    zavod.Discipliny[7] = disciplina("Míček", "M", false, {{1, 18}});
    zavod.Discipliny[8] = disciplina("Plížení", "P", false, {{1, 18}});
    zavod.Discipliny[9] = disciplina("Turistické a topografické značky", "TT", false, {{1, 18}});
    zavod.Discipliny[10] = disciplina("Určování dřevin", "D", false, {{1, 18}});
    zavod.Discipliny[11] = disciplina("Kulturně poznávací činost", "KPČ", false, {{1, 18}});
    // Discipline 12 is set explicitly empty, with no categories.
    zavod.Discipliny[12] = disciplina("", "", false, {});

    zavod.Pohary[1] = pohar({{1, 6}});
    zavod.Pohary[2] = pohar({{7, 14}});
    // Cup 3 counts categories 7, 9, 11 and 13, and cup 4 counts 8, 10, 12 and 14; each is listed
    // as one-category ranges.
    zavod.Pohary[3] = pohar({{7, 7}, {9, 9}, {11, 11}, {13, 13}});
    zavod.Pohary[4] = pohar({{8, 8}, {10, 10}, {12, 12}, {14, 14}});

    zavod.PocetHlidek = 1;
    // Every patrol slot holds the empty patrol; only slot 1, the single patrol in use, gets an ID.
    zavod.Hlidky.vyplnit(prazdnaHlidka());
    zavod.Hlidky[1].ID = nahodneIdHlidky(nahoda);
}
