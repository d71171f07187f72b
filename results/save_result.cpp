// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// Recording a result: a score above the lowest one in the file is offered, the player names it,
// and the file is saved again from ListBox1 with the new line at its place in text order.

#include "app/main_form.h"
#include "platform/dialogs.h"
#include "results/results_file.h"
#include "results/rules/result_line.h"
#include "results/rules/sorted_lines.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <cstdio>
#include <exception>
#include <utility>

namespace {
std::string Utf8(const QString &text) {
    return text.toStdString();
}

// The name dialog's prompt as the player reads it, in his language: a name that is that very
// text records nothing.
QString NamePrompt() {
    return QCoreApplication::translate("Results", "Enter Your Name");
}

// Takes the table's lock, waiting while another copy of the game saves: with a modal notice, so
// the window paints and its timers tick, while nothing the player does and no rebuild for a new
// screen runs under the recording. False when the player gave up waiting.
bool WaitForResultsLock(TFileLock &lock) {
    // An error can not leave the notice's poll: it ends the wait and is thrown here.
    std::exception_ptr failure;
    const bool taken = Dialogs().WaitFor(
        QCoreApplication::translate("Results", "Another copy of Orbalon is saving its "
                                               "results.\rWaiting until it is done."),
        QCoreApplication::translate("Results", "Give Up"), [&lock, &failure] {
            try {
                return lock.TryTake();
            } catch (...) {
                failure = std::current_exception();
                return true;
            }
        });
    if (failure)
        std::rethrow_exception(failure);
    return taken;
}
} // namespace

// Runs from EndGame (which may run twice for one game: a full board, then closing the window)
// and from Yes to "Start New Game?". The name dialog and the wait for another copy of the game
// let the timers tick, and a tick can end the game, which comes here again: that run returns at
// once, so one result is asked for and saved once. The score and the name are fixed once the
// name is given: whatever runs during the wait, the result recorded is the one that was
// named. Does not touch LowestBest, BestScore or the table. A file that cannot be read, before
// the dialog or after it, throws before anything is saved over it.
void TMainForm::SaveResult() {
    if (Recording || EndedFromOutside)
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
    const int32_t place = PlaceInTable();
    // What the name dialog is for, told to a screen reader with the name field.
    const QString about
        = place > 0
              //: What the name dialog is for, told to a screen reader with the name field.
              ? QCoreApplication::translate(
                    "Results", "the name for your score of %1, place %2 in the Best Ever table")
                    .arg(Score)
                    .arg(place)
              : QCoreApplication::translate("Results",
                                            "the name for your score of %1 in the Best Ever table")
                    .arg(Score);
    const QString prompt = NamePrompt();
    //: The title of the dialog that asks a player with a new best result for his name.
    const QString caption = QCoreApplication::translate("Results", "Good");
    const bool named = Dialogs().InputQuery(caption, prompt, name, about);
    // Ended from outside while the dialog was open: that end kept the result by its own rule
    // (the name given before), and the dialog closed unanswered.
    if (!named || EndedFromOutside)
        return;
    PlayerName = name;
    NameGiven = true;
    const std::string line = ResultLine(Score, Utf8(name));
    const int32_t score = Score;
    // Confirming the prompt's own text, as the dialog showed it, records nothing, but the file
    // is still saved, sorted.
    const bool adds = CompareText(Utf8(name), Utf8(prompt)) != 0;

    // Another copy of the game may have recorded a result while the dialog was open, or the
    // player may have deleted the table: under the lock, the new line goes into the file as the
    // disk holds it now (none: an empty table), not as it was before the dialog.
    TFileLock lock(ResultsPathToSave());
    const bool taken = WaitForResultsLock(lock);
    // Ended from outside during the wait: that end recorded the result, or said why it could not.
    if (EndedFromOutside)
        return;
    if (!taken) {
        // The player chose to stop waiting for another copy of the game: no error, but he must
        // know that this result is lost.
        Dialogs().ShowMessage(
            QCoreApplication::translate("Results", "Your score of %1 was not saved.").arg(score));
        return;
    }
    AddToResultsFile(line, adds);
}

// ListBox1 holds what the disk holds: the new line joins it only once it is saved, so a save that
// fails leaves the result out of it, and the next end of the game offers and saves it again.
void TMainForm::AddToResultsFile(const std::string &line, bool adds) {
    TFileText onDisk;
    if (ResultsFileExists())
        onDisk = ReadResultsFile();
    LoadTextLines(ListBox1Lines, ListBox1Sorted, std::move(onDisk.Lines));
    if (!ListBox1Sorted) {
        ListBox1Sorted = true;
        SortTextLines(ListBox1Lines);
    }
    std::vector<std::string> lines = ListBox1Lines;
    if (adds)
        AddTextLine(lines, ListBox1Sorted, line);
    const auto shown = qScopeGuard([this] { ShowListBox1(); });
    WriteResultsFile(lines, onDisk.Rest);
    ListBox1Lines = std::move(lines);
}

void TMainForm::SaveResultOnEnd() {
    EndedFromOutside = true;
    if (Score <= LowestBest)
        return;
    // A recording may be open below this end (its name dialog, its wait for another copy): it
    // stays marked as running until it returns.
    const bool recording = std::exchange(Recording, true);
    const auto recorded = qScopeGuard([this, recording] { Recording = recording; });
    const std::string line = ResultLine(Score, Utf8(PlayerName));
    const auto notRecorded = [this](const QString &why) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate(
                                    "Results", "Orbalon: your score of %1 was not recorded: %2")
                                    .arg(Score)
                                    .arg(why)));
    };
    try {
        LoadListBox1();
        if (IndexOfText(ListBox1Lines, line) >= 0)
            return;
        if (!NameGiven)
            return notRecorded(
                QCoreApplication::translate("Results", "the game ended before you gave a name"));
        TFileLock lock(ResultsPathToSave());
        if (!lock.TryTake())
            return notRecorded(QCoreApplication::translate(
                "Results", "another copy of Orbalon is saving its results"));
        AddToResultsFile(line, CompareText(Utf8(PlayerName), Utf8(NamePrompt())) != 0);
    } catch (const std::exception &error) {
        notRecorded(QString::fromUtf8(error.what()));
    }
}
