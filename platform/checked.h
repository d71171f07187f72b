// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Checked integers: the game's arithmetic raises an error instead of wrapping, and every array
// index is tested. The error ends the event handler that caused it; the application's default
// error report (TApplication::notify) shows it and the game goes on.

#include "platform/words.h"

#include <array>
#include <cstdint>
#include <stdexcept>

class EIntOverflow : public std::overflow_error {
public:
    EIntOverflow()
        : std::overflow_error(ORB_TRANSLATE_NOOP("Errors", "Integer overflow")) {}
};

class ERangeError : public std::out_of_range {
public:
    ERangeError()
        : std::out_of_range(ORB_TRANSLATE_NOOP("Errors", "Range check error")) {}
};

inline int32_t CheckedAdd(int32_t a, int32_t b) {
    int32_t r;
    if (__builtin_add_overflow(a, b, &r))
        throw EIntOverflow();
    return r;
}

inline int32_t CheckedSub(int32_t a, int32_t b) {
    int32_t r;
    if (__builtin_sub_overflow(a, b, &r))
        throw EIntOverflow();
    return r;
}

inline int32_t CheckedMul(int32_t a, int32_t b) {
    int32_t r;
    if (__builtin_mul_overflow(a, b, &r))
        throw EIntOverflow();
    return r;
}

inline uint32_t CheckedAddU(uint32_t a, uint32_t b) {
    uint32_t r;
    if (__builtin_add_overflow(a, b, &r))
        throw EIntOverflow();
    return r;
}

// Milliseconds between two readings of the 32-bit tick counter. The counter wraps after about
// 49.7 days; the modular difference is the true elapsed time across one wrap and never negative.
inline uint32_t TicksSince(uint32_t start, uint32_t now) {
    return now - start;
}

// a * b / c with a 64-bit product, rounded to nearest with halves away from zero;
// -1 when c is 0 or the result does not fit in 32 bits.
int32_t MulDiv(int32_t a, int32_t b, int32_t c);

// An array indexed Lo..Hi whose every access is range-tested.
template<class T, int Lo, int Hi> class TRangeArray {
public:
    static constexpr int Low = Lo;
    static constexpr int High = Hi;

    T &operator[](int i) {
        if (i < Lo || i > Hi)
            throw ERangeError();
        return items_[static_cast<size_t>(i - Lo)];
    }
    const T &operator[](int i) const {
        if (i < Lo || i > Hi)
            throw ERangeError();
        return items_[static_cast<size_t>(i - Lo)];
    }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::array<T, Hi - Lo + 1> items_{};
};
