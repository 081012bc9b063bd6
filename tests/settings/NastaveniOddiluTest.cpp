/*
 * Exercises NastaveniOddilu, which edits a race's club list and shows it sorted in Czech order.
 * nacist loads the list from the Zavod slots, and vybrat and najit set the selection. pridat,
 * upravit and smazat check their input, report every failing check through the scripted dialogs
 * and rewrite the slots to the list's order. Renaming and deleting also rewrite patrol clubs in
 * the start list, the results table and the patrol records. The fixture fills both tables from the
 * records and only then calls nacist, so a test that changes the slots must call nacist again
 * before any command.
 */
#include "settings/NastaveniOddilu.h"

#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/VypisQString.h"
#include "model/VychoziZavod.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// The club name that deleting puts in place of the removed club, in every patrol field that held
// it.
const QString Neregistrovany = QStringLiteral("neregistrován(a)");
// pridat shows this one when the trimmed name is already in the list, and upravit shows the next
// one for the same case.
const QString JizVlozen = QStringLiteral("Tento název oddílu je již vložen.");
const QString JizExistuje = QStringLiteral("Tento název oddílu již existuje.");
const QString NeniZadan = QStringLiteral("Není zadán název oddílu.");
// Shown at every add while the list holds 100 clubs, even together with other messages for the
// same call.
const QString Kapacita = QStringLiteral("Maximální kapacita programu je 100 oddílů.");
// These three concern the selection: nothing selected, or the unregistered item, which can be
// neither renamed nor deleted.
const QString NeniVybrana = QStringLiteral("Není vybrána žádná položka.");
const QString NelzeUpravit = QStringLiteral("Tato položka nelze upravit.");
const QString NelzeSmazat = QStringLiteral("Tato položka nelze smazat.");
const QString Nenalezen = QStringLiteral("Tento název oddílu nebyl nalezen.");

// One character and whether povolenZnakOddilu must accept it.
struct ZnakOddilu {
    char32_t znak;
    bool povolen;
};

// Test lists show the case, not its bytes.
void PrintTo(const ZnakOddilu& p, std::ostream* os) {
    *os << "U+" << std::hex << static_cast<unsigned>(p.znak);
}

class PovolenZnakOddilu : public ::testing::TestWithParam<ZnakOddilu> {};

// The stream adds the code point to the failure text, so a failing case names its character.
TEST_P(PovolenZnakOddilu, FollowsTheWindows1250Code) {
    EXPECT_EQ(povolenZnakOddilu(GetParam().znak), GetParam().povolen)
        << "U+" << std::hex << static_cast<unsigned>(GetParam().znak);
}

// Every case passes one char32_t code point. The emoji lies beyond U+FFFF and reaches the function
// as a single value, not as a surrogate pair.
INSTANTIATE_TEST_SUITE_P(
    Znaky, PovolenZnakOddilu,
    ::testing::Values(
        // Backspace, the edges of every accepted range and Czech letters.
        ZnakOddilu{U'\b', true}, ZnakOddilu{U' ', true}, ZnakOddilu{U'^', true},
        ZnakOddilu{U'`', true}, ZnakOddilu{U'~', true}, ZnakOddilu{U'€', true},
        ZnakOddilu{U'©', true}, ZnakOddilu{U'«', true}, ZnakOddilu{U'Ż', true},
        ZnakOddilu{U'ł', true}, ZnakOddilu{U'Î', true}, ZnakOddilu{U'Đ', true},
        ZnakOddilu{U'Ú', true}, ZnakOddilu{U'Ý', true}, ZnakOddilu{U'Ţ', true},
        ZnakOddilu{U'ŕ', true}, ZnakOddilu{U'í', true}, ZnakOddilu{U'ď', true},
        ZnakOddilu{U'ý', true}, ZnakOddilu{U'Š', true}, ZnakOddilu{U'ž', true},
        ZnakOddilu{U'č', true}, ZnakOddilu{U'Ř', true}, ZnakOddilu{U'ů', true},
        // The underscore, control keys and the codes between the ranges.
        ZnakOddilu{U'_', false}, ZnakOddilu{U'\r', false}, ZnakOddilu{U'\t', false},
        ZnakOddilu{U'\x16', false}, ZnakOddilu{U'\x7f', false}, ZnakOddilu{U'Ş', false},
        ZnakOddilu{U'°', false}, ZnakOddilu{U'±', false}, ZnakOddilu{U'˛', false},
        ZnakOddilu{U'Ď', false}, ZnakOddilu{U'Ű', false}, ZnakOddilu{U'Ü', false},
        ZnakOddilu{U'ß', false}, ZnakOddilu{U'î', false}, ZnakOddilu{U'ţ', false},
        ZnakOddilu{U'˙', false},
        // Characters the code page lacks.
        ZnakOddilu{U'ñ', false}, ZnakOddilu{U'Ω', false}, ZnakOddilu{U'中', false},
        ZnakOddilu{U'\U0001F600', false}));

