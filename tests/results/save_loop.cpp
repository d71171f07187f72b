// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// orb_save_loop FOLDER: saves "Results.txt" in FOLDER over and over through the game's own save,
// each version different in its lines and its length, until it is killed. Version v holds
// 200 + (v * 37) % 800 lines "<v>=Player <v> line <i>"; after each save the program prints the
// version's number on a line of its own. The kill test stops it at random moments and reads what
// it left.

#include "results/results_file.h"
#include "results/results_folder.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2 || !QDir(QString::fromLocal8Bit(argv[1])).exists())
        return 2;
    SetResultsFolder(argv[1]);
    for (int version = 1;; ++version) {
        std::vector<std::string> lines;
        const int count = 200 + (version * 37) % 800;
        for (int i = 0; i < count; ++i)
            lines.push_back(std::to_string(version) + "=Player " + std::to_string(version)
                            + " line " + std::to_string(i));
        WriteResultsFile(lines);
        std::printf("%d\n", version);
        std::fflush(stdout);
    }
}
