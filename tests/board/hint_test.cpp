// The right-button hint on the real cell buttons: which balls it hides for which colour.

#include "tests/board/board_fixture.h"

namespace {
// Serves as the expected result where no button disappears, and as an empty board in the last
// test.
constexpr BoardPicture NothingHidden
    = {"..........", "..........", "..........", "..........", "..........",
       "..........", "..........", "..........", "..........", ".........."};

// One right press: the board, the cell clicked first, the cell pressed and the buttons expected to
// disappear.
struct HintCase {
    const char *name;
    BoardPicture board;
    int selectX, selectY; // the ball clicked before the hint; 0: nothing looked up
    int pressX, pressY;
    BoardPicture hidden; // 'x' where a button disappears
};
} // namespace

class HintTest : public BoardTest {
protected:
    // Presses the right button on a cell and records what disappeared, then lets it go again
    // (answering Yes to the restart prompt that the release asks).
    std::array<std::string, 10> RightPress(int X, int Y) {
        // The hidden buttons must be read between press and release, while the hint is showing.
        // The answer is set before the release because the prompt is asked during it.
        Press(Cell(X, Y), Qt::RightButton);
        const std::array<std::string, 10> hidden = Hidden();
        dialogs.confirmAnswers = {true};
        Release(Cell(X, Y), Qt::RightButton);
        return hidden;
    }
};

TEST_F(HintTest, rightPressHidesTheRunsThatWouldCompleteALineOfTheCurrentColour) {
    // The hint adds the runs on both sides of the pressed cell, one direction at a time, and hides
    // them when they come to four or more, since the pressed cell would make five. Around (5, 5)
    // in the fifth case the column gives 2 + 2 and the falling diagonal 2 + 2, so both disappear;
    // the row gives 0 + 2 and stays. The pressed cell's own ball is never part of a run, which is
    // why five twos in a row show as two, a gap and two.
    const HintCase cases[] = {
        {"two and two of the selected colour beside an empty cell",
         {"..........", "..........", "..........", "..........", "..33.33...", "..........",
          "..........", "3.........", "..........", ".........."},
         1,
         8,
         5,
         5,
         {"..........", "..........", "..........", "..........", "..xx.xx...", "..........",
          "..........", "..........", "..........", ".........."}},
        {"three on one side and none on the other are not enough",
         {"..........", "..........", "..........", "..........", ".333......", "..........",
          "..........", "3.........", "..........", ".........."},
         1,
         8,
         5,
         5,
         NothingHidden},
        {"balls beyond a gap do not count",
         {"..........", "..........", "..........", "..........", "33.33.....", "..........",
          "..........", "3.........", "..........", ".........."},
         1,
         8,
         6,
         5,
         NothingHidden},
        {"four below, another colour above",
         {"..........", "..........", "..........", "....1.....", "..........", "....3.....",
          "....3.....", "....3.....", "....3.....", "3........."},
         1,
         10,
         5,
         5,
         {"..........", "..........", "..........", "..........", "..........", "....x.....",
          "....x.....", "....x.....", "....x.....", ".........."}},
        {"a column and a diagonal hide, a row of two stays",
         {"..........", "..........", "..3.3.....", "...33.....", ".....33...", "....33....",
          "....3.3...", "..........", "..........", "3........."},
         1,
         10,
         5,
         5,
         {"..........", "..........", "..x.x.....", "...xx.....", "..........", "....xx....",
          "....x.x...", "..........", "..........", ".........."}},
        {"the rising diagonal up to the top edge",
         {"........5.", ".......5..", "......5...", "..........", "....5.....", "..........",
          "..........", "..........", "..........", ".5........"},
         2,
         10,
         6,
         4,
         {"........x.", ".......x..", "......x...", "..........", "....x.....", "..........",
          "..........", "..........", "..........", ".........."}},
        {"nothing looked up: the pressed ball's own colour",
         {"..........", "..........", "..........", "..........", "..22222...", "..........",
          "..........", "..........", "..........", ".........."},
         0,
         0,
         5,
         5,
         {"..........", "..........", "..........", "..........", "..xx.xx...", "..........",
          "..........", "..........", "..........", ".........."}},
        {"nothing looked up and an empty cell: no colour",
         {"..........", "..........", "..........", "..........", "..22.22...", "..........",
          "..........", "..........", "..........", ".........."},
         0,
         0,
         5,
         5,
         NothingHidden},
        {"the cell looked up last is empty: no colour",
         {"..........", "..........", "..........", "..........", "..22.22...", "..........",
          "..........", "..........", "..........", ".........."},
         9,
         9,
         5,
         5,
         NothingHidden},
        {"at the top left corner the steps off the board end at once",
         {".4444.....", "4.........", "4.........", "4.........", "4.........", "..........",
          "..........", "..........", "..........", ".........4"},
         10,
         10,
         1,
         1,
         {".xxxx.....", "x.........", "x.........", "x.........", "x.........", "..........",
          "..........", "..........", "..........", ".........."}},
    };
    // The colour comes from the cell looked up last, so the click before the press decides it. A
    // select column of 0 skips the click, and the colour is then taken from the pressed cell.
    for (const HintCase &c : cases) {
        SCOPED_TRACE(c.name);
        TMainForm &f = MakeBoard(c.board);
        if (c.selectX > 0)
            Click(Cell(c.selectX, c.selectY));
        EXPECT_EQ(RightPress(c.pressX, c.pressY), Rows(c.hidden));
        // The press has recorded its cell even when nothing was hidden, and the record is still
        // there after the release.
        EXPECT_EQ(f.DragSource, CellIndex(c.pressX, c.pressY));
    }
}

