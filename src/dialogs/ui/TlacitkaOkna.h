#pragma once

#include <QDialogButtonBox>
#include <QString>

class QDialog;
class QPushButton;
class QWidget;

// The confirm row of a window: the confirming button and "Storno", at the
// bottom right, in every window the same.
struct RadekPotvrzeni {
    QDialogButtonBox* radek = nullptr;
    QPushButton* potvrdit = nullptr;
    QPushButton* zrusit = nullptr;
};

// `text` and `nazev` name the confirming button ("&OK" / cmdOK, "&Tisk" / cmdTisk);
// the other one is "Storno" / cmdStorno. The buttons do nothing until the
// window connects them.
RadekPotvrzeni vytvoritRadekPotvrzeni(QWidget* okno, const QString& text = QStringLiteral("&OK"),
                                      const char* nazev = "cmdOK");

// Enter on a focused button presses that button, in every window. Enter
// anywhere else presses `vychozi`; with no `vychozi` it does nothing. Call once
// the window's buttons are all in place.
void nastavitEnter(QDialog& okno, QPushButton* vychozi);

// Buttons outside a dialog: Enter on a focused one presses it.
void nastavitEnterTlacitek(QWidget& oblast);
