#include "results/ui/frmVysledneCasy.h"

#include "common/VypisQString.h"
#include "model/Cas.h"
#include "results/VysledekHlidky.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <gtest/gtest.h>
#include <tuple>

namespace {

double cas(const char* text) {
    return *textNaCas(QString::fromLatin1(text));
}

VysledekHlidky vysledek() {
    VysledekHlidky v;
    v.CasStart = cas("10:00:00");
    v.CasCil = cas("11:23:45");
    v.CasNaTrati = cas("1:23:45");
    v.ZdrznyCas = cas("0:02:00");
    v.VyslednyCas = cas("1:21:45");
    v.TrestneMinuty = 75;
    v.KonecnyCas = cas("2:36:45");
    return v;
}

QLineEdit* pole(const QDialog& okno, const char* nazev) {
    auto* p = okno.findChild<QLineEdit*>(QString::fromLatin1(nazev));
    EXPECT_NE(p, nullptr) << nazev;
    return p;
}

TEST(frmVysledneCasyTest, SevenReadOnlyFieldsWithTheirLabels) {
    frmVysledneCasy okno(vysledek());
    EXPECT_EQ(okno.objectName(), QStringLiteral("frmVysledneCasy"));
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Výsledné časy"));
    EXPECT_EQ(okno.layout()->sizeConstraint(), QLayout::SetFixedSize);

    const std::tuple<const char*, const char*, const char*> radky[] = {
        {"txtCil", "11:23:45", "CÍL"},
        {"txtStart", "10:00:00", "START"},
        {"txtCasNaTrati", "1:23:45", "ČAS NA TRATI"},
        {"txtZdrzeni", "0:02:00", "ZDRŽENÍ"},
        {"txtVyslednyCas", "1:21:45", "VÝSLEDNÝ ČAS"},
        {"txtTrestneMinuty", "75", "TRESTNÉ MINUTY"},
        {"txtKonecnyCas", "2:36:45", "KONEČNÝ VÝSLDEK"},
    };
    okno.show();
    int predchoziSpodek = -1;
    for (const auto& [nazev, text, popisek] : radky) {
        QLineEdit* p = pole(okno, nazev);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->text(), QString::fromLatin1(text)) << nazev;
        EXPECT_TRUE(p->isReadOnly()) << nazev;
        EXPECT_EQ(p->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << nazev;
        // Top to bottom, each with its bold label to the right.
        EXPECT_GT(p->geometry().top(), predchoziSpodek) << nazev;
        predchoziSpodek = p->geometry().bottom();
        const QLabel* l = nullptr;
        for (const QLabel* kandidat : okno.findChildren<QLabel*>())
            if (kandidat->text() == QString::fromUtf8(popisek))
                l = kandidat;
        ASSERT_NE(l, nullptr) << popisek;
        EXPECT_TRUE(l->font().bold()) << popisek;
        EXPECT_GT(l->geometry().left(), p->geometry().right()) << popisek;
        EXPECT_LT(std::abs(l->geometry().center().y() - p->geometry().center().y()), 8) << popisek;
    }
    for (const char* zvyraznene : {"txtTrestneMinuty", "txtKonecnyCas"}) {
        EXPECT_TRUE(pole(okno, zvyraznene)->font().bold()) << zvyraznene;
        EXPECT_EQ(pole(okno, zvyraznene)->palette().color(QPalette::Text), QColor(Qt::red));
    }
    EXPECT_FALSE(pole(okno, "txtCil")->font().bold());
}

TEST(frmVysledneCasyTest, TimesBelowZeroAndOverADayReadAsTimes) {
    VysledekHlidky v = vysledek();
    v.VyslednyCas = -cas("0:05:00");
    v.KonecnyCas = cas("25:00:00");
    frmVysledneCasy okno(v);
    EXPECT_EQ(pole(okno, "txtVyslednyCas")->text(), QStringLiteral("-0:05:00"));
    EXPECT_EQ(pole(okno, "txtKonecnyCas")->text(), QStringLiteral("25:00:00"));
}

TEST(frmVysledneCasyTest, OkOrEnterClosesTheWindow) {
    frmVysledneCasy okno(vysledek());
    auto* ok = okno.findChild<QPushButton*>(QStringLiteral("cmdOk"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("&OK"));
    QTimer::singleShot(0, &okno, [&] { QTest::keyClick(&okno, Qt::Key_Return); });
    EXPECT_EQ(okno.exec(), QDialog::Accepted);

    QTimer::singleShot(0, &okno, [&] { ok->click(); });
    EXPECT_EQ(okno.exec(), QDialog::Accepted);
}

} // namespace
