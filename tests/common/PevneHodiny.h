/*
 * Test clock that reports the given year and a current time of 13 June of that year at 9:30:00
 * until nastavitCas replaces it.
 */
#pragma once

#include "model/Hodiny.h"

class PevneHodiny final : public Hodiny {
public:
    explicit PevneHodiny(int rok) : m_rok(rok), m_ted(QDate(rok, 6, 13), QTime(9, 30, 0)) {}
    int aktualniRok() const override { return m_rok; }
    QDateTime ted() const override { return m_ted; }
    void nastavitCas(const QDateTime& ted) { m_ted = ted; }

private:
    int m_rok;
    QDateTime m_ted;
};
