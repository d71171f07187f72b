#pragma once
// "Results.txt" as bytes and as lines. Lines are kept as the file's own bytes, so a line the game
// did not write itself goes back to the file exactly as it came.

#include <string>
#include <string_view>
#include <vector>

// The lines of a file's bytes. A line ends with CR LF, LF alone or CR alone; a break at the very
// end adds no empty line, and an empty line between two breaks counts. A NUL is a byte of its
// line like any other, so a stray one costs no line after it. A UTF-8 byte-order mark at the
// very start (an editor's) is not part of the first line.
std::vector<std::string> SplitFileLines(std::string_view bytes);

// The bytes that store `lines`: every line, the last one included, followed by CR LF, without
// a byte-order mark (unless the first line itself begins with one: see the code).
std::string FileBytes(const std::vector<std::string> &lines);

// True when `bytes` is well-formed UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF). Names are stored as UTF-8; a line that is not UTF-8 comes from an older 8-bit file
// and is read as Latin-1.
bool IsValidUtf8(std::string_view bytes);
