// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// What a screen reader reads: each cell's place and content, the score labels, the pause button
// and the preview, read through Qt's accessibility interfaces; and the accessibility events that
// tell the reader which names changed.

#include "tests/board/board_fixture.h"
#include "tests/support/accessibility_recorder.h"

#include "board/rules/cell_names.h"

#include <QAccessible>
#include <QTest>

#include <set>

namespace {
// Each name and status text of the board is said in a language the caller gives: one that forgets
// the player's words does not compile, rather than speak English to him.
template<typename T>
concept ColourWithoutWords = requires(T v) {
    BallColourName(v);
};
template<typename T>
concept PlaceWithoutWords = requires(T v) {
    PlaceName(v);
};
template<typename T>
concept BallWithoutWords = requires(T v) {
    BallName(v);
};
template<typename T>
concept CellWithoutWords = requires(T v) {
    CellName(v, v, false);
};
template<typename T>
concept NextWithoutWords = requires(T v) {
    NextBallName(v, v);
};
template<typename T>
concept MoveWithoutWords = requires(T v) {
    MoveText(v, v, v);
};
template<typename T>
concept DropWithoutWords = requires(T v) {
    DropText(v, v);
};
template<typename T>
concept LineWithoutWords = requires(T v) {
    LineText(v, v);
};
static_assert(
    !ColourWithoutWords<
        int32_t> && !PlaceWithoutWords<int32_t> && !BallWithoutWords<int32_t> && !CellWithoutWords<int32_t> && !NextWithoutWords<int32_t> && !MoveWithoutWords<int32_t> && !DropWithoutWords<int32_t> && !LineWithoutWords<int32_t>);
} // namespace

TEST(CellNames, sayThePlaceTheColourAndTheSelection) {
    struct Case {
        int index, value;
        bool selected;
        const char *name;
    };
    const Case cases[] = {
        {0, 0, false, "row 1, column 1: empty"},
        {9, 1, false, "row 1, column 10: orange ball"},
        {90, 2, false, "row 10, column 1: olive ball"},
        {CellIndex(5, 3), 3, false, "row 3, column 5: red ball"},
        {44, 4, false, "row 5, column 5: wine-red ball"},
        {99, 5, true, "row 10, column 10: violet ball, selected"},
        {57, -1, false, "row 6, column 8: empty"}, // the reachability mark is a free cell
        {57, 0, true, "row 6, column 8: empty, selected"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CellName(c.index, c.value, c.selected, English), c.name);
    EXPECT_EQ(NextBallName(1, 3, English), "next ball 1: red");
    EXPECT_EQ(NextBallName(5, 0, English), "next ball 5: none");
    EXPECT_EQ(BallColourName(0, English), "");
    EXPECT_EQ(BallColourName(6, English), "");
    // What the status bar tells of moves, drops and lines.
    EXPECT_EQ(MoveText(3, CellIndex(5, 6), CellIndex(5, 3), English),
              "red ball from row 6, column 5 to row 3, column 5");
    EXPECT_EQ(MoveText(0, 0, 99, English), "nothing from row 1, column 1 to row 10, column 10");
    EXPECT_EQ(DropText(5, CellIndex(5, 2), English), "violet ball dropped at row 2, column 5");
    EXPECT_EQ(DropText(7, 0, English), "ball 7 dropped at row 1, column 1");
    EXPECT_EQ(LineText(6, 2, English), "line of 6 olive balls cleared");
    EXPECT_EQ(LineText(5, 0, English), "line of 5 balls cleared");
}

namespace {
// Moves that complete no line on it.
// clang-format off
constexpr std::string_view QuietBoard = R"(
    ..........
    ..........
    ..........
    ..........
    ..........
    ....4.....
    ..........
    ..........
    ........1.
    ..........
)";
// clang-format on
} // namespace

class AccessibleNamesTest : public BoardTest {
protected:
    // What the screen reader reads as the object's name.
    static std::string Name(QObject *object) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
        return face ? face->text(QAccessible::Name).toStdString() : "<no interface>";
    }
    std::string NameOf(int X, int Y) { return Name(Cell(X, Y)); }
    std::array<std::string, 100> CellNames() {
        std::array<std::string, 100> names;
        for (int i = 0; i < 100; ++i)
            names[static_cast<size_t>(i)] = Name(Cell(CellX(i), CellY(i)));
        return names;
    }
    // Every cell's name says what the board holds there now.
    void ExpectNamesFollowTheBoard() {
        TMainForm &f = Form();
        for (int i = 0; i < 100; ++i)
            EXPECT_EQ(Name(Cell(CellX(i), CellY(i))),
                      CellName(i, f.CellValue(i), i == f.SourceIndex, English));
    }
    int NameEvents(const AccessibilityRecorder &recorder, int X, int Y) {
        return recorder.Count(Cell(X, Y), QAccessible::NameChanged);
    }
    // Name changes of all the board's cells together.
    int CellNameEvents(const AccessibilityRecorder &recorder) {
        int n = 0;
        for (int i = 0; i < 100; ++i)
            n += NameEvents(recorder, CellX(i), CellY(i));
        return n;
    }
};

