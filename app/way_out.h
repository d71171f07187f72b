// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The one way a game ends from outside, whatever the reason: a logout or `kill` (SIGTERM), the
// terminal or session gone (SIGHUP), the window destroyed by another program, the display gone
// (Qt leaves the event loop). The game's main and the tests of these ends use it as it is.

class TApplication;
class TMainForm;

// Ends the game from outside: the result is kept when it can be without asking, or the standard
// error says why not (TMainForm::SaveResultOnEnd), also while the name dialog or the wait for
// another copy is open; then the event loop ends as when the window closes, without a dialog.
void EndFromOutside(TMainForm &Form);

// Has every end asked for from outside run EndFromOutside for `Form`, which must outlive the
// event loop.
void ConnectWayOut(TApplication &App, TMainForm &Form);
