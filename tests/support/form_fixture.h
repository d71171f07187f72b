// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The window under test, with the test doubles installed (tests/support/doubles.h): scripted
// dialogs, a fixed clock, a generator of queued and seeded numbers, picture faults on demand and
// a private folder for the results (so no test ever touches a real "Results.txt").

#include "app/main_form.h"
#include "tests/support/board_picture.h"
#include "tests/support/doubles.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string_view>

class FormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates (and shows) the window; the first new game has run when it returns.
    TMainForm &MakeForm(bool show = true);
    TMainForm &Form() { return *form; }

    // Puts the pictured balls on the board (values and pictures), free cells emptied. The
    // picture is read by BoardFromPicture (tests/support/board_picture.h).
    void SetBoard(std::string_view picture);
    void SetBoard(const TValueGrid &values);
    // A full board on which no ball can complete a line: along rows, columns and both diagonals
    // every colour follows its neighbours in a different order, so no two neighbours match, and
    // a ball dropped into a gap matches none of its neighbours either.
    static TValueGrid FullBoardWithoutLines();
    // That board with the listed cells (indexes 0..99) free, the pictures following.
    void SetFullBoardExcept(std::initializer_list<int32_t> freeCells);
    // The board's rows, as a board picture shows them.
    TPictureRows Board();

    // Mouse input on real widgets, delivered through the window as a person's mouse would be
    // (so the pressed widget keeps the mouse while a button is held).
    void Press(QWidget *w, Qt::MouseButton button = Qt::LeftButton);
    void Release(QWidget *w, Qt::MouseButton button = Qt::LeftButton);
    void MoveTo(QWidget *w);
    void Click(QWidget *w, Qt::MouseButton button = Qt::LeftButton);
    // Left press on `from`, move over `to`, release there (`to` may be any widget of the window).
    void Drag(QWidget *from, QWidget *to);
    TBitBtn *Cell(int X, int Y) { return Form().Field[X][Y].Button; }

    // Runs the deferred deletions of freed buttons, as the event loop would.
    static void FlushDeletes();
    // Number of buttons made at run time that are alive (cells, preview slots, track steps).
    int RuntimeButtonCount();

    void WriteResults(const QByteArray &bytes);
    QByteArray ReadResults() const;
    QString ResultsPath() const;

    // Installed for the whole test, restored when the fixture goes (after the window).
    TTestDoubles doubles;
    QTemporaryDir &folder = doubles.folder;
    ScriptedDialogs &dialogs = doubles.dialogs;
    TFixedClock &clock = doubles.clock;
    TTestRandom &random = doubles.random;
    TPictureFaults &pictureFaults = doubles.pictureFaults;
    std::unique_ptr<TMainForm> form;
};
