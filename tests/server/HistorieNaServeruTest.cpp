// The history of one patrol of a race on the throw-away cluster: two desks
// editing it both show with their desks, and a state put back is written as a
// new change of the desk, never over another desk's change unasked.
#include "DvePracovisteTestovaci.h"

#include "model/Cas.h"
#include "model/SouborZavodu.h"
#include "server/HistorieNaServeru.h"

using namespace historie;

TEST(HistorieNaServeru, TwoDesksOnOnePatrolBothShowWithTheirDesks) {
    DvePracoviste d;
    obePracovisteZapisi(d);
    const HistorieHlidky h = d.historie(*d.druhe, d.precteno2);

    EXPECT_EQ(h.nazevHlidky, QStringLiteral("Hlídka č. 1: Nováková Anna"));
    ASSERT_EQ(h.zaznamy.size(), 3);
    const ZaznamHistorie& druha = h.zaznamy[0];
    const ZaznamHistorie& prvni = h.zaznamy[1];
    const ZaznamHistorie& pridani = h.zaznamy[2];
    EXPECT_EQ(druha.pracoviste, QStringLiteral("Výsledky 2"));
    EXPECT_EQ(prvni.pracoviste, QStringLiteral("Výsledky 1"));
    EXPECT_EQ(pridani.pracoviste, QStringLiteral("Start"));
    EXPECT_GT(druha.verze, prvni.verze);
    EXPECT_GT(prvni.verze, pridani.verze);
    EXPECT_TRUE(druha.cas.isValid());

    EXPECT_EQ(prvni.druh, ZaznamHistorie::Druh::Zmenena);
    EXPECT_EQ(prvni.udaje,
              (QList<ZmenenyUdaj>{{QStringLiteral("Cílový čas"), QStringLiteral("Cílový čas"),
                                   QStringLiteral("10:02:30"), QStringLiteral("10:05:00")}}));
    EXPECT_EQ(prvni.souhrn, QStringLiteral("Cílový čas"));
    // The overwrite shows for what it was: desk 1's finish time went back.
    EXPECT_EQ(druha.udaje,
              (QList<ZmenenyUdaj>{{QStringLiteral("K1 Odhad vzdálenosti"), QStringLiteral("K1"),
                                   QStringLiteral("2"), QStringLiteral("5")},
                                  {QStringLiteral("Cílový čas"), QStringLiteral("Cílový čas"),
                                   QStringLiteral("10:05:00"), QStringLiteral("10:02:30")}}));
    EXPECT_EQ(druha.souhrn, QStringLiteral("K1, Cílový čas"));
    EXPECT_EQ(pridani.druh, ZaznamHistorie::Druh::Pridana);
    EXPECT_EQ(pridani.souhrn, QStringLiteral("Hlídka přidána"));
    EXPECT_TRUE(pridani.pred.isEmpty());
    EXPECT_EQ(prvni.pred, pridani.po);
    EXPECT_EQ(druha.po, d.naServeru());

    // Another race's patrol of the same ID is not in it.
    DvePracoviste jiny;
    EXPECT_EQ(jiny.historie(*jiny.prvni, jiny.precteno1).zaznamy.size(), 1);
}

TEST(HistorieNaServeru, PuttingBackAnEarlierStateLogsItAsANewChange) {
    DvePracoviste d;
    obePracovisteZapisi(d);
    HistorieHlidky h = d.historie(*d.druhe, d.precteno2);
    ASSERT_EQ(h.zaznamy.size(), 3);
    EXPECT_EQ(procNelzeVratit(h, 0), QStringLiteral("Tento stav hlídka právě má."));
    const int logPred = static_cast<int>(d.logHlidky().size());
    // The state the patrol has is not written again.
    EXPECT_EQ(vratitStavHlidky(*d.druhe, d.precteno2, h, 0).chyba,
              QStringLiteral("Tento stav hlídka právě má."));
    EXPECT_EQ(d.logHlidky().size(), logPred);

    const QByteArray stavPrvniho = h.zaznamy[1].po;
    const QByteArray ted = h.zaznamy[0].po;
    const VysledekZapisu v = vratitStavHlidky(*d.druhe, d.precteno2, h, 1);
    EXPECT_TRUE(v.uspech()) << v.chyba.toStdString();
    EXPECT_TRUE(v.zmeneno);
    EXPECT_EQ(d.naServeru(), stavPrvniho);
    EXPECT_EQ(d.precteno2.hlidky.value(IdHlidky).data, stavPrvniho);
    const QList<ZapisVLogu> log = d.logHlidky();
    ASSERT_EQ(log.size(), logPred + 1);
    EXPECT_EQ(log.last().pracoviste, QStringLiteral("Výsledky 2"));
    EXPECT_EQ(log.last().pred, ted);
    EXPECT_EQ(log.last().po, stavPrvniho);

    h = d.historie(*d.prvni, d.precteno1);
    ASSERT_EQ(h.zaznamy.size(), 4);
    EXPECT_EQ(h.zaznamy[0].souhrn, QStringLiteral("K1, Cílový čas"));
    EXPECT_EQ(h.zaznamy[0].udaje.last().po, QStringLiteral("10:05:00"));
    // The first state again, now as the state the patrol had when added.
    EXPECT_TRUE(vratitStavHlidky(*d.druhe, d.precteno2, h, 3).uspech());
    EXPECT_EQ(d.naServeru(), h.zaznamy[3].po);
}