// nazvyOddilu trims each name and sorts in Czech order, so "Č" follows "C", "Ch" follows "H", and
// the lowercase "neregistrován(a)" sits between "Chrudim" and "Žabky".
TEST(NazvyOddilu, AreTrimmedAndInCzechOrder) {
    Zavod z;
    const QStringList nazvy = {"Žabky", " Chrudim ", "Hradec",
                               "Čápi",  "Cvrčci",    "neregistrován(a)"};
    // Slots are numbered from 1 and only the first PocetOddilu of them count.
    z.PocetOddilu = static_cast<int16_t>(nazvy.size());
    for (int i = 0; i < nazvy.size(); ++i)
        z.Oddily[i + 1].NazevOddilu = nazvy[i];
    // The slot just past the count would sort first if it were read, so its absence shows that the
    // count bounds the read.
    z.Oddily[nazvy.size() + 1].NazevOddilu = QStringLiteral("Aaa mimo seznam");

    EXPECT_EQ(nazvyOddilu(z),
              (QStringList{"Cvrčci", "Čápi", "Hradec", "Chrudim", "neregistrován(a)", "Žabky"}));
}

// A race of four clubs in unsorted slots and three patrols, with both working
// tables filled from the records.
class NastaveniOddiluTest : public ::testing::Test {
protected:
    // The fixed random source makes the defaults and the working data the same in every test. The
    // order of steps matters: defaults, clubs, patrols, tables, and then nacist, which reads the
    // slots as they stand.
    NastaveniOddiluTest() : data(nahoda) {
        Zavod& z = data.zavod();
        naplnitVychozimiHodnotami(z, nahoda);
        // The slots are deliberately unsorted, with the unregistered entry in slot 2, so any
        // reordering shows in sloty().
        nastavitOddily({"Sokol", "neregistrován(a)", "Žabky", "Čápi"});
        z.PocetHlidek = 3;
        // Patrol 1 has a second club "_" that the list lacks, and patrol 2 has "Sokol " with a
        // trailing space. Renaming must reach the padded form, and deleting must leave the unknown
        // one alone.
        z.Hlidky[1] = hlidka(1, "Sokol", "_");
        z.Hlidky[2] = hlidka(2, "Čápi", "Sokol ");
        z.Hlidky[3] = hlidka(3, "Žabky", "Čápi");
        NaplnitTabulky(data);
        oddily.nacist();
    }

    // Overwrites slots 1 to n and sets the count, leaving later slots as they were. It does not
    // reload the list.
    void nastavitOddily(const QStringList& nazvy) {
        Zavod& z = data.zavod();
        z.PocetOddilu = static_cast<int16_t>(nazvy.size());
        for (int i = 0; i < nazvy.size(); ++i)
            z.Oddily[i + 1].NazevOddilu = nazvy[i];
    }

    // Starts from prazdnaHlidka and sets only what the tests tell apart; the start time differs
    // per id.
    static Hlidka hlidka(int id, const char* oddil1, const char* oddil2) {
        Hlidka h = prazdnaHlidka();
        h.ID = id;
        h.Prijmeni1 = QStringLiteral("Hlídka %1").arg(id);
        h.Oddil1 = QString::fromUtf8(oddil1);
        h.Oddil2 = QString::fromUtf8(oddil2);
        h.PredpokladanyCasStart = id / 24.0;
        return h;
    }

    // The slot names in slot order, compared with polozky() to prove that a command rewrote the
    // slots.
    QStringList sloty() const {
        QStringList nazvy;
        for (int i = 1; i <= data.zavod().PocetOddilu; ++i)
            nazvy.append(data.zavod().Oddily[i].NazevOddilu);
        return nazvy;
    }

