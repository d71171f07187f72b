// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The smallest Qt Widgets program with a window: the floor against which the game's start-up
// time and memory are read. With --text the window also shows one line of text, which makes Qt
// read the machine's font list and load a font: the share of the floor any window with words on
// it pays.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char **argv) {
    const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("OrbMinimalWindow"));
    window.resize(456, 532);
    if (text)
        (new QLabel(QStringLiteral("Score 0"), &window))->move(10, 10);
    window.show();
    return QApplication::exec();
}
