// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "platform/application.h"

#include "platform/dialogs.h"

#include <csignal>

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv) {
    // A write past the file-size limit (ulimit -f) would otherwise kill the game with SIGXFSZ in
    // the middle of saving "Results.txt". Ignored, the write fails with EFBIG and the save is
    // reported like any other failed save.
    std::signal(SIGXFSZ, SIG_IGN);
}

bool TApplication::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        HandleException(error);
    } catch (...) {
        HandleException(std::runtime_error(QT_TRANSLATE_NOOP("Errors", "Unknown error")));
    }
    return true;
}

void TApplication::HandleException(const std::exception &error) {
    // The fixed messages (marked for translators in the context "Errors") in the player's
    // language; a message made in his language already, or with words of its own, is found in no
    // translation and stays as it is.
    Dialogs().ShowError(QCoreApplication::translate("Errors", error.what()));
}