    // Clubs of patrol `id` in the start list, the results table and the record.
    struct OddilyHlidky {
        // stl columns come from the start list, vsl columns from the results table, and zaznam
        // from the record.
        QString stl1, stl2, vsl1, vsl2, zaznam1, zaznam2;
        bool operator==(const OddilyHlidky&) const = default;
    };
    // Rows are scanned from 1 because row 0 is the header, and they are matched on the ID column's
    // text. A patrol missing from a table leaves that pair empty. The record fields are trimmed,
    // so "Sokol " reads as "Sokol".
    OddilyHlidky oddilyHlidky(int id) const {
        OddilyHlidky o;
        const Mrizka& stl = data.startovniListina();
        for (int r = 1; r < stl.pocetRadku(); ++r)
            if (stl.text(r, Stl::ID) == QString::number(id)) {
                o.stl1 = stl.text(r, Stl::Oddil1);
                o.stl2 = stl.text(r, Stl::Oddil2);
            }
        const Mrizka& vsl = data.vysledkovaListina();
        for (int r = 1; r < vsl.pocetRadku(); ++r)
            if (vsl.text(r, Vsl::ID) == QString::number(id)) {
                o.vsl1 = vsl.text(r, Vsl::Oddil1);
                o.vsl2 = vsl.text(r, Vsl::Oddil2);
            }
        for (int i = 1; i <= data.zavod().PocetHlidek; ++i)
            if (data.zavod().Hlidky[i].ID == id) {
                o.zaznam1 = data.zavod().Hlidky[i].Oddil1.trimmed();
                o.zaznam2 = data.zavod().Hlidky[i].Oddil2.trimmed();
            }
        return o;
    }
    // The same pair is expected in all three places.
    static OddilyHlidky vsude(const QString& oddil1, const QString& oddil2) {
        return {oddil1, oddil2, oddil1, oddil2, oddil1, oddil2};
    }

    // Position in the sorted list, or -1 when the name is absent. vybrat takes positions, so tests
    // select by name through this.
    int index(const QString& nazev) const {
        return static_cast<int>(oddily.polozky().indexOf(nazev));
    }

    // The declaration order is required: data is built from nahoda, and oddily keeps data and
    // dialogy, so both must exist before it.
    PevnyNahodnyZdroj nahoda;
    SkriptovaneDialogy dialogy;
    PracovniData data;
    NastaveniOddilu oddily{data, dialogy};
};

TEST_F(NastaveniOddiluTest, OpensWithTheClubsSortedAndNothingSelected) {
    EXPECT_EQ(oddily.polozky(), (QStringList{"Čápi", "neregistrován(a)", "Sokol", "Žabky"}));
    // -1 means no item is selected.
    EXPECT_EQ(oddily.vybrana(), -1);
    // Only a command rewrites the slots.
    EXPECT_EQ(sloty(), (QStringList{"Sokol", "neregistrován(a)", "Žabky", "Čápi"}));
}

// Position 2 of the sorted list is "Sokol". Passing -1 clears the selection and returns an empty
// string.
TEST_F(NastaveniOddiluTest, SelectingGivesTheItemsName) {
    EXPECT_EQ(oddily.vybrat(2), QStringLiteral("Sokol"));
    EXPECT_EQ(oddily.vybrana(), 2);
    EXPECT_EQ(oddily.vybrat(-1), QString());
    EXPECT_EQ(oddily.vybrana(), -1);
}

// zpravy lists the expected messages in the order they are shown.
struct PripadPridani {
    const char* text;
    QStringList zpravy;
    QStringList seznam; // the list afterwards
};

// Test lists show the case, not its bytes.
void PrintTo(const PripadPridani& p, std::ostream* os) {
    *os << '"' << p.text << '"';
}

class PridaniOddilu : public NastaveniOddiluTest,
                      public ::testing::WithParamInterface<PripadPridani> {};

// pridat reports success exactly when no message was shown, and every message carries the same
// title.
TEST_P(PridaniOddilu, ChecksThenAddsInSortedPlace) {
    const PripadPridani& p = GetParam();
    const bool pridano = oddily.pridat(QString::fromUtf8(p.text));

    EXPECT_EQ(dialogy.zpravy(), p.zpravy);
    for (const auto& v : dialogy.volani())
        EXPECT_EQ(v.titulek, QStringLiteral("Upozornění"));
    EXPECT_EQ(pridano, p.zpravy.isEmpty());
    EXPECT_EQ(oddily.polozky(), p.seznam);
    // Whether or not the club was added, the slots follow the list.
    EXPECT_EQ(sloty(), p.seznam);
    EXPECT_EQ(data.zavod().PocetOddilu, p.seznam.size());
}

