/*
 * Checks that opening a saved race in which three patrols carry one ID gives the repeated ones new
 * IDs, tells the user so in an information message, and keeps each patrol's result with that
 * patrol. The race is loaded from the sample file, changed in memory, written to a temporary
 * folder, then opened through SouborovePrikazy with the file choice queued in advance.
 */
#include "shell/SouborovePrikazy.h"

#include "common/PevneHodiny.h"
#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/TestovaciData.h"
#include "model/SouborZavodu.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// Opening a file in which two patrols share an ID: the tables follow patrols by
// ID, so without new IDs the second patrol would take the first one's results.

namespace {

TEST(OtevreniPoskozenehoSouboru, RepeatedIdsAreRedrawnAndTheUserIsTold) {
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    auto zavod = std::make_unique<Zavod>();
    ASSERT_EQ(nacistZavod(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat")), *zavod),
              QString());
    ASSERT_GE(zavod->PocetHlidek, 3);
    // Patrols 2 and 3 take patrol 1's ID, so three share it and two must be redrawn, which is the
    // count the message must give.
    zavod->Hlidky[2].ID = zavod->Hlidky[1].ID;
    zavod->Hlidky[3].ID = zavod->Hlidky[1].ID;
    // A different CasNaTrati per patrol, i * 1000 / 86400, lets the loop below tell whose result
    // each patrol ended up with.
    zavod->Hlidky[1].CasNaTrati = 1000.0 / 86400;
    zavod->Hlidky[2].CasNaTrati = 2000.0 / 86400;
    zavod->Hlidky[3].CasNaTrati = 3000.0 / 86400;
    const QString soubor = slozka.filePath(QStringLiteral("stejná id.dat"));
    ASSERT_EQ(ulozitZavod(*zavod, soubor), QString());

    PevnyNahodnyZdroj nahoda;
    PracovniData data(nahoda);
    SkriptovaneDialogy dialogy;
    PevneHodiny hodiny{2026};
    SouborovePrikazy prikazy(data, dialogy, hodiny, slozka.path());
    dialogy.vybratSoubor(soubor);
    ASSERT_TRUE(prikazy.OtevritSoubor());

    const auto& volani = dialogy.volani();
    // The first call is the open dialog; the second is the notice about redrawn IDs.
    ASSERT_EQ(volani.size(), 2);
    EXPECT_EQ(volani[1].titulek, QStringLiteral("Upozornění"));
    EXPECT_EQ(volani[1].ikona, Dialogy::Ikona::Informace);
    EXPECT_TRUE(volani[1].text.contains(QStringLiteral("Nové ID dostalo hlídek: 2")))
        << qPrintable(volani[1].text);

    const Zavod& z = data.zavod();
    QSet<int32_t> id;
    for (int i = 1; i <= z.PocetHlidek; ++i)
        id.insert(z.Hlidky[i].ID);
    EXPECT_EQ(id.size(), z.PocetHlidek);

    // Each patrol keeps its own results through the tables and a save.
    UlozitTabulkyDoZaznamu(data);
    for (int i = 1; i <= 3; ++i) {
        bool nalezena = false;
        // The IDs have changed, so patrols are matched by first surname and first name against the
        // race as it was saved, still held in zavod.
        for (int j = 1; j <= z.PocetHlidek; ++j)
            if (z.Hlidky[j].Prijmeni1 == zavod->Hlidky[i].Prijmeni1 &&
                z.Hlidky[j].Jmeno1 == zavod->Hlidky[i].Jmeno1) {
                EXPECT_EQ(z.Hlidky[j].CasNaTrati, i * 1000.0 / 86400) << i;
                nalezena = true;
            }
        EXPECT_TRUE(nalezena) << i;
    }
}

} // namespace
