#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Undo and redo of the commands that change the race, as whole-race states (the
// bytes a save would write: 240 KB a step). The history holds the state after
// the last step; each step keeps its name and the states before and after it
// (the after of one step is the before of the next: one shared copy).
class HistorieZmen {
public:
    static constexpr int NejviceKroku = 100;

    struct Krok {
        QString nazev;
        QByteArray pred;
        QByteArray po;
    };

    // A race was opened, created or imported: no steps, this state.
    void zacit(QByteArray stav);
    // No race open.
    void vymazat();

    // A command ended in `stav`. False, and nothing kept, when it changed
    // nothing; else it becomes the step to undo and nothing is left to redo.
    bool zaznamenat(const QString& nazev, QByteArray stav);

    bool lzeVratit() const { return !m_zpet.isEmpty(); }
    bool lzeZopakovat() const { return !m_znovu.isEmpty(); }
    QString nazevVraceni() const { return lzeVratit() ? m_zpet.last().nazev : QString(); }
    QString nazevZopakovani() const { return lzeZopakovat() ? m_znovu.last().nazev : QString(); }

    // The state to put back; only when lzeVratit() / lzeZopakovat().
    const QByteArray& vratit();
    const QByteArray& zopakovat();

    const QByteArray& aktualni() const { return m_aktualni; }
    // The race changed without a step of this history (another desk's change
    // on a race shared through a server): the steps stay, the state follows.
    void prevzit(QByteArray stav) { m_aktualni = std::move(stav); }
    // The step that undo or redo would take; only when lzeVratit() / lzeZopakovat().
    const Krok& krokKVraceni() const { return m_zpet.last(); }
    const Krok& krokKZopakovani() const { return m_znovu.last(); }

private:
    QList<Krok> m_zpet;
    QList<Krok> m_znovu;
    QByteArray m_aktualni;
};