TEST_F(AccessibleNamesTest, cellsAndLabelsSayWhatTheyShowBeforeAndAfterAScoringMove) {
    TMainForm &f = MakeBoard(LineBoard);
    f.MoveCount = 100;
    EXPECT_EQ(NameOf(1, 3), "row 3, column 1: wine-red ball");
    EXPECT_EQ(NameOf(5, 3), "row 3, column 5: empty");
    EXPECT_EQ(NameOf(9, 9), "row 9, column 9: orange ball");
    EXPECT_EQ(Name(f.LabelRes), "Score 0");
    EXPECT_EQ(Name(f.LabelMax), "Best 100");
    EXPECT_EQ(Name(f.LabelKoef), "Multiplier x " + std::to_string(f.Koef));
    EXPECT_EQ(Name(f.LabelAvarage), "Bonus 0");
    EXPECT_EQ(Name(f.BitBtnPause), "Pause");
    for (int i = 1; i <= f.NewBallCount; ++i)
        EXPECT_EQ(Name(f.NextBalls[i].Button), "next ball " + std::to_string(i) + ": "
                                                   + BallColourName(f.NextBalls[i].Value, English));

    Click(Cell(5, 6));
    EXPECT_EQ(NameOf(5, 6), "row 6, column 5: wine-red ball, selected");
    Click(Cell(5, 3));
    ASSERT_GT(f.Score, 0) << "the move did not complete the line";
    for (int X = 1; X <= 5; ++X)
        EXPECT_EQ(NameOf(X, 3), "row 3, column " + std::to_string(X) + ": empty");
    // The selection stays on the cell the ball left.
    EXPECT_EQ(NameOf(5, 6), "row 6, column 5: empty, selected");
    EXPECT_EQ(NameOf(9, 9), "row 9, column 9: orange ball");
    EXPECT_EQ(Name(f.LabelRes), "Score " + std::to_string(f.Score));
    EXPECT_EQ(Name(f.LabelKoef), "Multiplier x " + std::to_string(f.Koef));
    EXPECT_EQ(Name(f.LabelAvarage), "Bonus " + std::to_string(f.BonusTotal));
    ExpectNamesFollowTheBoard();

    Click(f.BitBtnPause);
    EXPECT_EQ(Name(f.BitBtnPause), "Resume");
    Click(f.BitBtnPause);
    EXPECT_EQ(Name(f.BitBtnPause), "Pause");
    // Every end of a pause says so: the resume tick and a new game.
    Click(f.BitBtnPause);
    f.Timer2Timer(&f);
    EXPECT_EQ(Name(f.BitBtnPause), "Pause");
    Click(f.BitBtnPause);
    ASSERT_EQ(Name(f.BitBtnPause), "Resume");
    f.ActionNewGameExecute(&f);
    EXPECT_EQ(Name(f.BitBtnPause), "Pause");
}

TEST_F(AccessibleNamesTest, aScreenReaderIsToldOfExactlyTheCellsAMoveAndItsLineChanged) {
    TMainForm &f = MakeBoard(LineBoard);
    f.MoveCount = 100;
    AccessibilityRecorder recorder;
    Click(Cell(5, 6));
    EXPECT_EQ(NameEvents(recorder, 5, 6), 1);
    EXPECT_EQ(CellNameEvents(recorder), 1) << "only the selected cell changed its name";

    recorder.events.clear();
    const int32_t scoreBefore = f.Score;
    Click(Cell(5, 3));
    ASSERT_GT(f.Score, scoreBefore);
    EXPECT_EQ(NameEvents(recorder, 5, 6), 1); // the ball left it
    EXPECT_EQ(NameEvents(recorder, 5, 3), 2); // the ball came, and went with its line
    for (int X = 1; X <= 4; ++X)
        EXPECT_EQ(NameEvents(recorder, X, 3), 1) << "column " << X;
    EXPECT_EQ(CellNameEvents(recorder), 7);
    EXPECT_EQ(recorder.Count(f.LabelRes, QAccessible::NameChanged), 1);
}

TEST_F(AccessibleNamesTest, aScreenReaderIsToldOfTheCellsThatADropFilled) {
    TMainForm &f = MakeBoard(QuietBoard);
    f.MoveCount = 0; // an early move without a line brings a drop
    AccessibilityRecorder recorder;
    const std::array<std::string, 100> before = CellNames();
    const int32_t freeBefore = f.CountFreeCells();
    Click(Cell(5, 6));
    Click(Cell(2, 2));
    ASSERT_LT(f.CountFreeCells(), freeBefore) << "no ball dropped";
    const std::array<std::string, 100> after = CellNames();
    for (int i = 0; i < 100; ++i) {
        const int events = recorder.Count(Cell(CellX(i), CellY(i)), QAccessible::NameChanged);
        if (before[static_cast<size_t>(i)] != after[static_cast<size_t>(i)])
            EXPECT_GE(events, 1) << after[static_cast<size_t>(i)];
        else
            EXPECT_EQ(events, 0) << after[static_cast<size_t>(i)];
    }
    ExpectNamesFollowTheBoard();
    for (int i = 1; i <= f.NewBallCount; ++i)
        EXPECT_EQ(Name(f.NextBalls[i].Button), "next ball " + std::to_string(i) + ": "
                                                   + BallColourName(f.NextBalls[i].Value, English));
}

TEST_F(AccessibleNamesTest, aNewGameNamesEveryCellAfresh) {
    TMainForm &f = MakeBoard(LineBoard);
    Click(Cell(1, 3));
    f.ActionNewGameExecute(nullptr);
    ExpectNamesFollowTheBoard();
}
