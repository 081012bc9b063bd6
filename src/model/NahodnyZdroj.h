#pragma once

#include <random>

// A uniform source of random numbers in [0, 1). Tests inject their own.
class NahodnyZdroj {
public:
    virtual ~NahodnyZdroj() = default;
    virtual double dalsi() = 0;
};

// The program's source: seeded once from the system's entropy, never from the clock.
class SystemovyNahodnyZdroj final : public NahodnyZdroj {
public:
    SystemovyNahodnyZdroj();
    double dalsi() override;

private:
    std::mt19937_64 m_generator;
};
