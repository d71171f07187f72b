// Lines in the window: a move that completes lines clears them and scores, several at once
// multiply the points, a dropped ball's lines vanish without score, and a cell whose picture
// cannot be emptied is given up after six attempts.

#include "tests/board/board_fixture.h"

#include "platform/pictures.h"

using LinesTest = BoardTest;

namespace {
// Moving the 3 at (8,10) to (3,5) completes the column (3,2)..(3,6).
constexpr BoardPicture ColumnWaitingForItsFourthBall
    = {".........5", "..3.......", "..3.......", "..3.......", "..........",
       "..3.......", "..........", "..........", "..........", ".......3.."};

// One move and what it must lead to. A picture lists the rows from Y 1 at the top to Y 10, and the
// position of a character in its row is X, also counted from 1.
struct ScoringCase {
    const char *name;
    BoardPicture before;
    int fromX, fromY, toX, toY;
    // Whether the move completes a line; ScoredMoves must then be 1, otherwise 0.
    bool line;
    // The expected gain in Score, not the final score.
    int32_t points;
    BoardPicture after;
};
} // namespace

// Every board keeps a 5 at (10,1), so no move empties the board (which would bring a refill).
TEST_F(LinesTest, aMoveThatCompletesLinesClearsThemAndScoresTheirLengthsTimesTheMultiplier) {
    // Points are the summed line lengths times the multiplier, which starts at 2. Five in a column
    // give 5 * 2 = 10 and six in a row 12. Two crossing lines count the moved ball in both, so 10
    // balls times 2 * 2 * 3 give 120. Four lines of five make 20 balls times 2 * 4 * 3, which is
    // 480.
    const ScoringCase cases[] = {
        {"a column of five completed at its fourth ball",
         ColumnWaitingForItsFourthBall,
         8,
         10,
         3,
         5,
         true,
         10,
         {".........5", "..........", "..........", "..........", "..........", "..........",
          "..........", "..........", "..........", ".........."}},
        {"six in a board row",
         {".........5", "..........", "..........", "..........", "..........", "..........",
          "..........", "1.1111....", "..........", "......1..."},
         7,
         10,
         2,
         8,
         true,
         12,
         {".........5", "..........", "..........", "..........", "..........", "..........",
          "..........", "..........", "..........", ".........."}},
        {"a row and a column crossing at the moved ball: the multiplier times 2 times 3",
         {"2........5", "..........", "..........", "..........", ".....2222.", "....2.....",
          "....2.....", "....2.....", "....2.....", ".........."},
         1,
         1,
         5,
         5,
         true,
         2 * 60,
         {".........5", "..........", "..........", "..........", "..........", "..........",
          "..........", "..........", "..........", ".........."}},
        {"all four lines at once: the multiplier times 4 times 3",
         {"4........5", "..........", "..........", "..........", ".....4444.", "...444....",
          "..4.4.4...", ".4..4..4..", "4...4...4.", ".........."},
         1,
         1,
         5,
         5,
         true,
         4 * 5 * 24,
         {".........5", "..........", "..........", "..........", "..........", "..........",
          "..........", "..........", "..........", ".........."}},
        {"four and another colour make no line",
         {".........5", "..........", "..........", "..........", "..........", "..........",
          ".222.4....", "..........", "..........", "......2..."},
         7,
         10,
         5,
         7,
         false,
         0,
         {".........5", "..........", "..........", "..........", "..........", "..........",
          ".22224....", "..........", "..........", ".........."}},
    };
    for (const ScoringCase &c : cases) {
        SCOPED_TRACE(c.name);
        TMainForm &f = MakeBoard(c.before);
        f.MoveCount = 100; // no drop after a move without a line
        const int32_t scoreBefore = f.Score;
        // MoveBall reports that the ball moved, not that a line was made: it returns true for the
        // case without a line as well.
        EXPECT_TRUE(f.MoveBall(CellIndex(c.fromX, c.fromY), CellIndex(c.toX, c.toY)));
        // This is the first scoring move of its game, so no time bonus is mixed into the
        // difference.
        EXPECT_EQ(f.Score - scoreBefore, c.points);
        EXPECT_EQ(f.ScoredMoves, c.line ? 1u : 0u);
        EXPECT_EQ(Board(), Rows(c.after));
        EXPECT_EQ(PicturesNotMatchingValues(), "");
        EXPECT_EQ(f.Koef, 2); // the closing status update puts the band's multiplier back
        EXPECT_TRUE(dialogs.Messages().isEmpty());
    }
}

