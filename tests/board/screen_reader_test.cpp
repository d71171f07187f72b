// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// Playing by keys with a screen reader: the preview row and the track bar as one Tab stop each,
// the Best Ever table opened and read by keys, the accessibility tree the reader walks (names,
// roles, values, no hidden objects), the cells read by their names and the window's status bar
// that tells what happened away from the focus.

#include "tests/board/board_fixture.h"
#include "tests/support/accessibility_recorder.h"

#include "board/rules/cell_names.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWindow>

#include <functional>
#include <set>

namespace {
std::string Text(QAccessibleInterface *face, QAccessible::Text kind = QAccessible::Name) {
    return face ? face->text(kind).toStdString() : "<no interface>";
}

QAccessibleInterface *Face(QObject *object) {
    return QAccessible::queryAccessibleInterface(object);
}
} // namespace

class ScreenReaderTest : public BoardTest {
protected:
    QWidget *Focus() { return QApplication::focusWidget(); }
    bool IsPreview(QWidget *w) {
        for (int i = 1; i <= 5; ++i)
            if (w && w == Form().NextBalls[i].Button)
                return true;
        return false;
    }
    bool IsTrackStep(QWidget *w) {
        for (int i = 1; i <= 10; ++i)
            if (w && w == Form().TrackButtons[i].Button)
                return true;
        return false;
    }
    bool IsCell(QWidget *w) {
        for (int i = 0; i < 100; ++i)
            if (w && w == Cell(CellX(i), CellY(i)))
                return true;
        return false;
    }
    // Tab until `wanted` holds for the focus; a full round of the window at most.
    void TabUntil(const std::function<bool(QWidget *)> &wanted) {
        for (int n = 0; n < 40 && !wanted(Focus()); ++n)
            Key(Qt::Key_Tab);
        ASSERT_TRUE(wanted(Focus())) << "Tab never got there";
    }
    // Every focus that Tab brings in one round of the window, starting from the current one.
    std::vector<QWidget *> TabRound() {
        std::vector<QWidget *> stops{Focus()};
        for (int n = 0; n < 60; ++n) {
            Key(Qt::Key_Tab);
            if (Focus() == stops.front())
                return stops;
            stops.push_back(Focus());
        }
        ADD_FAILURE() << "Tab never came back";
        return stops;
    }
    // The items of the focused list as a screen reader gets them.
    std::vector<std::string> FocusedListItems() {
        std::vector<std::string> items;
        QAccessibleInterface *list = Face(Focus());
        if (!list || list->role() != QAccessible::List)
            return {"<the focus is no list>"};
        for (int i = 0; i < list->childCount(); ++i)
            items.push_back(Text(list->child(i)));
        return items;
    }
    // The status bar among the window's own accessible children.
    QAccessibleInterface *StatusBar() {
        QAccessibleInterface *window = Face(&Form());
        for (int i = window->childCount() - 1; i >= 0; --i)
            if (QAccessibleInterface *child = window->child(i);
                child && child->role() == QAccessible::StatusBar)
                return child;
        return nullptr;
    }
    std::string Status() { return Text(StatusBar()); }
    // Every interface below `face`, depth first.
    void Walk(QAccessibleInterface *face, const std::function<void(QAccessibleInterface *)> &visit,
              int depth = 0) {
        ASSERT_LT(depth, 10);
        for (int i = 0; i < face->childCount(); ++i) {
            QAccessibleInterface *child = face->child(i);
            ASSERT_NE(child, nullptr) << Text(face) << " child " << i;
            visit(child);
            Walk(child, visit, depth + 1);
        }
    }
};

