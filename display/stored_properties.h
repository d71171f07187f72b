// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// A form's stored description as text: one line per stored property, its path and its value,
// in the stored order ("OrbDisplayChange1.DesignTime.Form.ClientWidth = 429"); a binary
// property's bytes are written as hex. Writing and reading go through the same walk of the
// objects' stored properties, so whatever is written reads back to the same values.

#include "display/persistent.h"

#include <QString>

#include <stdexcept>

// A description that cannot be read: an unknown property, a value of the wrong kind, a binary
// block of the wrong length.
class EReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The stored properties of `object`, each path starting with `objectName`.
QString WriteStoredProperties(TPersistent &object, const QString &objectName);

// Applies the lines of `description` that belong to `objectName`; other objects' lines, blank
// lines and "#" comments are skipped. Throws EReadError.
void ReadStoredProperties(TPersistent &object, const QString &objectName,
                          const QString &description);

// The text of a compiled-in description; empty when there is no such resource.
QString ReadDescriptionResource(const QString &resourcePath);
