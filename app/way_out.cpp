// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "app/way_out.h"

#include "app/main_form.h"
#include "platform/application.h"

// Turns an end request into a save, then a stop of the event loop.
void EndFromOutside(TMainForm &Form) {
    Form.SaveResultOnEnd();
    TApplication::exit(0);
}

void ConnectWayOut(TApplication &App, TMainForm &Form) {
    // The request's number is ignored, so the exit code is 0 whatever it was.
    App.OnEndRequest([&Form](int) { EndFromOutside(Form); });
}