TEST_F(ScreenReaderTest, thePreviewRowAndTheTrackBarAreOneTabStopEachWithArrowsInside) {
    TMainForm &f = MakeKeyboardBoard();
    const std::vector<QWidget *> stops = TabRound();
    EXPECT_EQ(std::count_if(stops.begin(), stops.end(), [&](QWidget *w) { return IsPreview(w); }),
              1);
    EXPECT_EQ(std::count_if(stops.begin(), stops.end(), [&](QWidget *w) { return IsTrackStep(w); }),
              1);
    EXPECT_EQ(std::count_if(stops.begin(), stops.end(), [&](QWidget *w) { return IsCell(w); }), 1);

    ASSERT_GE(f.NewBallCount, 3);
    TabUntil([&](QWidget *w) { return IsPreview(w); });
    EXPECT_EQ(Focus(), f.NextBalls[1].Button);
    const QWidget *lastBall = f.NextBalls[f.NewBallCount].Button;
    struct Step {
        Qt::Key key;
        QWidget *focus;
    };
    const Step previewSteps[] = {
        {Qt::Key_Left, f.NextBalls[1].Button}, // the row's start stops the arrow
        {Qt::Key_Right, f.NextBalls[2].Button},
        {Qt::Key_Down, f.NextBalls[3].Button},
        {Qt::Key_Up, f.NextBalls[2].Button},
        {Qt::Key_End, const_cast<QWidget *>(lastBall)},
        {Qt::Key_Right, const_cast<QWidget *>(lastBall)}, // no hidden slot is reached
        {Qt::Key_Home, f.NextBalls[1].Button},
    };
    for (const Step &step : previewSteps) {
        Key(step.key);
        EXPECT_EQ(Focus(), step.focus) << step.key;
    }
    Key(Qt::Key_Right);
    // Tab leaves the row and Shift+Tab comes back to the ball the arrows reached.
    Key(Qt::Key_Tab);
    EXPECT_FALSE(IsPreview(Focus()));
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), f.NextBalls[2].Button);

    TabUntil([&](QWidget *w) { return IsTrackStep(w); });
    EXPECT_EQ(Focus(), f.TrackButtons[1].Button);
    const Step trackSteps[] = {
        {Qt::Key_Right, f.TrackButtons[2].Button},  {Qt::Key_End, f.TrackButtons[10].Button},
        {Qt::Key_Right, f.TrackButtons[10].Button}, {Qt::Key_Left, f.TrackButtons[9].Button},
        {Qt::Key_Home, f.TrackButtons[1].Button},
    };
    for (const Step &step : trackSteps) {
        Key(step.key);
        EXPECT_EQ(Focus(), step.focus) << step.key;
    }
    EXPECT_FALSE(f.PanelBestEver->isVisible()); // moving inside opens nothing
    EXPECT_EQ(Board(), Rows(WalledCellBoard));
}

TEST_F(ScreenReaderTest, spaceOnEitherRowOpensTheTableFocusedOnItsRowsAndClosesIt) {
    WriteResults("300=Ann\r\n1200=Bob\r\n45=Cy\r\n");
    TMainForm &f = MakeKeyboardBoard();
    const std::vector<std::string> rows = {"1200 points: Bob", "300 points: Ann", "45 points: Cy"};
    struct Opening {
        std::function<bool(QWidget *)> row;
        Qt::Key key;
    };
    const Opening openings[] = {
        {[&](QWidget *w) { return IsPreview(w); }, Qt::Key_Space},
        {[&](QWidget *w) { return IsTrackStep(w); }, Qt::Key_Return},
    };
    for (const Opening &opening : openings) {
        TabUntil(opening.row);
        QWidget *opener = Focus();
        Key(opening.key);
        ASSERT_TRUE(f.PanelBestEver->isVisible());
        EXPECT_TRUE(f.PanelBestEver->isAncestorOf(Focus()));
        ASSERT_NE(f.BestEverList, nullptr);
        EXPECT_EQ(FocusedListItems(), rows);
        EXPECT_EQ(Text(Face(Focus())), "Best Ever");
        EXPECT_EQ(f.BestEverList->currentRow(), 0); // the reader starts at the best result
        Key(Qt::Key_Down);
        EXPECT_EQ(f.BestEverList->currentRow(), 1);

        // Nothing the table covers is a Tab stop while it is open: only the table and the
        // pause button beside it are.
        for (QWidget *stop : TabRound())
            EXPECT_TRUE(f.PanelBestEver->isAncestorOf(stop) || stop == f.BitBtnPause)
                << stop->metaObject()->className() << " " << Text(Face(stop));

        TabUntil([&](QWidget *w) { return w == f.BestEverList; });
        Key(opening.key);
        EXPECT_FALSE(f.PanelBestEver->isVisible());
        EXPECT_EQ(Focus(), opener);
    }
    // Escape puts the table away too.
    TabUntil([&](QWidget *w) { return IsPreview(w); });
    Key(Qt::Key_Space);
    ASSERT_TRUE(f.PanelBestEver->isVisible());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(f.PanelBestEver->isVisible());
    EXPECT_TRUE(IsPreview(Focus()));
}

TEST_F(ScreenReaderTest, theTableOpenedByKeysIsReadAfreshAsTheMouseReadsIt) {
    WriteResults("300=Ann\r\n");
    TMainForm &f = MakeKeyboardBoard();
    // A result recorded since the last reading (by this copy of the game or another).
    WriteResults("300=Ann\r\n900=Dee\r\n");
    TabUntil([&](QWidget *w) { return IsPreview(w); });
    Key(Qt::Key_Space);
    ASSERT_TRUE(f.PanelBestEver->isVisible());
    EXPECT_EQ(f.StringGridResults->Cell(0, 0), "900");
    EXPECT_EQ(f.StringGridResults->Cell(1, 0), "Dee");
    EXPECT_EQ(f.BestScore, 900);
    EXPECT_EQ(FocusedListItems(), (std::vector<std::string>{"900 points: Dee", "300 points: Ann"}));
}

