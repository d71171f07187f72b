// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// Recording a result: a score above the lowest one in the file is offered, the player names it,
// and the file is saved again from ListBox1 with the new line at its place in text order.

#include "app/main_form.h"
#include "platform/dialogs.h"
#include "results/results_file.h"
#include "results/results_lock.h"
#include "results/rules/result_line.h"
#include "results/rules/sorted_lines.h"

#include <QScopeGuard>

#include <optional>
#include <utility>

namespace {
std::string Utf8(const QString &text) {
    return text.toStdString();
}
} // namespace

// Runs from EndGame (which may run twice for one game: a full board, then closing the window)
// and from Yes to "Start New Game?". The name dialog and the wait for another copy of the game
// let the timers tick, and a tick can end the game, which comes here again: that run returns at
// once, so one result is asked for and saved once. Does not touch LowestBest, BestScore or the
// table. A file that cannot be read, before the dialog or after it, throws before anything is
// saved over it.
void TMainForm::SaveResult() {
    if (Recording)
        return;
    Recording = true;
    const auto recorded = qScopeGuard([this] { Recording = false; });
    if (Score <= LowestBest)
        return;
    LoadListBox1();

    // A result already recorded under the current name is not offered again.
    if (IndexOfText(ListBox1Lines, ResultLine(Score, Utf8(PlayerName))) >= 0)
        return;

    QString name = PlayerName;
    //: What the name dialog is for, told to a screen reader with the name field.
    const int32_t place = PlaceInTable();
    const QString about
        = place > 0 ? tr("the name for your score of %1, place %2 in the Best Ever table")
                          .arg(Score)
                          .arg(place)
                    : tr("the name for your score of %1 in the Best Ever table").arg(Score);
    if (!Dialogs().InputQuery(QStringLiteral("Good"), QStringLiteral("Enter Your Name"), name,
                              about))
        return;
    PlayerName = name;

    // Another copy of the game may have recorded a result while the dialog was open, or the
    // player may have deleted the table: under the lock, the new line goes into the file as the
    // disk holds it now (none: an empty table), not as it was before the dialog.
    std::optional<TResultsLock> lock;
    try {
        lock.emplace();
    } catch (const EResultsWaitGivenUp &) {
        // The player chose to stop waiting for another copy of the game: no error, but he must
        // know that this result is lost.
        Dialogs().ShowMessage(QStringLiteral("Your score of %1 was not saved.").arg(Score));
        return;
    }
    TFileText onDisk;
    if (ResultsFileExists())
        onDisk = ReadResultsFile();
    LoadTextLines(ListBox1Lines, ListBox1Sorted, std::move(onDisk.Lines));
    if (!ListBox1Sorted) {
        ListBox1Sorted = true;
        SortTextLines(ListBox1Lines);
    }
    // Confirming the prompt's own text records nothing, but the file is still saved, sorted.
    if (CompareText(Utf8(PlayerName), "Enter Your Name") != 0)
        AddTextLine(ListBox1Lines, ListBox1Sorted, ResultLine(Score, Utf8(PlayerName)));
    ShowListBox1();
    WriteResultsFile(ListBox1Lines, onDisk.Rest);
}
