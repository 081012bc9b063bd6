/*
 * Keeps undo and redo stacks of whole-race states. Each step stores the state before and after it,
 * so undo and redo move one step between the stacks and return the state to put back.
 */
#include "tables/HistorieZmen.h"

void HistorieZmen::zacit(QByteArray stav) {
    vymazat();
    m_aktualni = std::move(stav);
}

void HistorieZmen::vymazat() {
    m_zpet.clear();
    m_znovu.clear();
    m_aktualni.clear();
}

bool HistorieZmen::zaznamenat(const QString& nazev, QByteArray stav) {
    if (stav == m_aktualni)
        return false;
    m_zpet.append({nazev, m_aktualni, stav});
    m_aktualni = std::move(stav);
    // Beyond NejviceKroku steps the oldest is dropped, so it can no longer be undone.
    if (m_zpet.size() > NejviceKroku)
        m_zpet.removeFirst();
    m_znovu.clear();
    return true;
}

const QByteArray& HistorieZmen::vratit() {
    m_znovu.append(m_zpet.takeLast());
    m_aktualni = m_znovu.last().pred;
    return m_aktualni;
}

const QByteArray& HistorieZmen::zopakovat() {
    m_zpet.append(m_znovu.takeLast());
    m_aktualni = m_zpet.last().po;
    return m_aktualni;
}