// The cases show that input is trimmed and that the duplicate check is case-sensitive: "sokol" is
// added, sorting just before "Sokol". The unregistered entry counts as a duplicate. A blank name
// gives only NeniZadan.
INSTANTIATE_TEST_SUITE_P(
    Pripady, PridaniOddilu,
    ::testing::Values(
        PripadPridani{"Lvi", {}, {"Čápi", "Lvi", "neregistrován(a)", "Sokol", "Žabky"}},
        PripadPridani{"  Orlík Č. Budějovice ",
                      {},
                      {"Čápi", "neregistrován(a)", "Orlík Č. Budějovice", "Sokol", "Žabky"}},
        PripadPridani{"Cvrčci", {}, {"Cvrčci", "Čápi", "neregistrován(a)", "Sokol", "Žabky"}},
        PripadPridani{"sokol", {}, {"Čápi", "neregistrován(a)", "sokol", "Sokol", "Žabky"}},
        PripadPridani{"Sokol", {JizVlozen}, {"Čápi", "neregistrován(a)", "Sokol", "Žabky"}},
        PripadPridani{" Sokol  ", {JizVlozen}, {"Čápi", "neregistrován(a)", "Sokol", "Žabky"}},
        PripadPridani{
            "neregistrován(a)", {JizVlozen}, {"Čápi", "neregistrován(a)", "Sokol", "Žabky"}},
        PripadPridani{"", {NeniZadan}, {"Čápi", "neregistrován(a)", "Sokol", "Žabky"}},
        PripadPridani{"   ", {NeniZadan}, {"Čápi", "neregistrován(a)", "Sokol", "Žabky"}}));

// One entry plus 98 numbered clubs makes 99, so the add to 100 succeeds. The next add is refused
// with Kapacita alone, and the count stays 100.
TEST_F(NastaveniOddiluTest, HundredthClubIsAcceptedAndHundredAndFirstRefused) {
    QStringList nazvy = {"neregistrován(a)"};
    for (int i = 2; i <= 99; ++i)
        nazvy.append(QStringLiteral("Oddíl %1").arg(i, 3, 10, QLatin1Char('0')));
    nastavitOddily(nazvy);
    // The slots changed after the fixture loaded them, so the list must be reloaded.
    oddily.nacist();

    EXPECT_TRUE(oddily.pridat(QStringLiteral("Stovka")));
    EXPECT_EQ(data.zavod().PocetOddilu, 100);
    EXPECT_TRUE(dialogy.zpravy().isEmpty());

    EXPECT_FALSE(oddily.pridat(QStringLiteral("Navíc")));
    EXPECT_EQ(dialogy.zpravy(), QStringList{Kapacita});
    EXPECT_EQ(data.zavod().PocetOddilu, 100);
    EXPECT_FALSE(oddily.polozky().contains(QStringLiteral("Navíc")));
}

// With 100 clubs, each call reports its own failing checks and then Kapacita. The four messages
// gathered over both calls show that no check stops the others.
TEST_F(NastaveniOddiluTest, FullListShowsEveryFailingCheck) {
    QStringList nazvy = {"neregistrován(a)"};
    for (int i = 2; i <= 100; ++i)
        nazvy.append(QStringLiteral("Oddíl %1").arg(i));
    nastavitOddily(nazvy);
    oddily.nacist();

    oddily.pridat(QStringLiteral("Oddíl 7"));
    oddily.pridat(QString());

    EXPECT_EQ(dialogy.zpravy(), (QStringList{JizVlozen, Kapacita, NeniZadan, Kapacita}));
}

// "Bobři" sorts first and moves "Sokol" from position 2 to 3. The selection follows the item, not
// the position.
TEST_F(NastaveniOddiluTest, AddingKeepsTheSelectedItemSelected) {
    oddily.vybrat(index(QStringLiteral("Sokol")));
    oddily.pridat(QStringLiteral("Bobři"));
    ASSERT_GE(oddily.vybrana(), 0);
    EXPECT_EQ(oddily.polozky()[oddily.vybrana()], QStringLiteral("Sokol"));
}

struct PripadUpravy {
    const char* vybrany; // nullptr: nothing selected
    const char* text;
    QStringList zpravy;
};

// Test lists show the case, not its bytes.
void PrintTo(const PripadUpravy& p, std::ostream* os) {
    *os << (p.vybrany ? p.vybrany : "(nic)") << " -> \"" << p.text << '"';
}

