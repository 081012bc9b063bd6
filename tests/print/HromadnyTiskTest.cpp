#include "print/HromadnyTisk.h"
#include "common/VypisQString.h"
#include "dialogs/Dialogy.h"

#include <gtest/gtest.h>

namespace {

// Logs the messages in one list with the items handled, to see their order.
class ZapisDialogu final : public Dialogy {
public:
    // Holds a reference, so the list must outlive the dialogs object; each test keeps both in one
    // scope.
    explicit ZapisDialogu(QStringList& zaznam) : m_zaznam(zaznam) {}
    // Every message must carry the warning title and a single Ok button, and it is always answered
    // with Ok.
    Odpoved zprava(const QString& text, const QString& titulek, Ikona, Tlacitka tlacitka) override {
        EXPECT_EQ(titulek, QStringLiteral("Upozornění"));
        EXPECT_EQ(tlacitka, Tlacitka::Ok);
        m_zaznam.append(QStringLiteral("zpráva: ") + text);
        return Odpoved::Ok;
    }
    QString vstup(const QString&, const QString&, const QString&, int) override { return {}; }
    QString otevritSoubor(const QString&, const QString&, const QString&) override { return {}; }
    QString ulozitSoubor(const QString&, const QString&, const QString&) override { return {}; }

private:
    QStringList& m_zaznam;
};

TEST(HromadnyTiskTest, FourteenItemsAtOnceThenAWaitBeforeEachNamingThePreviousItem) {
    QStringList polozky;
    for (int i = 0; i < 16; ++i)
        polozky.append(QStringLiteral(" položka %1 ").arg(i));
    QStringList zaznam;
    ZapisDialogu dialogy(zaznam);
    // The third argument true sends the batch to a printer; the callback logs the index it is
    // given.
    HromadnyTisk(polozky, dialogy, true, [&](int i) { zaznam.append(QString::number(i)); });

    QStringList ocekavano;
    for (int i = 0; i < 14; ++i)
        ocekavano.append(QString::number(i));
    const QString cekani = QStringLiteral("zpráva: Vyčkejte, než tiskárna dokončí všechny tiskové "
                                          "úlohy a poté potvrďte tl. OK.\nTisk: ");
    // Items 0 to 13 go straight through; item 14 is preceded by a wait naming item 13, and item 15
    // by one naming item 14. The spaces around " položka 13 " are trimmed in the message.
    ocekavano << cekani + QStringLiteral("položka 13") << QStringLiteral("14")
              << cekani + QStringLiteral("položka 14") << QStringLiteral("15");
    EXPECT_EQ(zaznam, ocekavano);
}

// Fourteen items never wait for a printer; documents into a file never wait at all.
TEST(HromadnyTiskTest, NoWaitForFourteenItemsNorForAFile) {
    struct Pripad {
        int polozek;
        bool naTiskarnu;
    };
    // Fourteen items to a printer sits at the limit without a wait; 16 and 40 items not sent to a
    // printer exceed it and still never wait.
    for (const Pripad p : {Pripad{14, true}, Pripad{16, false}, Pripad{40, false}}) {
        SCOPED_TRACE(testing::Message() << p.polozek << " položek, tiskárna " << p.naTiskarnu);
        QStringList zaznam;
        ZapisDialogu dialogy(zaznam);
        HromadnyTisk(QStringList(p.polozek, QStringLiteral("x")), dialogy, p.naTiskarnu,
                     [&](int i) { zaznam.append(QString::number(i)); });
        QStringList ocekavano;
        for (int i = 0; i < p.polozek; ++i)
            ocekavano.append(QString::number(i));
        EXPECT_EQ(zaznam, ocekavano);
    }
}

} // namespace
