/*
 * Checks the list of recently opened races. It covers the function pridat, which orders and trims
 * the list; the rule patriDoSeznamu, which decides which paths may enter it; and the object that
 * keeps the list in QSettings. The settings tests use an INI file in a temporary folder. That way,
 * what one object writes can be read back by a later object, or by a second object open on the
 * same file.
 */
#include "shell/NaposledyOtevrene.h"

#include "common/VypisQString.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One table row: popis names the row in a failure message, seznam is the list before, and vysledek
// is the list expected after adding cesta.
struct PripadPridani {
    const char* popis;
    QStringList seznam;
    QString cesta;
    QStringList vysledek;
};

// Paths from /z/od.dat to /z/do_.dat inclusive; cesty(1, 3) gives /z/1.dat, /z/2.dat and /z/3.dat.
QStringList cesty(int od, int do_) {
    QStringList c;
    for (int i = od; i <= do_; ++i)
        c.append(QStringLiteral("/z/%1.dat").arg(i));
    return c;
}

TEST(NaposledyOtevrene, AddPutsTheRaceFirstOnceAndKeepsEight) {
    // Worked case for the last row: [1, empty, 1, 2 to 10] loses the empty entry and the repeat,
    // giving 1 to 10, which the limit of eight cuts to 1 to 8. The other-spelling row shows that a
    // trailing space and a ./ segment are removed before paths are compared.
    const QList<PripadPridani> pripady = {
        {"first race", {}, QStringLiteral("/z/a.dat"), {QStringLiteral("/z/a.dat")}},
        {"newest first",
         {QStringLiteral("/z/a.dat")},
         QStringLiteral("/z/b.dat"),
         {QStringLiteral("/z/b.dat"), QStringLiteral("/z/a.dat")}},
        // Opened again: moved to the front, not listed twice.
        {"again moves to the front",
         {QStringLiteral("/z/a.dat"), QStringLiteral("/z/b.dat"), QStringLiteral("/z/c.dat")},
         QStringLiteral("/z/c.dat"),
         {QStringLiteral("/z/c.dat"), QStringLiteral("/z/a.dat"), QStringLiteral("/z/b.dat")}},
        {"already first stays", cesty(1, 3), QStringLiteral("/z/1.dat"), cesty(1, 3)},
        // The ninth race pushes the oldest out.
        {"ninth drops the oldest", cesty(1, 8), QStringLiteral("/z/0.dat"), cesty(0, 7)},
        // A race from the middle of a full list: nothing else drops.
        {"full list, race from the middle", cesty(1, 8), QStringLiteral("/z/5.dat"),
         QStringList{QStringLiteral("/z/5.dat")} + cesty(1, 4) + cesty(6, 8)},
        // The same file written another way is the same entry.
        {"same file, other spelling",
         {QStringLiteral("/z/a.dat"), QStringLiteral("/z/b.dat")},
         QStringLiteral("/z/./b.dat "),
         {QStringLiteral("/z/b.dat"), QStringLiteral("/z/a.dat")}},
        // Case counts: on Linux these are two files.
        {"case counts",
         {QStringLiteral("/z/a.dat")},
         QStringLiteral("/z/A.dat"),
         {QStringLiteral("/z/A.dat"), QStringLiteral("/z/a.dat")}},
        // An empty path adds nothing but still cleans a list edited by hand.
        {"nothing added cleans the list",
         QStringList{QStringLiteral("/z/1.dat"), QString(), QStringLiteral("/z/1.dat")} +
             cesty(2, 10),
         QString(), cesty(1, 8)},
    };
    for (const PripadPridani& p : pripady)
        EXPECT_EQ(NaposledyOtevrene::pridat(p.seznam, p.cesta), p.vysledek) << p.popis;
}

