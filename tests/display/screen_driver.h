// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// What happens around the window during a display change, played by the tests: the screen
// changes size, a modal dialog is open meanwhile, time passes.

#include <QString>

#include <functional>

// Changes the primary screen's size as a change of display mode would: Qt updates the screen
// and emits QScreen::geometryChanged at once.
void SetScreenSize(int width, int height);

// Puts the test screen back to 800 x 600 when it goes.
class ScreenSizeRestorer {
public:
    ScreenSizeRestorer() = default;
    ScreenSizeRestorer(const ScreenSizeRestorer &) = delete;
    ScreenSizeRestorer &operator=(const ScreenSizeRestorer &) = delete;
    ~ScreenSizeRestorer();
};

// Keeps a real modal dialog open for `ms` milliseconds; `during` runs inside its event loop
// right after it opens.
void RunModalDialog(int ms, const std::function<void()> &during);

// Lets the event loop run until `done` holds or `ms` milliseconds have passed; true if it holds.
bool WaitUntil(const std::function<bool()> &done, int ms = 3000);

// What the player is told when the screen grows from the design size to 1024 x 768, as the
// recording dialogs note it.
inline const QString ToLargerMessage
    = QStringLiteral("message DISPLAY CHANGE\r800 x 600 => 1024 x 768");
