#pragma once

// The connect window of a main window, as its user fills it in for the test
// cluster; for the window tests of a server race.

#include "server/KlastrTestovaci.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace pripojeni {

template <typename T> T* prvek(QWidget* okno, const char* nazev) {
    T* w = okno->findChild<T*>(QString::fromLatin1(nazev));
    EXPECT_NE(w, nullptr) << nazev;
    return w;
}

// The connect window, filled in and confirmed as the user does it once the
// next command opens it; `zavod` is the race to choose from the list, or the
// name to store the race under.
inline void vPripojeni(const QString& pracoviste, const QString& zavod) {
    QTimer::singleShot(0, [pracoviste, zavod] {
        QWidget* okno = QApplication::activeModalWidget();
        ASSERT_NE(okno, nullptr);
        ASSERT_EQ(okno->objectName(), QStringLiteral("frmPripojeniKServeru"));
        const AdresaServeru a = klastr::adresa();
        prvek<QLineEdit>(okno, "txtHostitel")->setText(a.hostitel);
        prvek<QLineEdit>(okno, "txtPort")->setText(QString::number(a.port));
        prvek<QLineEdit>(okno, "txtDatabaze")->setText(a.databaze);
        prvek<QLineEdit>(okno, "txtUzivatel")->setText(a.uzivatel);
        prvek<QLineEdit>(okno, "txtPracoviste")->setText(pracoviste);
        if (auto* nazev = okno->findChild<QLineEdit*>(QStringLiteral("txtNazevZavodu"))) {
            nazev->setText(zavod);
            prvek<QPushButton>(okno, "cmdNahrat")->click();
            return;
        }
        prvek<QPushButton>(okno, "cmdNacist")->click();
        auto* seznam = prvek<QTreeWidget>(okno, "lstZavody");
        const auto polozky = seznam->findItems(zavod, Qt::MatchExactly);
        ASSERT_EQ(polozky.size(), 1);
        seznam->setCurrentItem(polozky[0]);
        prvek<QPushButton>(okno, "cmdOtevrit")->click();
    });
}

} // namespace pripojeni
