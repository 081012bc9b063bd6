#pragma once

#include <QList>
#include <QObject>

class NaposledyOtevrene;
class QAction;
class QMenu;

// The items of "Soubor > Naposledy otevřené", one action for each race of the
// list, newest first. The same actions serve the panel of the no-race state.
// A race whose file is not there is greyed and marked.
class NabidkaNaposledyOtevrenych final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NabidkaNaposledyOtevrenych)

public:
    NabidkaNaposledyOtevrenych(NaposledyOtevrene& seznam, QMenu& menu);

    // One action for each place of the list; those beyond its end are hidden.
    const QList<QAction*>& akce() const { return m_akce; }

    // Reads the list anew: a race was added, or a file has gone or come back.
    void obnovit();

signals:
    void otevrit(const QString& cesta);

private:
    NaposledyOtevrene& m_seznam;
    QMenu& m_menu;
    QList<QAction*> m_akce;
    QAction* m_zadne = nullptr;
};
