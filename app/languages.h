// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The player's language: the game's own translation (orbalon_<language>, compiled into the
// game) and Qt's (qtbase_<language> from Qt's translations folder, for the standard buttons and
// dialogs), chosen from the languages the desktop asks for (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG, as QLocale::system().uiLanguages() gives them). The first of them that the game speaks
// wins; English, which is the game's own text, ends the search, and so does a language the game
// does not speak at the end of the list, LANG=C included: the designed English then stays.
//
// The window keeps its left-to-right layout in every language (the board is a grid, not text);
// text in a right-to-left script still runs right to left within its control.

#include <QString>
#include <QStringList>

class QCoreApplication;

// Installs the translators on the application for the languages `wanted` (best first), over
// the English forms of the game's counts, which are always installed. Returns the language
// installed ("de", "pt_BR"), or an empty text for English. Call once, after the
// application is made and before any window.
QString InstallPlayersLanguage(QCoreApplication &app, const QStringList &wanted);

// The languages the game carries a translation of ("de", "pt_BR", ...), sorted.
QStringList GameLanguages();