TEST_F(LinesTest, aScoringMoveEarnsATimeBonusWhenMovesHaveAveragedUnderFiveSeconds) {
    struct Case {
        uint32_t elapsed; // since the game began, over one earlier scoring move
        uint32_t bonus;
    };
    // The expected bonus is one point for each full 50 ms by which the average stays below 5000.
    // An average of 3000 leaves 2000 and gives 40, 4950 leaves 50 and gives 1, while 4951 leaves
    // only 49 and gives 0. The values are unsigned, so 9000 also checks that an average above the
    // limit gives 0 and does not wrap round.
    const Case cases[] = {{3000, 40}, {0, 100}, {4950, 1}, {4951, 0}, {5000, 0}, {9000, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.elapsed);
        TMainForm &f = MakeBoard(ColumnWaitingForItsFourthBall);
        // With exactly one earlier scoring move the average equals the elapsed time, so the table
        // can list it directly.
        f.ScoredMoves = 1;
        f.GameStartTick = clock.now - c.elapsed;
        f.AvgMoveTime = c.elapsed; // what the status update computes from these
        // The total and the score start above zero to show that the bonus is added to them and
        // does not replace them.
        f.BonusTotal = 7;
        f.Score = 1000;
        EXPECT_TRUE(f.MoveBall(CellIndex(8, 10), CellIndex(3, 5)));
        EXPECT_EQ(f.MoveBonus, c.bonus);
        EXPECT_EQ(f.BonusTotal, 7 + c.bonus);
        // The last 10 is the column itself, five balls times 2; the bonus is not multiplied. With
        // a bonus of 40 the score becomes 1050.
        EXPECT_EQ(f.Score, 1000 + static_cast<int32_t>(c.bonus) + 10);
        EXPECT_EQ(f.ScoredMoves, 2u);
    }
}

TEST_F(LinesTest, theFirstScoringMoveOfAGameGetsNoTimeBonus) {
    TMainForm &f = MakeBoard(ColumnWaitingForItsFourthBall);
    // An average of 100 ms would be worth 98 points by the rule of the previous test, but without
    // an earlier scoring move only the 10 points of the line are given.
    clock.now += 100; // a quick first move
    EXPECT_TRUE(f.MoveBall(CellIndex(8, 10), CellIndex(3, 5)));
    EXPECT_EQ(f.MoveBonus, 0u);
    EXPECT_EQ(f.Score, 10);
}

TEST_F(LinesTest, aDroppedBallsLinesVanishWithoutScore) {
    TMainForm &f
        = MakeBoard({".........5", "..........", "..........", "..........", "..........",
                     "..........", "..........", "...1111...", "..........", ".........."});
    f.Score = 30;
    // Places the fifth 1 beside those at X 4 to 7 without going through MoveBall, as a dropped
    // ball would arrive.
    f.AssignButton(CellIndex(8, 8), 1);
    // The false is what withholds the points and the scored move; the line is still cleared and
    // still reported by the result.
    EXPECT_TRUE(f.CheckLines(CellIndex(8, 8), false));
    EXPECT_EQ(Board(),
              Rows({".........5", "..........", "..........", "..........", "..........",
                    "..........", "..........", "..........", "..........", ".........."}));
    EXPECT_EQ(f.Score, 30);
    EXPECT_EQ(f.ScoredMoves, 0u);
}

TEST_F(LinesTest, aFullBoardEndsTheGameBeforeAnyLineIsLookedFor) {
    TMainForm &f = MakeForm();
    SetFullBoardExcept({});
    for (int X = 1; X <= 5; ++X) // a line along the bottom row
        f.Field[X][10].Value = 3;
    // The five 3s run through the checked cell and scoring is asked for, so only the full board
    // can explain the false result and the untouched row.
    EXPECT_FALSE(f.CheckLines(CellIndex(3, 10), true));
    EXPECT_TRUE(f.GameOver);
    for (int X = 1; X <= 5; ++X)
        EXPECT_EQ(f.Field[X][10].Value, 3);
}

TEST_F(LinesTest, clearingACellRetriesAFailingPictureWithNumberedMessages) {
    TMainForm &f
        = MakeBoard({"3........5", "..........", "..........", "..........", "..........",
                     "..........", "..........", "..........", "..........", ".........."});
    // Each failed attempt shows one message, numbered from 1. The fourth attempt succeeds, which
    // leaves three messages and an empty picture.
    PictureFaults::FailNext(3);
    f.ClearButton(1, 1);
    EXPECT_EQ(dialogs.Messages(),
              QStringList({"ClearButton  X 1 Y 1 n 1", "ClearButton  X 1 Y 1 n 2",
                           "ClearButton  X 1 Y 1 n 3"}));
    EXPECT_EQ(f.Field[1][1].Value, 0);
    EXPECT_FALSE(Cell(1, 1)->HasGlyph());
}

TEST_F(LinesTest, clearingACellGivesUpSilentlyAfterSixAttempts) {
    TMainForm &f
        = MakeBoard({".........5", "..........", "..........", "..........", "..........",
                     "..........", "..........", "..........", "..........", ".........4"});
    // One failure more than the attempts allowed: six are used up and the seventh stays pending,
    // which shows that the loop stopped by its own limit.
    PictureFaults::FailNext(7);
    f.ClearButton(10, 10);
    QStringList expected;
    for (int n = 1; n <= 6; ++n)
        expected << QStringLiteral("ClearButton  X 10 Y 10 n %1").arg(n);
    EXPECT_EQ(dialogs.Messages(), expected);
    EXPECT_EQ(PictureFaults::Pending(), 1); // no seventh attempt
    // The value is cleared even though the picture is not, so to the game the cell is free while
    // the ball can still be seen on it.
    EXPECT_EQ(f.Field[10][10].Value, 0);
    EXPECT_TRUE(Cell(10, 10)->HasGlyph()); // the picture could not be emptied
}
