// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Reading a score the way the desktop framework's StrToInt reads a 32-bit signed integer.

#include <cstdint>
#include <optional>
#include <string_view>

// Accepts: leading blanks (spaces), an optional "+" or "-", then either decimal digits or
// hexadecimal digits after "$", "0x" or "0X". Nothing may follow the digits, not even a blank;
// an empty text, a lone sign or a lone prefix fail.
//
// Decimal must lie in -2147483648..2147483647. Hexadecimal denotes a 32-bit pattern, as the
// framework's reading does: "$7FFFFFFF" is 2147483647 and "$FFFFFFFF" is -1 (the pattern read as
// two's complement); more than 32 bits fail. With "-", the hexadecimal digits are a magnitude of
// at most $80000000 ("-$10" is -16, "-$80000000" is -2147483648, "-$FFFFFFFF" fails), so a
// minus sign never flips a negative pattern into a positive number.
std::optional<int32_t> StrToInt(std::string_view text);

// StrToInt, or `fallback` when the text does not read.
int32_t StrToIntDef(std::string_view text, int32_t fallback);
