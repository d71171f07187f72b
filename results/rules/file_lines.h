// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// "Results.txt" as bytes and as lines. Lines are kept as the file's own bytes, so a line the game
// did not write itself goes back to the file exactly as it came.

#include <string>
#include <string_view>
#include <vector>

// The lines of a text. A line ends with CR LF, LF alone or CR alone; a break at the very end
// adds no empty line, and an empty line between two breaks counts. A UTF-8 byte-order mark at the
// very start (an editor's) is not part of the first line. A NUL here is a byte of its line like
// any other: where a file's text ends is ReadFileText's business.
std::vector<std::string> SplitFileLines(std::string_view bytes);

// What a results file holds. Its text ends at the first NUL (a disk fault's or an editor's): the
// table is the lines before it, and the bytes from the NUL on are no part of it. A save writes
// them back after the table unchanged, so nothing that was in the file is lost.
struct TFileText {
    std::vector<std::string> Lines;
    std::string Rest; // from the first NUL to the end; empty without a NUL
};
TFileText ReadFileText(std::string_view bytes);

// The bytes that store `lines`, then `rest`: every line, the last one included, followed by
// CR LF, without a byte-order mark (unless the first line itself begins with one: see the code).
std::string FileBytes(const std::vector<std::string> &lines, std::string_view rest = {});

// True when `bytes` is well-formed UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF). Names are stored as UTF-8; a line that is not UTF-8 comes from an older 8-bit file
// and is read as Latin-1.
bool IsValidUtf8(std::string_view bytes);
