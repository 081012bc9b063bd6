#pragma once

#include "settings/NastaveniOddilu.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;
class QResizeEvent;
class QShowEvent;

// "Nastavení - Oddílů": adds, renames, deletes and finds clubs. Every change
// reaches the race at once; the main window refreshes its club lists after the
// window closes.
class frmNastaveniOddilu final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmNastaveniOddilu)

public:
    frmNastaveniOddilu(PracovniData& data, Dialogy& dialogy, QWidget* rodic = nullptr);

    // Rebuilds the list from the race.
    void nacist();
    // Whether "Smazat" removed a club while the window was open.
    bool oddilSmazan() const { return m_oddilSmazan; }

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    void showEvent(QShowEvent* udalost) override;
    void resizeEvent(QResizeEvent* udalost) override;

private:
    QPushButton* pridatTlacitko(const char* nazev, const QString& titulek);
    void zobrazitSeznam();
    void vybratPolozku(int index);
    void poPrikazu(bool fokus);

    NastaveniOddilu m_oddily;
    QLineEdit* m_txtOddil = nullptr;
    QListWidget* m_lstOddily = nullptr;
    bool m_oddilSmazan = false;
};
