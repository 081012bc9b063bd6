#include "model/ZalohySouboru.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ZalohySouboru : public ::testing::Test {
protected:
    QString cesta(const QString& nazev) const { return QDir(slozka.path()).filePath(nazev); }
    void zapsat(const QString& soubor, const QByteArray& obsah) {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    }
    QByteArray precist(const QString& soubor) {
        QFile f(soubor);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(soubor);
        return f.readAll();
    }
    QStringList zalohy() const {
        return QDir(cesta(QStringLiteral("zalohy"))).entryList(QDir::Files, QDir::Name);
    }

    QTemporaryDir slozka;
    const QDateTime cas{QDate(2026, 6, 13), QTime(9, 30, 5)};
};

TEST_F(ZalohySouboru, KeepsTheReplacedBytesAndSkipsAnIdenticalOne) {
    const QString zavod = cesta(QStringLiteral("podzim.dat"));
    zapsat(zavod, "první");

    EXPECT_EQ(zalohovatPredPrepsanim(zavod, cas), QString());
    EXPECT_EQ(zalohy(), QStringList{QStringLiteral("podzim-20260613-093005.dat")});
    EXPECT_EQ(precist(cesta(QStringLiteral("zalohy/podzim-20260613-093005.dat"))), "první");

    // Saved again without a change: the newest backup already holds it.
    EXPECT_EQ(zalohovatPredPrepsanim(zavod, cas.addSecs(60)), QString());
    EXPECT_EQ(zalohy().size(), 1);

    // Changed within the same second: the name takes a suffix.
    zapsat(zavod, "druhý");
    EXPECT_EQ(zalohovatPredPrepsanim(zavod, cas), QString());
    zapsat(zavod, "třetí");
    EXPECT_EQ(zalohovatPredPrepsanim(zavod, cas), QString());
    EXPECT_EQ(zalohyZavodu(cesta(QStringLiteral("zalohy")), QStringLiteral("podzim")),
              (QStringList{QStringLiteral("podzim-20260613-093005.dat"),
                           QStringLiteral("podzim-20260613-093005-2.dat"),
                           QStringLiteral("podzim-20260613-093005-3.dat")}));
    EXPECT_EQ(precist(cesta(QStringLiteral("zalohy/podzim-20260613-093005-2.dat"))), "druhý");
    EXPECT_EQ(precist(cesta(QStringLiteral("zalohy/podzim-20260613-093005-3.dat"))), "třetí");
}

TEST_F(ZalohySouboru, NothingIsKeptForAFileNotYetThere) {
    EXPECT_EQ(zalohovatPredPrepsanim(cesta(QStringLiteral("novy.dat")), cas), QString());
    EXPECT_FALSE(QDir(cesta(QStringLiteral("zalohy"))).exists());
}

TEST_F(ZalohySouboru, TheNewestThirtyOfTheRaceStayAndNothingElseIsTouched) {
    ASSERT_TRUE(QDir(slozka.path()).mkdir(QStringLiteral("zalohy")));
    for (int den = 1; den <= PocetZaloh; ++den)
        zapsat(
            cesta(QStringLiteral("zalohy/podzim-202605%1-120000.dat").arg(den, 2, 10, QChar('0'))),
            QByteArray::number(den));
    const QStringList cizi = {QStringLiteral("jaro-20260101-120000.dat"),
                              QStringLiteral("podzim-obnova-20260101-120000.dat"),
                              QStringLiteral("podzim-x-20260101-120000.dat")};
    for (const QString& nazev : cizi)
        zapsat(cesta(QStringLiteral("zalohy/") + nazev), "cizí");
    const QString zavod = cesta(QStringLiteral("podzim.dat"));
    zapsat(zavod, "nový");

    EXPECT_EQ(zalohovatPredPrepsanim(zavod, cas), QString());

    const QStringList zavodu =
        zalohyZavodu(cesta(QStringLiteral("zalohy")), QStringLiteral("podzim"));
    ASSERT_EQ(zavodu.size(), PocetZaloh);
    EXPECT_EQ(zavodu.first(), QStringLiteral("podzim-20260502-120000.dat"));
    EXPECT_EQ(zavodu.last(), QStringLiteral("podzim-20260613-093005.dat"));
    for (const QString& nazev : cizi)
        EXPECT_TRUE(zalohy().contains(nazev)) << qPrintable(nazev);
}

TEST_F(ZalohySouboru, AFolderThatCannotBeMadeGivesTheReason) {
    const QString zavod = cesta(QStringLiteral("podzim.dat"));
    zapsat(zavod, "obsah");
    zapsat(cesta(QStringLiteral("zalohy")), "soubor místo složky");

    const QString duvod = zalohovatPredPrepsanim(zavod, cas);

    EXPECT_FALSE(duvod.isEmpty());
    EXPECT_EQ(precist(zavod), "obsah");
}

} // namespace
