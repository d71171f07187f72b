// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Qt's offscreen platform with one 800 x 600 screen (its default would be 800 x 800 with frames
// around windows) and a private runtime folder, for the tests and the benchmarks. Call before
// the application object is made. `dpr` is the screen's device pixel ratio: at 2 it has twice
// the pixels each way, as a high-density display, and still measures 800 x 600 to the game.
// The player's settings folder (XDG_CONFIG_HOME) is "config" in the private folder, not made yet.
// With `framed`, the platform puts a frame of 2 pixels around every window, as a window manager
// puts its own, so that a window's frame and its client area differ.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdlib>
#include <sys/stat.h>

// Returns the private folder it made (remove it when done), or an empty text on failure.
inline QString PrepareOffscreenScreen(const char *folderTemplate, bool setPlatform = true,
                                      int dpr = 1, bool framed = false) {
    QByteArray pattern(folderTemplate);
    const char *runtime = mkdtemp(pattern.data());
    if (!runtime)
        return QString();
    chmod(runtime, 0700);
    qputenv("XDG_RUNTIME_DIR", runtime);
    const QString folder = QString::fromLocal8Bit(runtime);
    // The player's settings (the shapes on the balls) in a folder of the run's own, empty at
    // start: the settings of whoever runs the tests change nothing, and no test changes them.
    qputenv("XDG_CONFIG_HOME", (folder + QStringLiteral("/config")).toLocal8Bit());
    const QString config = folder + QStringLiteral("/screen.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(QByteArray(R"({"windowFrameMargins":)") + (framed ? "true" : "false")
               + R"(,"screens":[{"name":"A","x":0,"y":0,)"
                 R"("width":800,"height":600,"logicalDpi":96,"dpr":)"
               + QByteArray::number(dpr) + "}]}");
    file.close();
    if (setPlatform)
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    return folder;
}