TEST_F(ScreenReaderTest, anEmptyTableSaysSo) {
    TMainForm &f = MakeKeyboardBoard();
    TabUntil([&](QWidget *w) { return IsTrackStep(w); });
    Key(Qt::Key_Space);
    ASSERT_TRUE(f.PanelBestEver->isVisible());
    EXPECT_EQ(FocusedListItems(), std::vector<std::string>{"no results yet"});
}

TEST_F(ScreenReaderTest, everyObjectInTheTreeIsShownAndNamedAndTheWindowIsAFrameWithItsTitle) {
    TMainForm &f = MakeKeyboardBoard();
    QAccessibleInterface *window = Face(&f);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(Text(window), "ORBALON");

    for (bool tableShown : {false, true}) {
        if (tableShown)
            f.ActionShowResultsExecute(f.NextBalls[1].Button);
        std::set<QObject *> seen;
        Walk(window, [&](QAccessibleInterface *face) {
            seen.insert(face->object());
            const QAccessible::State state = face->state();
            EXPECT_FALSE(state.invisible) << Text(face) << " " << face->role();
            // Table cells and list items are no widgets; their texts are the table's.
            auto *w = qobject_cast<QWidget *>(face->object());
            if (!w)
                return;
            EXPECT_TRUE(w->isVisibleTo(&f)) << w->objectName().toStdString();
            if (state.focusable || face->role() == QAccessible::ProgressBar) {
                EXPECT_NE(Text(face), "") << face->role() << " " << w->metaObject()->className();
            }
        });
        for (QObject *hidden : std::initializer_list<QObject *>{
                 f.Label1, f.Label2, f.Label3, f.Label4, f.FieldButton, f.ListBox1,
                 f.SpeedButtonGonzalez, f.SpeedButtonVucko, f.Image21})
            EXPECT_EQ(seen.count(hidden), 0u) << hidden->objectName().toStdString();
        // The list stands for the table, at its place.
        EXPECT_EQ(seen.count(f.BestEverList), tableShown ? 1u : 0u);
        EXPECT_EQ(seen.count(f.StringGridResults), 0u);
        EXPECT_EQ(seen.count(f.PanelGameOver), 0u);
        EXPECT_EQ(seen.count(f.TrackButtons[4].Button), 1u);
        EXPECT_EQ(seen.count(f.ProgressBarFull), 1u);
    }
}

TEST_F(ScreenReaderTest, theBarsAndTheTrackSayWhatTheyMeasureWithTheirValues) {
    TMainForm &f = MakeKeyboardBoard(LineBoard);
    f.UpdateStatus(); // the bars show the pictured board
    const int taken = 100 - f.CountFreeCells();
    QAccessibleInterface *full = Face(f.ProgressBarFull);
    EXPECT_EQ(Text(full), "board " + std::to_string(taken) + " percent full");
    QAccessibleInterface *multiplier = Face(f.ProgressBarVrednost);
    EXPECT_EQ(Text(multiplier), "multiplier " + std::to_string(f.Koef));
    // Read by their names alone: no value that a reader would speak by itself, without the name.
    for (QAccessibleInterface *bar : {full, multiplier}) {
        EXPECT_EQ(bar->valueInterface(), nullptr) << Text(bar);
        EXPECT_EQ(bar->role(), QAccessible::Client) << Text(bar);
    }
    EXPECT_EQ(Text(Face(f.TrackButtons[3].Button)), "best result track: 0 of 10 reached, step 3");

    // A score of half the best lights five steps.
    f.BestScore = 100;
    f.Score = 50;
    f.UpdateStatus();
    EXPECT_EQ(Text(Face(f.PanelTrackBar)), "best result track: 5 of 10 reached");
    EXPECT_EQ(Text(Face(f.TrackButtons[1].Button)), "best result track: 5 of 10 reached, step 1");
    // Past the best the steps show the old best's share of the score.
    f.Score = 400;
    f.UpdateStatus();
    EXPECT_EQ(Text(Face(f.PanelTrackBar)), "best result track: best passed, the best is 2 of 10");
    // A move changes both bars and their names.
    Click(Cell(5, 6));
    Click(Cell(5, 3));
    EXPECT_EQ(Text(full), "board " + std::to_string(taken - 5) + " percent full");
}