TEST(NaposledyOtevrene, OnlyRacesUnderTheirOwnPathBelong) {
    // A name ending in New.dat is kept out, compared with case, while New.dat followed by another
    // suffix still belongs. Empty and blank paths never belong.
    const QList<std::pair<QString, bool>> pripady = {
        {QStringLiteral("/home/u/zavod.dat"), true},
        {QStringLiteral("/home/u/data/New.dat"), false},
        // Only the end of the name is compared, as the closing question does.
        {QStringLiteral("/home/u/MyNew.dat"), false},
        {QStringLiteral("/home/u/new.dat"), true},
        {QStringLiteral("/home/u/New.dat.zaloha"), true},
        {QString(), false},
        {QStringLiteral("   "), false},
    };
    for (const auto& [cesta, patri] : pripady)
        EXPECT_EQ(NaposledyOtevrene::patriDoSeznamu(cesta), patri) << cesta.toStdString();
}

class NaposledyOtevreneVNastaveni : public ::testing::Test {
protected:
    QString vSlozce(const QString& nazev) const { return QDir(slozka.path()).filePath(nazev); }
    QString nastaveni() const { return vSlozce(QStringLiteral("Trasomat.conf")); }
    void vytvorit(const QString& cesta) {
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    QTemporaryDir slozka;
};

TEST_F(NaposledyOtevreneVNastaveni, ListOutlivesTheRunAndMarksMissingFiles) {
    const QString zavod = vSlozce(QStringLiteral("zavod.dat"));
    const QString smazany = vSlozce(QStringLiteral("smazany.dat"));
    vytvorit(zavod);
    {
        // This settings object is destroyed at the end of the block, which writes the file before
        // the next object reads it.
        QSettings s(nastaveni(), QSettings::IniFormat);
        NaposledyOtevrene seznam(&s);
        seznam.zaznamenat(smazany);
        // Refused by patriDoSeznamu, so only two entries are read back.
        seznam.zaznamenat(vSlozce(QStringLiteral("data/New.dat")));
        seznam.zaznamenat(zavod);
    }
    // The next run reads what this one wrote.
    QSettings s(nastaveni(), QSettings::IniFormat);
    // Newest first. The deleted race was never created, so it is listed with existuje false rather
    // than dropped.
    const QList<NaposledyOtevrene::Polozka> polozky = NaposledyOtevrene(&s).polozky();
    ASSERT_EQ(polozky.size(), 2);
    EXPECT_EQ(polozky[0].cesta, zavod);
    EXPECT_TRUE(polozky[0].existuje);
    EXPECT_EQ(polozky[1].cesta, smazany);
    EXPECT_FALSE(polozky[1].existuje);
}

TEST_F(NaposledyOtevreneVNastaveni, AnotherCopysRaceIsKeptWhenThisOneAdds) {
    QSettings prvni(nastaveni(), QSettings::IniFormat);
    QSettings druhy(nastaveni(), QSettings::IniFormat);
    NaposledyOtevrene a(&prvni);
    NaposledyOtevrene b(&druhy);
    // b adds its race between a's two adds. For b to see all three, a's second add must build on
    // what is stored, b's entry included.
    a.zaznamenat(QStringLiteral("/z/a.dat"));
    b.zaznamenat(QStringLiteral("/z/b.dat"));
    a.zaznamenat(QStringLiteral("/z/c.dat"));
    QStringList vsechny;
    for (const NaposledyOtevrene::Polozka& p : b.polozky())
        vsechny.append(p.cesta);
    EXPECT_EQ(vsechny, (QStringList{QStringLiteral("/z/c.dat"), QStringLiteral("/z/b.dat"),
                                    QStringLiteral("/z/a.dat")}));
}

TEST(NaposledyOtevrene, WithoutSettingsTheListLastsThisRunOnly) {
    NaposledyOtevrene seznam;
    seznam.zaznamenat(QStringLiteral("/z/a.dat"));
    seznam.zaznamenat(QStringLiteral("/z/b.dat"));
    ASSERT_EQ(seznam.polozky().size(), 2);
    EXPECT_EQ(seznam.polozky()[0].cesta, QStringLiteral("/z/b.dat"));
    // A new object without settings starts empty, so nothing recorded by the first one is shared.
    EXPECT_TRUE(NaposledyOtevrene().polozky().isEmpty());
}

} // namespace
