#pragma once

#include <QList>
#include <QWidget>

class QAction;
class QLabel;
class QPushButton;

// What the main window shows while no race is open: the first steps. Each
// button runs the very action of the menu: "Nový závod", "Otevřít závod",
// "Připojit k serveru…", the races last opened and "F1 Příručka".
class UvodniPanel final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UvodniPanel)

public:
    UvodniPanel(QAction& novy, QAction& otevrit, QAction& pripojit, QAction& prirucka,
                const QList<QAction*>& naposledy, QWidget* rodic = nullptr);

    // The keyboard starts at the first step.
    void zamerit();

private:
    QPushButton* tlacitko(const char* nazev, const QString& text, QAction& akce);
    void aktualizovatNaposledy();

    QPushButton* m_novy = nullptr;
    QList<std::pair<QPushButton*, QAction*>> m_naposledy;
    QLabel* m_zadny = nullptr;
};
