/*
 * Wraps std::array so that race code indexes from 1 to N, with assert guarding the range in debug
 * builds. Iteration and fill work on the underlying slots directly.
 */
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

// A fixed array whose slots are numbered from 1, as every array of the race is.
template <typename T, int N> class PoleOdJedne {
public:
    static constexpr int velikost = N;

    T& operator[](int k) {
        assert(k >= 1 && k <= N);
        // Slot k is stored at k - 1, so [1] is the first element and [N] the last.
        return m_prvky[static_cast<std::size_t>(k - 1)];
    }
    const T& operator[](int k) const {
        assert(k >= 1 && k <= N);
        return m_prvky[static_cast<std::size_t>(k - 1)];
    }

    auto begin() { return m_prvky.begin(); }
    auto end() { return m_prvky.end(); }
    auto begin() const { return m_prvky.begin(); }
    auto end() const { return m_prvky.end(); }

    void vyplnit(const T& hodnota) { m_prvky.fill(hodnota); }

    bool operator==(const PoleOdJedne&) const = default;

private:
    std::array<T, static_cast<std::size_t>(N)> m_prvky{};
};