TEST_F(HintTest, hiddenBallsKeepTheirValuesAndComeBackWhenRestored) {
    TMainForm &f
        = MakeBoard({"..........", "..........", "..........", "..........", "..33.33...",
                     "..........", "..........", "3.........", "..........", ".........."});
    Click(Cell(1, 8));
    const int32_t score = f.Score;
    // The handler is called directly, without a release, so the hint stays up while the board is
    // checked and is ended by RestoreHiddenCells.
    f.FieldButtonOrgMouseDown(Cell(5, 5), Qt::RightButton);
    EXPECT_EQ(Hidden()[4], "..xx.xx...");
    // Hiding affects the button's visibility, not the cell: values, pictures, score and the
    // selected ball stay as they were. With five balls on the board, 95 cells are free, so the
    // four hidden balls still count as occupied.
    EXPECT_EQ(Board()[4], "..33.33...");
    EXPECT_EQ(f.CountFreeCells(), 95);
    EXPECT_EQ(f.Score, score);
    EXPECT_EQ(f.SourceIndex, CellIndex(1, 8));
    EXPECT_TRUE(ShowsBall(Cell(3, 5), 3));
    f.RestoreHiddenCells();
    EXPECT_EQ(Hidden(), Rows(NothingHidden));
}

// On this board a right press at (5, 5) would hide four balls, so an unchanged board shows that
// the hint belongs to the right button alone. The cell is recorded for either button.
TEST_F(HintTest, aMiddlePressRecordsTheCellAndHidesNothing) {
    TMainForm &f
        = MakeBoard({"..........", "..........", "..........", "..........", "..33.33...",
                     "..........", "..........", "3.........", "..........", ".........."});
    Click(Cell(1, 8));
    Press(Cell(5, 5), Qt::MiddleButton);
    EXPECT_EQ(f.DragSource, CellIndex(5, 5));
    EXPECT_EQ(Hidden(), Rows(NothingHidden));
    Release(Cell(5, 5), Qt::MiddleButton);
}

TEST_F(HintTest, aPressOnAnEmptyCellRemovesAStrayPicture) {
    TMainForm &f = MakeBoard(NothingHidden);
    // Gives the button a picture while the cell's value stays 0, so the two disagree. Pressing the
    // cell must bring them back together by taking the picture away.
    Cell(4, 4)->SetGlyph(f.ImageList1->GetBitmap(0));
    // The middle button is used so that the picture is removed by the press itself and not as part
    // of the hint.
    f.FieldButtonOrgMouseDown(Cell(4, 4), Qt::MiddleButton);
    EXPECT_FALSE(Cell(4, 4)->HasGlyph());
}
