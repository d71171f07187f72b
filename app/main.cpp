// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// Orbalon: the entry. Sets the application title, creates the main window, runs the event loop.

#include "app/languages.h"
#include "app/main_form.h"
#include "app/way_out.h"
#include "platform/application.h"
#include "platform/system.h"
#include "results/results_folder.h"

#include <QFile>
#include <QLocale>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// The game is a desktop program. Without a display Qt would abort with a long message; say
// plainly what is needed instead.
bool HasDisplay() {
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::strncmp(platform, "xcb", 3) != 0
        && std::strncmp(platform, "wayland", 7) != 0)
        return true;
    const char *x11 = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}
} // namespace

int main(int argc, char **argv) {
    if (!HasDisplay()) {
        std::fprintf(stderr, "Orbalon needs a desktop session to show its window; without one, "
                             "run it under a virtual display, e.g. `Xvfb :5 & DISPLAY=:5 "
                             "orbalon`.\n");
        return 2;
    }
    TApplication app(argc, argv);
    InstallPlayersLanguage(app, QLocale::system().uiLanguages());
    // The title the shell shows. No display name is set: Qt would append it to every caption.
    TApplication::setApplicationName(QStringLiteral("Orbalon"));
    // Lets the desktop match the window with the installed desktop entry and its icon.
    TApplication::setDesktopFileName(QStringLiteral("io.github.orbalon.Orbalon"));
    // Decided once, before the window reads the table: results stay beside the executable when
    // its folder can be written, and go to the player's data folder (named after the application,
    // ~/.local/share/Orbalon) when the game is installed where the player cannot write. The
    // working folder plays no part: the game may be started from anywhere.
    // The folder as the system names it: a name in another encoding than the player's is still
    // the game's folder.
    QByteArray programFolder = ProgramFolder();
    if (programFolder.isEmpty())
        programFolder = QFile::encodeName(TApplication::applicationDirPath());
    SetResultsFolder(ChooseResultsFolder(programFolder), programFolder);
    TMainForm MainForm;
    // Asked to end from outside (a logout, `kill`, the terminal gone, the window destroyed, the
    // display gone), also while the name dialog or the wait for another copy is open: the result
    // is kept if it can be without asking, or the standard error says why not, and the game ends
    // as when its window closes, without a dialog.
    ConnectWayOut(app, MainForm);
    MainForm.show();
    return app.Run();
}