class UpravaOddiluOdmitnuta : public NastaveniOddiluTest,
                              public ::testing::WithParamInterface<PripadUpravy> {};

// A refused rename leaves the list, the slots and every club field of patrols 1 and 3 untouched.
TEST_P(UpravaOddiluOdmitnuta, ShowsEveryFailingCheckAndChangesNoPatrol) {
    const PripadUpravy& p = GetParam();
    if (p.vybrany)
        oddily.vybrat(index(QString::fromUtf8(p.vybrany)));

    EXPECT_FALSE(oddily.upravit(QString::fromUtf8(p.text)));

    EXPECT_EQ(dialogy.zpravy(), p.zpravy);
    EXPECT_EQ(oddily.polozky(), (QStringList{"Čápi", "neregistrován(a)", "Sokol", "Žabky"}));
    EXPECT_EQ(sloty(), oddily.polozky());
    EXPECT_EQ(oddilyHlidky(1), vsude("Sokol", "_"));
    EXPECT_EQ(oddilyHlidky(3), vsude("Žabky", "Čápi"));
}

// Checks add up: without a selection the text is still checked. Renaming to the selected item's
// own name, or to a name that matches only after trimming, counts as existing.
INSTANTIATE_TEST_SUITE_P(
    Pripady, UpravaOddiluOdmitnuta,
    ::testing::Values(PripadUpravy{nullptr, "Lvi", {NeniVybrana}},
                      PripadUpravy{nullptr, "", {NeniVybrana, NeniZadan}},
                      PripadUpravy{nullptr, "Žabky", {NeniVybrana, JizExistuje}},
                      PripadUpravy{"neregistrován(a)", "Lvi", {NelzeUpravit}},
                      PripadUpravy{"neregistrován(a)", " Sokol ", {NelzeUpravit, JizExistuje}},
                      PripadUpravy{"Sokol", "Sokol", {JizExistuje}},
                      PripadUpravy{"Sokol", "Čápi", {JizExistuje}},
                      PripadUpravy{"Sokol", "  ", {NeniZadan}}));

// The added row is the fourth after the header, so the rename must also search start-list rows
// that have no record.
TEST_F(NastaveniOddiluTest, RenamingReachesBothTablesAndTheRecords) {
    // A patrol entered since the tables were filled exists only in the start list.
    data.startovniListina().pridatRadek(
        QStringLiteral("4\t\tNová\t\t\tSokol\t\t\t\tSokol\tK1\t0:00:00\t4"));
    oddily.vybrat(index(QStringLiteral("Sokol")));

    // The new name is stored trimmed, and the selection is cleared after a rename. Patrol 2's
    // padded "Sokol " is replaced too, while other clubs keep their names.
    EXPECT_TRUE(oddily.upravit(QStringLiteral("  Orli ")));

    EXPECT_TRUE(dialogy.zpravy().isEmpty());
    EXPECT_EQ(oddily.polozky(), (QStringList{"Čápi", "neregistrován(a)", "Orli", "Žabky"}));
    EXPECT_EQ(oddily.vybrana(), -1);
    EXPECT_EQ(sloty(), oddily.polozky());
    EXPECT_EQ(data.zavod().PocetOddilu, 4);
    EXPECT_EQ(oddilyHlidky(1), vsude("Orli", "_"));
    EXPECT_EQ(oddilyHlidky(2), vsude("Čápi", "Orli"));
    EXPECT_EQ(oddilyHlidky(3), vsude("Žabky", "Čápi"));
    EXPECT_EQ(data.startovniListina().text(4, Stl::Oddil1), QStringLiteral("Orli"));
    EXPECT_EQ(data.startovniListina().text(4, Stl::Oddil2), QStringLiteral("Orli"));
}

// Without "Čápi", "neregistrován(a)" comes first, and "Zubři" lands between "Sokol" and "Žabky".
TEST_F(NastaveniOddiluTest, RenamedClubMovesToItsSortedPlace) {
    oddily.vybrat(index(QStringLiteral("Čápi")));
    ASSERT_TRUE(oddily.upravit(QStringLiteral("Zubři")));
    EXPECT_EQ(oddily.polozky(), (QStringList{"neregistrován(a)", "Sokol", "Zubři", "Žabky"}));
    EXPECT_EQ(sloty(), oddily.polozky());
}

