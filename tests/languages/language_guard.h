// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// One language installed for a test, as start-up installs it, and taken away again (with the
// layout direction) when the guard goes.

#include "app/languages.h"

#include <QApplication>
#include <QTranslator>

class LanguageGuard {
public:
    explicit LanguageGuard(const QStringList &wanted)
        : installed(InstallPlayersLanguage(*QCoreApplication::instance(), wanted)) {}
    ~LanguageGuard() {
        // A translator leaves the application as it is deleted.
        for (QTranslator *translator :
             QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly))
            delete translator;
        // Back to English, as the test programs start.
        InstallPlayersLanguage(*QCoreApplication::instance(), {QStringLiteral("C")});
    }
    LanguageGuard(const LanguageGuard &) = delete;
    LanguageGuard &operator=(const LanguageGuard &) = delete;

    const QString installed; // "de", or empty for English
};
