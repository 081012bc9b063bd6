#include "server/AdresaServeru.h"

#include "common/VypisQString.h"

#include <gtest/gtest.h>

TEST(AdresaServeru, AddressesOfARace) {
    AdresaServeru a;
    ASSERT_EQ(rozebratAdresuServeru(
                  QStringLiteral("postgresql://kancelar@server.local:5433/zavody?zavod=Jarn%C3%AD"
                                 "%20z%C3%A1vod%20%27%3B"),
                  ZavodVAdrese::Povinny, a),
              QString());
    EXPECT_EQ(a.hostitel, QStringLiteral("server.local"));
    EXPECT_EQ(a.port, 5433);
    EXPECT_EQ(a.uzivatel, QStringLiteral("kancelar"));
    EXPECT_EQ(a.databaze, QStringLiteral("zavody"));
    EXPECT_EQ(a.zavod, QStringLiteral("Jarní závod ';"));

    AdresaServeru b;
    ASSERT_EQ(rozebratAdresuServeru(QStringLiteral("postgres://10.0.0.5/db?sslmode=require"),
                                    ZavodVAdrese::Zakazany, b),
              QString());
    EXPECT_EQ(b.port, 5432);
    EXPECT_TRUE(b.uzivatel.isEmpty());
    EXPECT_EQ(b.sslmode, QStringLiteral("require"));
}

TEST(AdresaServeru, RefusedAddresses) {
    const QString heslo = QStringLiteral("Heslo do adresy serveru nepatří");
    const struct {
        const char* adresa;
        ZavodVAdrese zavod;
        QString zacatekChyby;
    } pripady[] = {
        // A password stays in the shell's history and the process list.
        {"postgresql://kancelar:tajne@server/zavody?zavod=A", ZavodVAdrese::Povinny, heslo},
        {"postgresql://kancelar@server/zavody?zavod=A&password=tajne", ZavodVAdrese::Povinny,
         heslo},
        {"postgresql://kancelar@server/zavody", ZavodVAdrese::Povinny,
         QStringLiteral("V adrese chybí název závodu")},
        {"postgresql://kancelar@server/zavody?zavod=%20", ZavodVAdrese::Povinny,
         QStringLiteral("V adrese chybí název závodu")},
        {"postgresql://kancelar@server/zavody?zavod=A", ZavodVAdrese::Zakazany,
         QStringLiteral("Tady se zadává jen server")},
        {"postgresql://kancelar@server/?zavod=A", ZavodVAdrese::Povinny,
         QStringLiteral("V adrese chybí databáze")},
        {"postgresql:///zavody?zavod=A", ZavodVAdrese::Povinny,
         QStringLiteral("V adrese chybí server")},
        // Options go to the driver's connection string as they are: only known ones.
        {"postgresql://server/zavody?zavod=A&sslmode=x%20host=jiny", ZavodVAdrese::Povinny,
         QStringLiteral("Adresa serveru má neznámou volbu „sslmode“")},
        {"postgresql://server/zavody?zavod=A&options=-c", ZavodVAdrese::Povinny,
         QStringLiteral("Adresa serveru má neznámou volbu „options“")},
    };
    for (const auto& p : pripady) {
        AdresaServeru a;
        const QString chyba = rozebratAdresuServeru(QString::fromUtf8(p.adresa), p.zavod, a);
        EXPECT_TRUE(chyba.startsWith(p.zacatekChyby)) << p.adresa << " → " << chyba.toStdString();
    }
}

TEST(AdresaServeru, OnlyPostgresqlAddressesAreServerRaces) {
    EXPECT_TRUE(jeAdresaServeru(QStringLiteral("postgresql://h/d?zavod=A")));
    EXPECT_TRUE(jeAdresaServeru(QStringLiteral("POSTGRES://h/d")));
    EXPECT_FALSE(jeAdresaServeru(QStringLiteral("zavod.dat")));
    EXPECT_FALSE(jeAdresaServeru(QStringLiteral("./postgresql://x.dat")));
    EXPECT_FALSE(jeAdresaServeru(QStringLiteral("http://h/d")));
}
