// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "results/rules/str_to_int.h"

namespace {
// Gives 0..15 for a digit in either letter case and -1 for anything else: 'b' is 98 - 97 + 10 =
// 11. It knows no base, so ReadDigits has to turn letters away in decimal text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Digits of `base` up to the end of the text, as an unsigned magnitude that may not exceed
// `limit`. No digits, a foreign character or a magnitude above the limit fail.
std::optional<uint64_t> ReadDigits(std::string_view digits, int base, uint64_t limit) {
    if (digits.empty())
        return std::nullopt;
    uint64_t value = 0;
    for (const char c : digits) {
        const int d = HexDigit(c);
        // A foreign character arrives as -1; in base 10 the letter 'a' arrives as 10 and fails the
        // second half.
        if (d < 0 || d >= base)
            return std::nullopt;
        value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
        // Tested after each digit, so the value entering the next step is at most 0xFFFFFFFF;
        // times 16 plus 15 stays far below 64 bits, and a text of any length can not wrap it.
        if (value > limit)
            return std::nullopt;
    }
    return value;
}
} // namespace

std::optional<int32_t> StrToInt(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    // One sign at most: a second one, or a blank after it, stays in the rest and fails as a
    // foreign character.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string_view rest = text.substr(i);

    constexpr uint64_t kMinMagnitude = 0x80000000u; // the magnitude of -2147483648
    constexpr uint64_t kMaxPositive = 0x7FFFFFFFu;
    constexpr uint64_t kPattern = 0xFFFFFFFFu;

    bool hex = false;
    if (rest.starts_with('$')) {
        hex = true;
        rest.remove_prefix(1);
    } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
        hex = true;
        rest.remove_prefix(2);
    }

    if (hex) {
        const std::optional<uint64_t> value
            = ReadDigits(rest, 16, negative ? kMinMagnitude : kPattern);
        if (!value)
            return std::nullopt;
        // Negated in 64 bits, because the magnitude 0x80000000 has no positive int32_t.
        if (negative)
            return static_cast<int32_t>(-static_cast<int64_t>(*value));
        return static_cast<int32_t>(static_cast<uint32_t>(*value));
    }

    const std::optional<uint64_t> value
        = ReadDigits(rest, 10, negative ? kMinMagnitude : kMaxPositive);
    if (!value)
        return std::nullopt;
    return static_cast<int32_t>(negative ? -static_cast<int64_t>(*value)
                                         : static_cast<int64_t>(*value));
}

int32_t StrToIntDef(std::string_view text, int32_t fallback) {
    return StrToInt(text).value_or(fallback);
}
