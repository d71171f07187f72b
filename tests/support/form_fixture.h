#pragma once
// The window under test: scripted dialogs, a fixed clock, a seeded generator and a private
// program folder that is also the results folder (so no test ever touches a real "Results.txt").

#include "app/main_form.h"
#include "platform/dialogs.h"
#include "platform/system.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

// A board as a picture: ten rows of ten characters, '.' a free cell, '1'..'5' a ball.
using BoardPicture = std::array<const char *, 10>;

class FormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates (and shows) the window; the first new game has run when it returns.
    TMainForm &MakeForm(bool show = true);
    TMainForm &Form() { return *form; }

    // Puts the pictured balls on the board (values and pictures), free cells emptied.
    void SetBoard(const BoardPicture &rows);
    // The board as ten strings of ten characters, as SetBoard takes them.
    std::array<std::string, 10> Board();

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

    ScriptedDialogs dialogs;
    TFixedClock clock;
    TSeededRandom random{20261215u};
    QTemporaryDir folder;
    std::unique_ptr<TMainForm> form;
};
