#pragma once

#include "server/HistorieNaServeru.h"

#include <QDialog>

class Dialogy;
class PripojeniKServeru;
class QLabel;
class QPushButton;
class QTableWidget;
struct PrectenyZavod;

// "Historie změn": every change of one patrol of a race on a server, newest
// first, with the desk and time of each and what it changed; a chosen state is
// put back as a new change of this desk (after a question, and after a second
// one when another desk changed the patrol meanwhile).
class frmHistorieZmen final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmHistorieZmen)

public:
    // `precteny` is the race as this desk read it; a state put back updates it.
    frmHistorieZmen(PripojeniKServeru& pripojeni, PrectenyZavod& precteny, qint32 idHlidky,
                    Dialogy& dialogy, QWidget* rodic = nullptr);

    // Whether a state was put back, so that the caller shows the race anew.
    bool zapsano() const { return m_zapsano; }

private:
    // Reads the history and shows it, keeping the line of `verze` selected
    // (the newest line when it is gone).
    void nacist(qint64 verze);
    void ukazatVybrany();
    void vratit();
    int vybranyRadek() const;

    PripojeniKServeru& m_pripojeni;
    PrectenyZavod& m_precteny;
    qint32 m_idHlidky;
    Dialogy& m_dialogy;
    HistorieHlidky m_historie;
    bool m_zapsano = false;

    QLabel* m_lblHlidka;
    QTableWidget* m_grdZmeny;
    QLabel* m_lblUdaje;
    QTableWidget* m_grdUdaje;
    QLabel* m_lblStav;
    QPushButton* m_cmdVratit;
};
