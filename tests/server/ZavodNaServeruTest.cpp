// A race on the throw-away cluster: the rows put together give the race file
// back, and desks writing at once lose nothing and overwrite nothing.
#include "KlastrTestovaci.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/TestovaciData.h"
#include "model/SouborZavodu.h"
#include "model/VychoziZavod.h"
#include "model/Zavod.h"
#include "server/PrectenyZavod.h"
#include "server/ZavodNaServeru.h"
#include "server/ZpravyKonfliktu.h"

#include <QFile>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <thread>

namespace {

std::unique_ptr<Zavod> ukazkovy() {
    auto zavod = std::make_unique<Zavod>();
    EXPECT_TRUE(
        nacistZavod(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat")), *zavod).isEmpty());
    return zavod;
}

QByteArray bajtySouboru(const QString& cesta) {
    QFile f(cesta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// A race stored under a fresh name by desk "Start".
struct ZalozenyZavod {
    std::unique_ptr<PripojeniKServeru> start = klastr::pracoviste(QStringLiteral("Start"));
    QString nazev = klastr::novyNazev(QStringLiteral("Závod"));
    PrectenyZavod precteny;

    explicit ZalozenyZavod(const Zavod& zavod) {
        const QString chyba = zalozitZavod(*start, nazev, zavod, precteny);
        EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    }
    PrectenyZavod precist(PripojeniKServeru& p) const {
        PrectenyZavod r;
        const QString chyba = precistZavod(p, nazev, r);
        EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
        return r;
    }
};

Hlidka hlidkaZ(const PrectenyZavod& precteny, qint32 id) {
    Hlidka h;
    EXPECT_TRUE(hlidkaZBajtu(precteny.hlidky.value(id).data, h));
    return h;
}

struct ZapisVLogu {
    QString druh;
    QVariant hlidka;
    QString pracoviste;
    QByteArray pred;
    QByteArray po;
};

QList<ZapisVLogu> log(PripojeniKServeru& p, int idZavodu) {
    QSqlQuery q(p.databaze());
    q.prepare(QStringLiteral("SELECT druh, hlidka, pracoviste, pred, po FROM trasomat.zmeny "
                             "WHERE zavod = ? ORDER BY id"));
    q.addBindValue(idZavodu);
    EXPECT_TRUE(q.exec());
    QList<ZapisVLogu> radky;
    while (q.next())
        radky.append({q.value(0).toString(), q.value(1), q.value(2).toString(),
                      q.value(3).toByteArray(), q.value(4).toByteArray()});
    return radky;
}

QByteArray souborNaServeru(const ZalozenyZavod& z, PripojeniKServeru& p) {
    auto zavod = std::make_unique<Zavod>();
    zavodZPrecteneho(z.precist(p), *zavod);
    return zavodNaBajty(*zavod);
}

} // namespace

// The sample race and a new race (one blank patrol, 499 unused slots) come
// back as the very file that saving them writes.
TEST(ZavodNaServeru, RaceComesBackByteForByte) {
    auto novy = std::make_unique<Zavod>();
    PevnyNahodnyZdroj nahoda({0.25});
    naplnitVychozimiHodnotami(*novy, nahoda);
    const QByteArray ukazkovyBajty =
        bajtySouboru(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat")));
    for (const auto& [zavod, soubor] :
         {std::pair{ukazkovy(), ukazkovyBajty}, std::pair{std::move(novy), QByteArray()}}) {
        const QByteArray ocekavany = soubor.isEmpty() ? zavodNaBajty(*zavod) : soubor;
        ZalozenyZavod z(*zavod);
        auto ctenar = klastr::pracoviste(QStringLiteral("Čtenář"));
        EXPECT_EQ(souborNaServeru(z, *ctenar), ocekavany);
        EXPECT_EQ(souborZPrecteneho(z.precist(*ctenar)), ocekavany);
    }
}

TEST(ZavodNaServeru, SecondRaceOfOneNameIsRefused) {
    ZalozenyZavod z(*ukazkovy());
    PrectenyZavod druhy;
    EXPECT_EQ(zalozitZavod(*z.start, z.nazev, *ukazkovy(), druhy),
              QStringLiteral("Závod „%1“ na serveru už je.").arg(z.nazev));
    PrectenyZavod zadny;
    EXPECT_EQ(precistZavod(*z.start, QStringLiteral("není"), zadny),
              QStringLiteral("Závod „není“ na serveru není."));
}

// Two desks enter results of different patrols of one race: both land, each
// under its own desk's name, and the race version counts both.
TEST(ZavodNaServeru, DesksWritingDifferentPatrolsBothLand) {
    ZalozenyZavod z(*ukazkovy());
    auto vysledky1 = klastr::pracoviste(QStringLiteral("Výsledky 1"));
    auto vysledky2 = klastr::pracoviste(QStringLiteral("Výsledky 2"));
    PrectenyZavod a = z.precist(*vysledky1);
    PrectenyZavod b = z.precist(*vysledky2);

    Hlidka prvni = hlidkaZ(a, 1001);
    prvni.VysledekKontroly[1] = QStringLiteral("7");
    Hlidka druha = hlidkaZ(b, 1002);
    druha.VysledekKontroly[2] = QStringLiteral("3");
    EXPECT_TRUE(zapsatHlidku(*vysledky1, a, prvni).uspech());
    EXPECT_TRUE(zapsatHlidku(*vysledky2, b, druha).uspech());

    const PrectenyZavod ted = z.precist(*z.start);
    EXPECT_EQ(ted.verze, z.precteny.verze + 2);
    EXPECT_EQ(hlidkaZ(ted, 1001).VysledekKontroly[1], QStringLiteral("7"));
    EXPECT_EQ(hlidkaZ(ted, 1002).VysledekKontroly[2], QStringLiteral("3"));
    EXPECT_EQ(ted.hlidky[1001].pracoviste, QStringLiteral("Výsledky 1"));
    EXPECT_EQ(ted.hlidky[1002].pracoviste, QStringLiteral("Výsledky 2"));
    EXPECT_EQ(ted.poradi, z.precteny.poradi);
}

// The second desk to write a patrol learns who wrote it first and when; its
// entry is not stored until it decides to overwrite, and the log then holds both.
TEST(ZavodNaServeru, SecondWriteOfOnePatrolIsAConflict) {
    ZalozenyZavod z(*ukazkovy());
    auto vysledky1 = klastr::pracoviste(QStringLiteral("Výsledky 1"));
    auto vysledky2 = klastr::pracoviste(QStringLiteral("Výsledky 2"));
    PrectenyZavod a = z.precist(*vysledky1);
    PrectenyZavod b = z.precist(*vysledky2);
    Hlidka zA = hlidkaZ(a, 1002);
    zA.TrestneMinuty = 11;
    Hlidka zB = hlidkaZ(b, 1002);
    zB.TrestneMinuty = 22;

    ASSERT_TRUE(zapsatHlidku(*vysledky1, a, zA).uspech());
    const VysledekZapisu konflikt = zapsatHlidku(*vysledky2, b, zB);
    ASSERT_EQ(konflikt.konflikty.size(), 1);
    const Konflikt& k = konflikt.konflikty.front();
    EXPECT_EQ(k.id, 1002);
    EXPECT_EQ(k.pracoviste, QStringLiteral("Výsledky 1"));
    EXPECT_EQ(k.cas, a.hlidky[1002].zmeneno);
    EXPECT_EQ(k.naServeru, hlidkaNaBajty(zA));
    EXPECT_EQ(otazkaKonfliktu(k),
              QStringLiteral("Hlídku mezitím změnilo pracoviště „Výsledky 1“ (%1). Přepsat "
                             "jejich zápis?")
                  .arg(casZmeny(k.cas)));
    EXPECT_EQ(hlidkaZ(z.precist(*z.start), 1002).TrestneMinuty, 11);

    ASSERT_TRUE(zapsatHlidku(*vysledky2, b, zB, true).uspech());
    EXPECT_EQ(hlidkaZ(z.precist(*z.start), 1002).TrestneMinuty, 22);
    QList<ZapisVLogu> zapisy;
    for (const ZapisVLogu& r : log(*z.start, z.precteny.id))
        if (r.hlidka == QVariant(1002))
            zapisy.append(r);
    ASSERT_EQ(zapisy.size(), 3); // stored, then the two entries
    EXPECT_EQ(zapisy[1].pracoviste, QStringLiteral("Výsledky 1"));
    EXPECT_EQ(zapisy[1].po, hlidkaNaBajty(zA));
    EXPECT_EQ(zapisy[2].pracoviste, QStringLiteral("Výsledky 2"));
    EXPECT_EQ(zapisy[2].pred, hlidkaNaBajty(zA));
    EXPECT_EQ(zapisy[2].po, hlidkaNaBajty(zB));
}

// A sort by one desk and an entry by another meet on one patrol without a
// conflict: the order is the sort's, the record the entry's.
TEST(ZavodNaServeru, SortOfTheWholeRaceKeepsAnotherDesksEntry) {
    ZalozenyZavod z(*ukazkovy());
    auto start = klastr::pracoviste(QStringLiteral("Start"));
    auto cil = klastr::pracoviste(QStringLiteral("Cíl"));
    PrectenyZavod s = z.precist(*start);
    PrectenyZavod c = z.precist(*cil);

    Hlidka zapis = hlidkaZ(c, 1003);
    zapis.CasCil = 0.5;
    ASSERT_TRUE(zapsatHlidku(*cil, c, zapis).uspech());

    auto zavod = std::make_unique<Zavod>();
    zavodZPrecteneho(s, *zavod);
    std::swap(zavod->Hlidky[1], zavod->Hlidky[3]);
    const VysledekZapisu v = zapsatZavod(*start, s, *zavod);
    ASSERT_TRUE(v.uspech()) << v.chyba.toStdString();

    const PrectenyZavod ted = z.precist(*cil);
    EXPECT_EQ(ted.poradi, (QList<qint32>{1003, 1002, 1001}));
    EXPECT_EQ(hlidkaZ(ted, 1003).CasCil, 0.5);
    // The desk that sorted holds the entry too, as it will show it.
    EXPECT_EQ(souborZPrecteneho(s), souborZPrecteneho(ted));
    const QList<ZapisVLogu> radky = log(*z.start, z.precteny.id);
    EXPECT_EQ(radky.back().druh, QStringLiteral("poradi"));
    EXPECT_EQ(radky.back().pracoviste, QStringLiteral("Start"));
}

// A whole-race write that would change a patrol another desk changed
// meanwhile writes nothing at all, not even its other changes; overwriting is
// the caller's decision.
TEST(ZavodNaServeru, WholeWriteOverAnotherDesksChangeWritesNothing) {
    ZalozenyZavod z(*ukazkovy());
    auto vysledky = klastr::pracoviste(QStringLiteral("Výsledky"));
    auto kancelar = klastr::pracoviste(QStringLiteral("Kancelář"));
    PrectenyZavod r = z.precist(*kancelar);
    PrectenyZavod v = z.precist(*vysledky);

    Hlidka zmena = hlidkaZ(v, 1002);
    zmena.Trida = QStringLiteral("jiná");
    ASSERT_TRUE(zapsatHlidku(*vysledky, v, zmena).uspech());

    auto zavod = std::make_unique<Zavod>();
    zavodZPrecteneho(r, *zavod);
    for (int i = 1; i <= zavod->PocetHlidek; ++i)
        if (zavod->Hlidky[i].ID == 1002)
            zavod->Hlidky[i].StartovniCislo = 99;
    zavod->Informace.Poradatel = QStringLiteral("Nový pořadatel");
    const VysledekZapisu konflikt = zapsatZavod(*kancelar, r, *zavod);
    ASSERT_EQ(konflikt.konflikty.size(), 1);
    EXPECT_EQ(konflikt.konflikty.front().id, 1002);
    EXPECT_EQ(konflikt.konflikty.front().pracoviste, QStringLiteral("Výsledky"));
    const PrectenyZavod ted = z.precist(*kancelar);
    EXPECT_EQ(ted.nastaveni.data, z.precteny.nastaveni.data);
    EXPECT_EQ(hlidkaZ(ted, 1002).Trida, QStringLiteral("jiná"));
    EXPECT_EQ(ted.verze, v.verze);

    Prepsat prepsat;
    prepsat.hlidky.insert(1002);
    ASSERT_TRUE(zapsatZavod(*kancelar, r, *zavod, prepsat).uspech());
    auto naServeru = std::make_unique<Zavod>();
    zavodZPrecteneho(z.precist(*vysledky), *naServeru);
    EXPECT_EQ(zavodNaBajty(*naServeru), zavodNaBajty(*zavod));
}

// Patrols deleted and added by a whole-race write, beside one added meanwhile
// by another desk, which stays (this desk never saw it, so never deleted it).
TEST(ZavodNaServeru, WholeWriteAddsAndDeletesBesideAnotherDesksNewPatrol) {
    ZalozenyZavod z(*ukazkovy());
    auto a = klastr::pracoviste(QStringLiteral("A"));
    auto b = klastr::pracoviste(QStringLiteral("B"));
    PrectenyZavod ra = z.precist(*a);
    PrectenyZavod rb = z.precist(*b);

    Hlidka cizi = hlidkaZ(rb, 1001);
    cizi.ID = 5005;
    ASSERT_TRUE(zapsatHlidku(*b, rb, cizi).uspech());

    auto zavod = std::make_unique<Zavod>();
    zavodZPrecteneho(ra, *zavod);
    zavod->Hlidky[2] = zavod->Hlidky[3]; // 1002 deleted
    zavod->Hlidky[3] = zavod->Hlidky[1];
    zavod->Hlidky[3].ID = 7007;
    ASSERT_TRUE(zapsatZavod(*a, ra, *zavod).uspech());
    // Not reordered by the desk: the server's order, then the new patrol.
    EXPECT_EQ(z.precist(*b).poradi, (QList<qint32>{1001, 1003, 5005, 7007}));
    EXPECT_EQ(ra.poradi, (QList<qint32>{1001, 1003, 5005, 7007}));

    // A patrol put between two others stays there.
    zavodZPrecteneho(ra, *zavod);
    zavod->PocetHlidek = 5;
    for (int i = 5; i > 2; --i)
        zavod->Hlidky[i] = zavod->Hlidky[i - 1];
    zavod->Hlidky[2].ID = 8008;
    ASSERT_TRUE(zapsatZavod(*a, ra, *zavod).uspech());
    EXPECT_EQ(z.precist(*b).poradi, (QList<qint32>{1001, 8008, 1003, 5005, 7007}));
}

// Two connections at once: one rewrites the whole race again and again (taking
// the server's rows after each write), the other enters one patrol 40 times.
// No entry is lost and the whole-race writes never meet a conflict.
TEST(ZavodNaServeru, ConcurrentWholeWritesLoseNoEntry) {
    ZalozenyZavod z(*ukazkovy());
    const QString nazev = z.nazev;
    constexpr int Zapisu = 40;
    std::atomic<bool> konec = false;
    std::atomic<int> celych = 0;
    std::atomic<int> chyb = 0;
    std::thread kancelar([&] {
        PripojeniKServeru p(klastr::adresa(), QStringLiteral("Kancelář"));
        if (!p.pripojit().isEmpty()) {
            ++chyb;
            return;
        }
        PrectenyZavod r;
        precistZavod(p, nazev, r);
        auto zavod = std::make_unique<Zavod>();
        for (int i = 0; !konec || i < 3; ++i) {
            zavodZPrecteneho(r, *zavod);
            std::swap(zavod->Hlidky[1], zavod->Hlidky[2]);
            zavod->Informace.Datum = QString::number(i);
            const VysledekZapisu v = zapsatZavod(p, r, *zavod);
            if (!v.uspech())
                ++chyb;
            else
                ++celych;
        }
    });
    auto vysledky = klastr::pracoviste(QStringLiteral("Výsledky"));
    PrectenyZavod r = z.precist(*vysledky);
    Hlidka h = hlidkaZ(r, 1003);
    for (int i = 1; i <= Zapisu; ++i) {
        h.TrestneMinuty = static_cast<int16_t>(i);
        const VysledekZapisu v = zapsatHlidku(*vysledky, r, h);
        EXPECT_TRUE(v.uspech()) << i << v.chyba.toStdString();
    }
    konec = true;
    kancelar.join();
    EXPECT_EQ(chyb, 0);
    EXPECT_GE(celych, 3);
    const PrectenyZavod ted = z.precist(*vysledky);
    EXPECT_EQ(hlidkaZ(ted, 1003).TrestneMinuty, Zapisu);
    int zapisuHlidky = 0;
    for (const ZapisVLogu& radek : log(*vysledky, z.precteny.id))
        zapisuHlidky +=
            radek.hlidka == QVariant(1003) && radek.pracoviste == QStringLiteral("Výsledky");
    EXPECT_EQ(zapisuHlidky, Zapisu);
}

// Quotes and SQL in a race's or a desk's name are only text.
TEST(ZavodNaServeru, HostileNamesAreStoredAsText) {
    const QString zavod = QStringLiteral("Jarní '; DROP TABLE trasomat.hlidky; -- \"%1\"")
                              .arg(klastr::novyNazev(QStringLiteral("x")));
    const QString desk = QStringLiteral("O'Brien\"); DROP TABLE x; --");
    auto p = klastr::pracoviste(desk);
    PrectenyZavod r;
    ASSERT_TRUE(zalozitZavod(*p, zavod, *ukazkovy(), r).isEmpty());
    PrectenyZavod zpet;
    ASSERT_TRUE(precistZavod(*p, zavod, zpet).isEmpty());
    EXPECT_EQ(zpet.nazev, zavod);
    EXPECT_EQ(zpet.hlidky[1001].pracoviste, desk);
    QList<ZavodVSeznamu> seznam;
    ASSERT_TRUE(seznamZavodu(*p, seznam).isEmpty());
    EXPECT_TRUE(std::any_of(seznam.begin(), seznam.end(), [&](const ZavodVSeznamu& z) {
        return z.nazev == zavod && z.zmenilo == desk && z.pocetHlidek == 3;
    }));
    EXPECT_EQ(log(*p, r.id).front().pracoviste, desk);
}
