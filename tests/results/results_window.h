// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The window with a results file of its own: helpers shared by the Best Ever and recording tests.

#include "results/results_file.h"
#include "tests/support/form_fixture.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <functional>

class ResultsWindowTest : public FormTest {
protected:
    // Runs `step` as an event handler: an error leaving it reaches the default error report.
    static void RunAsEvent(const std::function<void()> &step);

    // The texts of row `row` of the Best Ever table, score and name joined by "|".
    QString Row(int row) {
        return Form().StringGridResults->Cell(0, row) + "|"
               + Form().StringGridResults->Cell(1, row);
    }

    QStringList ListBoxTexts();
    // The text of an error about the file: the file is named by its full path.
    QString ResultsMessage(const QString &what, const QString &reason = QString()) const {
        return what + " \"" + QDir(folder.path()).canonicalPath() + "/Results.txt\": " + reason;
    }
    // Everything in the program's folder (FIFOs included), to see that a failed save left no
    // temporary file or lock.
    QStringList FolderEntries() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};
