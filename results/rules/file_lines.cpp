// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "results/rules/file_lines.h"

#include <cstdint>

namespace {
// The UTF-8 byte-order mark an editor may put before the first line.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
} // namespace

// One pass over the bytes: `start` is where the current line begins, `i` the byte being looked at,
// and a break closes the line between them. "a\r\n\nb" gives "a", "" and "b".
std::vector<std::string> SplitFileLines(std::string_view bytes) {
    if (bytes.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        bytes.remove_prefix(ByteOrderMark.size());

    std::vector<std::string> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.emplace_back(bytes.substr(start, i - start));
        ++i;
        // The LF of a CR LF belongs to the same break; left in place it would end an empty line of
        // its own.
        if (c == '\r' && i < bytes.size() && bytes[i] == '\n')
            ++i;
        start = i;
    }
    // After a closing break `start` equals the size, so this adds only a last line that has no
    // break.
    if (start < bytes.size())
        lines.emplace_back(bytes.substr(start));
    return lines;
}

TFileText ReadFileText(std::string_view bytes) {
    const size_t nul = bytes.find('\0');
    if (nul == std::string_view::npos)
        return {SplitFileLines(bytes), {}};
    // `Rest` keeps the NUL itself, so FileBytes can append it as it is and the next reading ends
    // the text at the same place.
    return {SplitFileLines(bytes.substr(0, nul)), std::string(bytes.substr(nul))};
}

std::string FileBytes(const std::vector<std::string> &lines, std::string_view rest) {
    size_t size = rest.size();
    for (const std::string &line : lines)
        size += line.size() + 2;
    std::string bytes;
    bytes.reserve(size + ByteOrderMark.size());
    // The next reading takes a mark at the start away: a first line that begins with one of its
    // own keeps it only behind a mark of the file's.
    if (!lines.empty() && lines.front().substr(0, ByteOrderMark.size()) == ByteOrderMark)
        bytes += ByteOrderMark;
    for (const std::string &line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    bytes += rest;
    return bytes;
}

bool IsValidUtf8(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        const auto b0 = static_cast<uint8_t>(bytes[i]);
        if (b0 < 0x80) {
            ++i;
            continue;
        }
        // `lowest` is the smallest code that needs this many bytes, which exposes overlong forms:
        // C0 80 decodes to 0, below 0x80, and is refused.
        int length;
        uint32_t code;
        uint32_t lowest;
        if ((b0 & 0xE0) == 0xC0) {
            length = 2;
            code = b0 & 0x1F;
            lowest = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            length = 3;
            code = b0 & 0x0F;
            lowest = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            length = 4;
            code = b0 & 0x07;
            lowest = 0x10000;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused before its missing bytes are read;
        // `i` is below the size here, so the subtraction cannot wrap.
        if (bytes.size() - i < static_cast<size_t>(length))
            return false;
        for (int k = 1; k < length; ++k) {
            const auto b = static_cast<uint8_t>(bytes[i + static_cast<size_t>(k)]);
            if ((b & 0xC0) != 0x80)
                return false;
            // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            code = (code << 6) | (b & 0x3F);
        }
        // Lead bytes F5 to F7 pass the mask for four bytes; the upper limit refuses them here.
        if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += static_cast<size_t>(length);
    }
    return true;
}
