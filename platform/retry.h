// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The game's convention for picture failures: a failed step is reported with a message that
// names the place, then tried again on the same button. Attempts are bounded (six, as for
// clearing a cell); what happens after the last failure is the caller's choice (TPictureGiveUp).

#include "platform/dialogs.h"
#include "platform/pictures.h"

#include <QString>

inline constexpr int PictureAttempts = 6;

// What a step does once its attempts are used up.
enum class TPictureGiveUp {
    // The step is given up and the caller goes on: for steps whose picture is only cosmetic,
    // where stopping half-way would leave the board or a new game half made.
    Quietly,
    // The last failure goes on to the caller and so to the default error report.
    PassErrorOn,
};

// The one retry loop. `message(n)` is the text reported after the n-th failed attempt (1-based);
// an empty text reports nothing. Returns whether the step succeeded (false only when given up
// quietly).
template<class Message, class Step>
bool RetryPictureStep(TPictureGiveUp giveUp, Message &&message, Step &&step,
                      int attempts = PictureAttempts) {
    for (int n = 1;; ++n) {
        try {
            step();
            return true;
        } catch (const EPictureError &) {
            const QString text = message(n);
            if (!text.isEmpty())
                Dialogs().ShowMessage(text);
            if (n >= attempts) {
                if (giveUp == TPictureGiveUp::PassErrorOn)
                    throw;
                return false;
            }
        }
    }
}

// Each failure reported with the same message; given up quietly after the last attempt.
template<class Step>
bool RetryPictureThenGiveUp(const QString &message, Step &&step, int attempts = PictureAttempts) {
    return RetryPictureStep(
        TPictureGiveUp::Quietly, [&message](int) { return message; }, step, attempts);
}

// Each failure reported with the same message; the last failure goes on to the caller.
template<class Step>
void RetryPictureThenPassErrorOn(const QString &message, Step &&step,
                                 int attempts = PictureAttempts) {
    RetryPictureStep(
        TPictureGiveUp::PassErrorOn, [&message](int) { return message; }, step, attempts);
}
