// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The checks the fuzzers drive, one entry per target. Each takes any bytes and returns what went
// wrong, or an empty text when everything held. The libFuzzer programs abort on a non-empty
// answer (so the input is kept as a crash); the regression test replays every kept input
// through the same entries.

#include <cstddef>
#include <cstdint>
#include <string>

// "Results.txt" as bytes: splitting into lines and writing them back, splitting each line into
// score and name, reading the score (held to std::from_chars and to its own round trips),
// forming a result line, the Best Ever order, and the hidden list's case-insensitive text order.
std::string CheckResultsFile(const uint8_t *data, size_t size);

// Recording a result into "Results.txt" as the game does: the file's bytes read into lines, the
// new line added to the sorted list, the list saved and read again. Every old line comes back
// byte for byte and the new one is added, nothing else. Kept apart from the checks above, which
// compare every pair of lines, so it runs many times faster.
std::string CheckResultsRecording(const uint8_t *data, size_t size);

// The display snapshot's stored description: a 340-byte "Data" block goes out and comes back
// byte for byte, and any description text is either refused or reads to a snapshot whose own
// description reads back to the same.
std::string CheckSnapshotData(const uint8_t *data, size_t size);

// For the libFuzzer programs: a fault is printed and aborts, so libFuzzer keeps the input.
int AbortOnFault(const std::string &fault);