// Desk 2 read the race before desk 1 changed the patrol: its putting back is
// a conflict naming desk 1, and nothing is written until it decides.
TEST(HistorieNaServeru, PuttingBackOverAnotherDesksChangeComesBackUnwritten) {
    DvePracoviste d;
    Hlidka cil = hlidkaZ(d.precteno1);
    cil.CasCil = *textNaCas(QStringLiteral("10:05:00"));
    ASSERT_TRUE(zapsatHlidku(*d.prvni, d.precteno1, cil).uspech());
    Hlidka k1 = hlidkaZ(d.precteno1);
    k1.VysledekKontroly[1] = QStringLiteral("7");
    ASSERT_TRUE(zapsatHlidku(*d.prvni, d.precteno1, k1).uspech());

    const HistorieHlidky h = d.historie(*d.druhe, d.precteno2);
    ASSERT_EQ(h.zaznamy.size(), 3);
    const QByteArray predtim = d.naServeru();
    const auto logPred = d.logHlidky().size();
    const VysledekZapisu v = vratitStavHlidky(*d.druhe, d.precteno2, h, 1);
    EXPECT_TRUE(v.chyba.isEmpty()) << v.chyba.toStdString();
    ASSERT_EQ(v.konflikty.size(), 1);
    EXPECT_EQ(v.konflikty.first().pracoviste, QStringLiteral("Výsledky 1"));
    EXPECT_EQ(v.konflikty.first().naServeru, predtim);
    EXPECT_FALSE(v.zmeneno);
    EXPECT_EQ(d.naServeru(), predtim);
    EXPECT_EQ(d.logHlidky().size(), logPred);

    // Putting back the very state desk 2 read goes against desk 1's changes
    // just the same.
    ASSERT_EQ(h.zaznamy[2].po, d.precteno2.hlidky.value(IdHlidky).data);
    const VysledekZapisu precteny = vratitStavHlidky(*d.druhe, d.precteno2, h, 2);
    ASSERT_EQ(precteny.konflikty.size(), 1);
    EXPECT_EQ(precteny.konflikty.first().pracoviste, QStringLiteral("Výsledky 1"));
    EXPECT_EQ(precteny.konflikty.first().naServeru, predtim);
    EXPECT_EQ(d.naServeru(), predtim);
    EXPECT_EQ(d.logHlidky().size(), logPred);

    // Overwriting, as after answering "Ano", either state.
    for (const int radek : {2, 1}) {
        const HistorieHlidky ted = d.historie(*d.druhe, d.precteno2);
        const qsizetype novy = ted.zaznamy.size() - h.zaznamy.size();
        const VysledekZapisu prepsany =
            vratitStavHlidky(*d.druhe, d.precteno2, ted, radek + novy, true);
        EXPECT_TRUE(prepsany.uspech()) << prepsany.chyba.toStdString();
        EXPECT_TRUE(prepsany.zmeneno);
        EXPECT_EQ(d.naServeru(), h.zaznamy[radek].po);
        EXPECT_EQ(d.precteno2.hlidky.value(IdHlidky).data, h.zaznamy[radek].po);
        EXPECT_EQ(d.logHlidky().last().pracoviste, QStringLiteral("Výsledky 2"));
    }
}
