/*
 * Shows a patrol's computed times in a modal, fixed-size dialog: each value sits in a read-only,
 * centred box beside a bold caption. The penalty minutes and the final result are bold and red. A
 * default OK button accepts the dialog.
 */
#include "results/ui/frmVysledneCasy.h"

#include "dialogs/ui/OknoNaObrazovce.h"
#include "model/Cas.h"
#include "results/VysledekHlidky.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

frmVysledneCasy::frmVysledneCasy(const VysledekHlidky& v, QWidget* rodic) : QDialog(rodic) {
    setObjectName(QStringLiteral("frmVysledneCasy"));
    setWindowTitle(QStringLiteral("Výsledné časy"));
    drzetNaObrazovce(*this);
    setModal(true);

    struct Radek {
        const char* pole;
        const char* popisek;
        QString text;
        bool zvyraznit;
    };
    // The times are formatted by casNaText, and the penalty minutes are written as a plain number.
    // The rows run from the finish down to the final result.
    const Radek radky[] = {
        {"txtCil", "CÍL", casNaText(v.CasCil), false},
        {"txtStart", "START", casNaText(v.CasStart), false},
        {"txtCasNaTrati", "ČAS NA TRATI", casNaText(v.CasNaTrati), false},
        {"txtZdrzeni", "ZDRŽENÍ", casNaText(v.ZdrznyCas), false},
        {"txtVyslednyCas", "VÝSLEDNÝ ČAS", casNaText(v.VyslednyCas), false},
        {"txtTrestneMinuty", "TRESTNÉ MINUTY", QString::number(v.TrestneMinuty), true},
        {"txtKonecnyCas", "KONEČNÝ VÝSLDEK", casNaText(v.KonecnyCas), true},
    };

    auto* mrizka = new QGridLayout;
    int r = 0;
    for (const Radek& radek : radky) {
        auto* pole = new QLineEdit(radek.text, this);
        pole->setObjectName(QString::fromLatin1(radek.pole));
        pole->setReadOnly(true);
        pole->setAlignment(Qt::AlignCenter);
        // With no focusable boxes, the focus and Enter stay with OK.
        pole->setFocusPolicy(Qt::NoFocus);
        if (radek.zvyraznit) {
            QFont pismo = pole->font();
            pismo.setBold(true);
            pole->setFont(pismo);
            QPalette paleta = pole->palette();
            paleta.setColor(QPalette::Text, Qt::red);
            pole->setPalette(paleta);
        }
        auto* popisek = new QLabel(QString::fromUtf8(radek.popisek), this);
        QFont tucne = popisek->font();
        tucne.setBold(true);
        popisek->setFont(tucne);
        mrizka->addWidget(pole, r, 0);
        mrizka->addWidget(popisek, r, 1);
        ++r;
    }

    auto* cmdOk = new QPushButton(QStringLiteral("&OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    // As the default button, OK is pressed by Enter anywhere in the dialog.
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);

    auto* vrstva = new QVBoxLayout(this);
    vrstva->addLayout(mrizka);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(cmdOk);
    vrstva->addLayout(tlacitka);
    // The dialog takes the size its layout asks for and cannot be resized.
    vrstva->setSizeConstraint(QLayout::SetFixedSize);
    cmdOk->setFocus();
}
