/*
 * Implements the program's random source on a 64-bit Mersenne Twister.
 */
#include "model/NahodnyZdroj.h"

SystemovyNahodnyZdroj::SystemovyNahodnyZdroj() : m_generator(std::random_device{}()) {}

double SystemovyNahodnyZdroj::dalsi() {
    // 53 random bits scaled into [0, 1).
    return static_cast<double>(m_generator() >> 11) * 0x1.0p-53;
}
