#pragma once

// One run of the main window over a temporary program folder, with its recovery
// files in a folder of their own, and the race of the test data copied to
// "zavod.dat" there.

#include "common/PevneHodiny.h"
#include "common/PevnyNahodnyZdroj.h"
#include "common/SkriptovaneDialogy.h"
#include "common/TestovaciData.h"
#include "shell/ObnovaZavodu.h"
#include "shell/ui/Form1.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"
#include "tables/ui/TabulkaMrizky.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// The user clicks row `radek` (1..) of a table.
inline void kliknoutNaRadek(TabulkaMrizky* tabulka, int radek) {
    const QRect bunka = tabulka->visualRect(tabulka->model()->index(radek - 1, 1));
    QTest::mouseClick(tabulka->viewport(), Qt::LeftButton, Qt::NoModifier, bunka.center());
    QApplication::processEvents();
}

struct BehOkna {
    BehOkna(SkriptovaneDialogy& dialogy, PevneHodiny& hodiny, const QString& program,
            const QString& obnova)
        : data(nahoda), okno(data, dialogy, hodiny, program, obnova) {
        okno.resize(1280, 900);
        okno.show();
        okno.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&okno));
    }

    PevnyNahodnyZdroj nahoda;
    PracovniData data;
    Form1 okno;
};

class TestOkna : public ::testing::Test {
protected:
    TestOkna() {
        EXPECT_TRUE(QFile::copy(cestaTestovacichDat(QStringLiteral("ukazkovy-zavod.dat")), zavod));
        QFile::setPermissions(zavod, QFile::ReadOwner | QFile::WriteOwner);
    }

    std::unique_ptr<BehOkna> spustit() {
        return std::make_unique<BehOkna>(dialogy, hodiny, slozka.path(), slozkaObnovy);
    }
    // A run started on the test race, as `trasomat zavod.dat` starts.
    std::unique_ptr<BehOkna> spustitSeZavodem() {
        auto beh = spustit();
        beh->okno.poSpusteni(zavod);
        EXPECT_TRUE(beh->okno.jeZavodOtevren());
        return beh;
    }

    QString vSlozce(const QString& nazev) const { return QDir(slozka.path()).filePath(nazev); }
    static QByteArray obsah(const QString& cesta) {
        QFile f(cesta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void zapsat(const QString& cesta, const QByteArray& bajty) {
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bajty);
    }
    // The recovery files now in their folder.
    QStringList souboryObnovy() const {
        return QDir(slozkaObnovy)
            .entryList({QStringLiteral("obnova*.dat")}, QDir::Files, QDir::Name);
    }
    // The race in the one recovery file there is.
    std::optional<ZaznamObnovy> obnova() const {
        const QStringList soubory = souboryObnovy();
        if (soubory.size() != 1)
            return std::nullopt;
        return zaznamObnovyZBajtu(obsah(QDir(slozkaObnovy).filePath(soubory[0])));
    }

    static void klavesa(QKeyCombination kombinace) {
        QWidget* cil = QApplication::focusWidget();
        if (!cil)
            cil = QApplication::activeWindow();
        ASSERT_NE(cil, nullptr);
        QTest::keyClick(cil, kombinace.key(), kombinace.keyboardModifiers());
        QApplication::processEvents();
    }
    static QAction* akce(BehOkna& beh, const char* nazev) {
        QAction* a = beh.okno.akce(QString::fromUtf8(nazev));
        EXPECT_NE(a, nullptr) << nazev;
        return a;
    }
    // "Uložit" and the bytes it wrote.
    QByteArray ulozit(BehOkna& beh) {
        akce(beh, "mnuSouborUlozit")->trigger();
        return obsah(beh.data.zavod().CestaAktualnihoSouboru);
    }

    QTemporaryDir slozka;
    const QString zavod = vSlozce(QStringLiteral("zavod.dat"));
    const QString slozkaObnovy = vSlozce(QStringLiteral("obnova"));
    SkriptovaneDialogy dialogy;
    PevneHodiny hodiny{2026};
};
