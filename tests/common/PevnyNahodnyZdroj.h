#pragma once

#include "model/NahodnyZdroj.h"

#include <QList>

// Returns the queued values in turn, then repeats the last one; a seeded
// generator when nothing is queued.
class PevnyNahodnyZdroj final : public NahodnyZdroj {
public:
    PevnyNahodnyZdroj() = default;
    explicit PevnyNahodnyZdroj(QList<double> hodnoty) : m_hodnoty(std::move(hodnoty)) {}

    void pridat(double hodnota) { m_hodnoty.append(hodnota); }

    double dalsi() override {
        if (m_hodnoty.isEmpty())
            return static_cast<double>(m_generator() >> 11) * 0x1.0p-53;
        if (m_hodnoty.size() == 1)
            return m_hodnoty.front();
        return m_hodnoty.takeFirst();
    }

private:
    QList<double> m_hodnoty;
    std::mt19937_64 m_generator{12345};
};
