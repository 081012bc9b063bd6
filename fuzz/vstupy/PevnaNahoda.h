#pragma once

#include "model/NahodnyZdroj.h"

#include <random>

// A fixed seed, so that a fuzzer's input always takes the same path.
class PevnaNahoda final : public NahodnyZdroj {
public:
    double dalsi() override { return static_cast<double>(m_generator() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 m_generator{20261213};
};