TEST_F(ScreenReaderTest, aCellIsReadByItsNameAloneAndEachChangeOfTheSelectionIsTold) {
    TMainForm &f = MakeKeyboardBoard();
    TabUntil([&](QWidget *w) { return IsCell(w); });
    ASSERT_EQ(Focus(), Cell(5, 5)); // the 2
    QAccessibleInterface *cell = Face(Cell(5, 5));
    // No role or state words after the name: a reader says "row 5, column 5: olive ball".
    EXPECT_EQ(cell->role(), QAccessible::Client);
    EXPECT_FALSE(cell->state().checkable);
    EXPECT_EQ(Text(cell), "row 5, column 5: olive ball");
    AccessibilityRecorder recorder;
    Key(Qt::Key_Space);
    ASSERT_EQ(f.SourceIndex, CellIndex(5, 5));
    EXPECT_EQ(Text(cell), "row 5, column 5: olive ball, selected");
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.TakeAnnounced(), QStringLiteral("olive ball selected"));
    Key(Qt::Key_Space); // a click on the selected ball deselects it
    ASSERT_EQ(f.SourceIndex, -1);
    EXPECT_EQ(Text(cell), "row 5, column 5: olive ball");
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.TakeAnnounced(), QStringLiteral("deselected"));
    EXPECT_EQ(recorder.Count(Cell(5, 5), QAccessible::StateChanged), 0) << "nothing to check";

    // Selecting another ball is told; Escape deselects it, and that is told too.
    Key(Qt::Key_Space);
    Key(Qt::Key_Home);
    Click(Cell(2, 2));
    EXPECT_EQ(Text(cell), "row 5, column 5: olive ball");
    EXPECT_EQ(Text(Face(Cell(2, 2))), "row 2, column 2: orange ball, selected");
    Key(Qt::Key_Escape);
    EXPECT_EQ(Text(Face(Cell(2, 2))), "row 2, column 2: orange ball");
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.TakeAnnounced(),
              QStringLiteral("olive ball selected | orange ball selected | deselected"));
}

TEST_F(ScreenReaderTest, theStatusBarTellsTheScoreNextBallsPauseAndTheLastMoveDropAndLine) {
    TMainForm &f = MakeKeyboardBoard(LineBoard);
    QAccessibleInterface *status = StatusBar();
    ASSERT_NE(status, nullptr) << "no status bar in the window";
    EXPECT_FALSE(status->state().invisible);
    EXPECT_FALSE(status->state().offscreen);
    EXPECT_EQ(status->parent()->object(), &f);
    auto expectStatusHas = [&](const std::string &part) {
        EXPECT_NE(Status().find(part), std::string::npos) << "missing: " << part << "\n"
                                                          << Status();
    };
    expectStatusHas("Score 0, best 100, multiplier x " + std::to_string(f.Koef) + ", bonus 0.");
    std::string next = "Next balls: ";
    for (int i = 1; i <= f.NewBallCount; ++i)
        next += (i > 1 ? ", " : "") + BallColourName(f.NextBalls[i].Value, English);
    expectStatusHas(next + ".");
    expectStatusHas("Playing.");

    AccessibilityRecorder recorder;
    Click(Cell(5, 6));
    Click(Cell(5, 3));
    ASSERT_GT(f.Score, 0);
    expectStatusHas("Score " + std::to_string(f.Score) + ",");
    expectStatusHas(
        "Last move: wine-red ball from row 6, column 5 to row 3, column 5; line of 5 wine-red "
        "balls cleared.");
    // The count of balls and free cells, as B tells it.
    expectStatusHas(
        QCoreApplication::translate("Game", "%n ball(s)", nullptr, 1).toStdString() + ", "
        + QCoreApplication::translate("Game", "%n free cell(s)", nullptr, 99).toStdString() + ".");
    QCoreApplication::processEvents(); // the reader is told once the event is over
    EXPECT_EQ(recorder.Count(status->object(), QAccessible::NameChanged), 1);

    // A move without a line early in a game brings a drop; the status names each dropped ball.
    f.MoveCount = 0;
    const TPictureRows before = Board();
    Click(Cell(9, 9));
    Click(Cell(9, 1));
    const TPictureRows after = Board();
    expectStatusHas("Last move: orange ball from row 9, column 9 to row 1, column 9.");
    int dropped = 0;
    for (int i = 0; i < 100; ++i) {
        const int X = CellX(i), Y = CellY(i);
        const int32_t value = f.CellValue(i);
        if (value > 0 && before[size_t(Y - 1)][size_t(X - 1)] == '.' && !(X == 9 && Y == 1)) {
            ++dropped;
            expectStatusHas(BallColourName(value, English) + " ball dropped at row "
                            + std::to_string(Y) + ", column " + std::to_string(X));
        }
    }
    EXPECT_GT(dropped, 0);
    (void)after;

    Key(Qt::Key_P);
    expectStatusHas("Paused.");
    Key(Qt::Key_P);
    expectStatusHas("Playing.");
}