// Patrol 2 loses its first club and patrol 3 its second, and both become the unregistered name.
// Patrol 1's "_" stays, so only the deleted name is replaced. The remaining slots close up to
// three.
TEST_F(NastaveniOddiluTest, DeletingASecondClubMovesThatRacerToUnregistered) {
    oddily.vybrat(index(QStringLiteral("Čápi")));

    EXPECT_TRUE(oddily.smazat());

    EXPECT_TRUE(dialogy.zpravy().isEmpty());
    EXPECT_EQ(oddily.polozky(), (QStringList{"neregistrován(a)", "Sokol", "Žabky"}));
    EXPECT_EQ(oddily.vybrana(), -1);
    EXPECT_EQ(data.zavod().PocetOddilu, 3);
    EXPECT_EQ(sloty(), oddily.polozky());
    EXPECT_EQ(oddilyHlidky(1), vsude("Sokol", "_"));
    EXPECT_EQ(oddilyHlidky(2), vsude(Neregistrovany, "Sokol"));
    EXPECT_EQ(oddilyHlidky(3), vsude("Žabky", Neregistrovany));
}

TEST_F(NastaveniOddiluTest, DeletingMovesThePatrolsOfTheRemovedClubOnly) {
    // Whatever the name box holds, no patrol is left with a club the list no longer has.
    oddily.vybrat(index(QStringLiteral("Žabky")));

    EXPECT_TRUE(oddily.smazat());

    EXPECT_EQ(oddily.polozky(), (QStringList{"Čápi", "neregistrován(a)", "Sokol"}));
    EXPECT_EQ(oddilyHlidky(1), vsude("Sokol", "_"));
    EXPECT_EQ(oddilyHlidky(3), vsude(Neregistrovany, "Čápi"));
}

// vybrany is nullptr when nothing is selected.
struct PripadMazani {
    const char* vybrany;
    QStringList zpravy;
};

// Test lists show the case, not its bytes.
void PrintTo(const PripadMazani& p, std::ostream* os) {
    *os << (p.vybrany ? p.vybrany : "(nic)");
}

class MazaniOddiluOdmitnuto : public NastaveniOddiluTest,
                              public ::testing::WithParamInterface<PripadMazani> {};

// Neither a missing selection nor the unregistered item deletes anything, and patrol 2 keeps both
// clubs.
TEST_P(MazaniOddiluOdmitnuto, KeepsEveryClubAndPatrol) {
    if (GetParam().vybrany)
        oddily.vybrat(index(QString::fromUtf8(GetParam().vybrany)));

    EXPECT_FALSE(oddily.smazat());

    EXPECT_EQ(dialogy.zpravy(), GetParam().zpravy);
    EXPECT_EQ(data.zavod().PocetOddilu, 4);
    EXPECT_EQ(oddily.polozky(), (QStringList{"Čápi", "neregistrován(a)", "Sokol", "Žabky"}));
    // A refused command still puts the slots into the list's order.
    EXPECT_EQ(sloty(), oddily.polozky());
    EXPECT_EQ(oddilyHlidky(2), vsude("Čápi", "Sokol"));
}

INSTANTIATE_TEST_SUITE_P(Pripady, MazaniOddiluOdmitnuto,
                         ::testing::Values(PripadMazani{nullptr, {NeniVybrana}},
                                           PripadMazani{"neregistrován(a)", {NelzeSmazat}}));

// The sorted list is [neregistrován(a), Sokol, Sokol, Žabky]. The trimmed search matches positions
// 1 and 2, and the later one, 2, is selected.
TEST_F(NastaveniOddiluTest, FindSelectsTheLastEqualItem) {
    // A loaded race may hold a name twice.
    nastavitOddily({"Sokol", "neregistrován(a)", "Sokol", "Žabky"});
    oddily.nacist();

    EXPECT_TRUE(oddily.najit(QStringLiteral(" Sokol ")));
    EXPECT_EQ(oddily.vybrana(), 2);
    EXPECT_TRUE(dialogy.zpravy().isEmpty());
}

// The search is case-sensitive. A miss shows Nenalezen and keeps the earlier selection.
TEST_F(NastaveniOddiluTest, FindWithoutMatchKeepsTheSelection) {
    oddily.vybrat(index(QStringLiteral("Žabky")));

    EXPECT_FALSE(oddily.najit(QStringLiteral("sokol")));

    EXPECT_EQ(dialogy.zpravy(), QStringList{Nenalezen});
    EXPECT_EQ(oddily.vybrana(), index(QStringLiteral("Žabky")));
}

} // namespace
