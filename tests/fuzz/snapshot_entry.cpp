// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "tests/fuzz/fuzz_entries.h"

#include "display/stored_properties.h"
#include "display/sys_params.h"

#include <QByteArray>
#include <QString>

#include <exception>

namespace {

// The same name goes to the writer and the reader, so each check reads a description under the
// name it was written with.
const QString Name = QStringLiteral("DesignTime");

// Loads the block into one snapshot, writes that as a description, reads it into a fresh snapshot
// and compares. An empty string means success; anything else describes the fault.
std::string CheckDataBlock(const QByteArray &block) {
    TSysParams written(nullptr, false);
    if (!written.Metrics.SetBytes(block))
        return "a block of 340 bytes was refused";
    const QString description = WriteStoredProperties(written, Name);
    TSysParams read(nullptr, false);
    // Nothing is caught here, so a refusal of a description just written leaves this function
    // instead of passing as acceptable input.
    ReadStoredProperties(read, Name, description);
    // The block is stored only once it has been captured (cbSize not 0).
    const QByteArray expected = written.Metrics.Int(TNonClientMetrics::cbSize) != 0
                                    ? block
                                    : QByteArray(TNonClientMetrics::Size, '\0');
    if (read.Metrics.Bytes() != expected)
        return "the Data block did not come back byte for byte";
    // The byte comparison covers Metrics alone; comparing the two texts also covers whatever else
    // the description holds.
    if (WriteStoredProperties(read, Name) != description)
        return "the description read back is written differently";
    return {};
}

std::string CheckDescription(const QString &description) {
    TSysParams first(nullptr, false);
    try {
        ReadStoredProperties(first, Name, description);
    } catch (const EReadError &) {
        return {}; // refused, as a description that cannot be read should be
    }
    const QString written = WriteStoredProperties(first, Name);
    TSysParams second(nullptr, false);
    try {
        ReadStoredProperties(second, Name, written);
    } catch (const EReadError &error) {
        return std::string("a description the snapshot wrote itself is refused: ") + error.what();
    }
    // The comparison starts from the first written text, not from the input, which may spell the
    // same state differently.
    if (WriteStoredProperties(second, Name) != written)
        return "a description read, written and read again changes";
    return {};
}

} // namespace

std::string CheckSnapshotData(const uint8_t *data, size_t size) {
    try {
        const auto *bytes = reinterpret_cast<const char *>(data);
        // A shorter input skips the block check. A longer one lends its first bytes to the block,
        // and the whole input is still read as a description.
        if (size >= static_cast<size_t>(TNonClientMetrics::Size)) {
            const QByteArray block(bytes, TNonClientMetrics::Size);
            if (std::string err = CheckDataBlock(block); !err.empty())
                return err;
        }
        return CheckDescription(QString::fromUtf8(bytes, static_cast<qsizetype>(size)));
    } catch (const std::exception &error) {
        // Anything but EReadError (handled above) is an error the reader does not announce.
        return std::string("reading a description raised an unexpected error: ") + error.what();
    }
}
