#pragma once

#include "model/Hodiny.h"

class PevneHodiny final : public Hodiny {
public:
    explicit PevneHodiny(int rok) : m_rok(rok) {}
    int aktualniRok() const override { return m_rok; }

private:
    int m_rok;
};
