// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "platform/words.h"

#include <QCoreApplication>

// Looks the text up in Qt's installed translators; Count replaces %n, and -1 leaves it as it is.
std::string PlayersWords(const char *Context, const char *Text, const char *Disambiguation,
                         int32_t Count) {
    return QCoreApplication::translate(Context, Text, Disambiguation, Count).toStdString();
}
