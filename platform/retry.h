#pragma once
// The game's convention for picture failures: a failed step is reported with a message that
// names the place, then tried again on the same button. Attempts are bounded (six, as for
// clearing a cell); the last failure goes on to the caller and so to the default error report.

#include "platform/dialogs.h"
#include "platform/pictures.h"

#include <QString>

inline constexpr int PictureAttempts = 6;

// Like RetryPicture, but once the attempts are used up the step is given up and the caller goes
// on: for steps whose picture is only cosmetic, where stopping half-way would leave the board or
// a new game half made. Returns whether the step succeeded.
template<class Step>
bool TryPicture(const QString &message, Step &&step, int attempts = PictureAttempts) {
    for (int n = 1;; ++n) {
        try {
            step();
            return true;
        } catch (const EPictureError &) {
            if (!message.isEmpty())
                Dialogs().ShowMessage(message);
            if (n >= attempts)
                return false;
        }
    }
}

template<class Step>
void RetryPicture(const QString &message, Step &&step, int attempts = PictureAttempts) {
    for (int n = 1;; ++n) {
        try {
            step();
            return;
        } catch (const EPictureError &) {
            if (!message.isEmpty())
                Dialogs().ShowMessage(message);
            if (n >= attempts)
                throw;
        }
    }
}
