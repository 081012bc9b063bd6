#pragma once

#include "shell/UlozenePripojeni.h"

#include <QDialog>

class Dialogy;
class PracovisteNaServeru;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// "Soubor > Připojit k serveru…" and "Soubor > Nahrát na server…": the server,
// the user, the password and the desk's name; then the races on the server to
// choose from, or the name under which the open race is stored. The window
// connects the desk itself (a failure is said at once, the window stays);
// the caller opens or stores the race once it is accepted.
class frmPripojeniKServeru final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmPripojeniKServeru)

public:
    enum class Ucel { Otevrit, Nahrat };

    frmPripojeniKServeru(Ucel ucel, PracovisteNaServeru& server, Dialogy& dialogy,
                         const UlozenePripojeni& vychozi, const QString& nazevZavodu = {},
                         QWidget* rodic = nullptr);

    // What was typed, without the password.
    UlozenePripojeni pripojeni() const;
    // The race chosen, or the name to store the race under.
    QString nazevZavodu() const;

private:
    // Connects with what is typed; false after a message.
    bool pripojit();
    void nacistZavody();
    void potvrdit();
    void aktualizovatTlacitka();

    Ucel m_ucel;
    PracovisteNaServeru& m_server;
    Dialogy& m_dialogy;
    QLineEdit* m_hostitel = nullptr;
    QLineEdit* m_port = nullptr;
    QLineEdit* m_databaze = nullptr;
    QLineEdit* m_uzivatel = nullptr;
    QLineEdit* m_heslo = nullptr;
    QLineEdit* m_pracoviste = nullptr;
    QLineEdit* m_nazevZavodu = nullptr;
    QTreeWidget* m_zavody = nullptr;
    QPushButton* m_nacist = nullptr;
    QPushButton* m_potvrdit = nullptr;
    // What the connection was made with; another text connects again.
    QString m_pripojenoS;
};
