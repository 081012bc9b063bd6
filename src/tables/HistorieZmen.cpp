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
    m_zpet.append({nazev, std::exchange(m_aktualni, std::move(stav))});
    if (m_zpet.size() > NejviceKroku)
        m_zpet.removeFirst();
    m_znovu.clear();
    return true;
}

const QByteArray& HistorieZmen::vratit() {
    Krok krok = m_zpet.takeLast();
    m_znovu.append({krok.nazev, std::exchange(m_aktualni, std::move(krok.stav))});
    return m_aktualni;
}

const QByteArray& HistorieZmen::zopakovat() {
    Krok krok = m_znovu.takeLast();
    m_zpet.append({krok.nazev, std::exchange(m_aktualni, std::move(krok.stav))});
    return m_aktualni;
}
