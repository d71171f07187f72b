// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The window as it starts: its layout in cell units, the run-time buttons and the new game.

#include "tests/support/form_fixture.h"

#include "platform/application.h"
#include "platform/pictures.h"

#include <QDir>
#include <QTest>

#include <algorithm>

namespace {
// QPixmap has no equality of its own, so the contents are compared as images.
bool SamePicture(const QPixmap &a, const QPixmap &b) {
    return a.toImage() == b.toImage();
}
} // namespace

using StartUp = FormTest;

// All figures are multiples of 38: the window is 12 cells wide (456) and 14 high (532), and cell
// (X, Y) starts at 38 * X, 38 * Y, which leaves one cell free to the left of the board and above
// it.
TEST_F(StartUp, laysTheWindowOutInCellsOfThirtyEightPixels) {
    TMainForm &f = MakeForm();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("ORBALON"));
    EXPECT_EQ(f.size(), QSize(456, 532));
    EXPECT_EQ(Cell(1, 1)->geometry(), QRect(38, 38, 38, 38));
    EXPECT_EQ(Cell(10, 10)->geometry(), QRect(380, 380, 38, 38));
    EXPECT_EQ(f.BitBtnPause->geometry(), QRect(190, 494, 76, 38));
    EXPECT_EQ(f.PanelTrackBar->geometry(), QRect(38, 456, 380, 38));
    EXPECT_EQ(f.ProgressBarFull->geometry(), QRect(0, 38, 38, 380));
    EXPECT_EQ(f.ProgressBarVrednost->geometry(), QRect(418, 38, 38, 380));
    EXPECT_EQ(f.PanelBestEver->geometry(), QRect(0, 0, 456, 494));
    EXPECT_EQ(f.StringGridResults->geometry(), QRect(38, 38, 380, 418));
    EXPECT_EQ(f.LabelRes->pos(), QPoint(38, 494));
    // The + 1 turns the last column inside into the edge: 418 is where the tenth column ends (380
    // + 38), and 456 is the window's own edge.
    EXPECT_EQ(f.LabelMax->geometry().right() + 1, 418);
    EXPECT_EQ(f.LabelKoef->geometry().right() + 1, 456);
    // The window is centred on the 800-pixel screen, at the top.
    EXPECT_EQ(f.pos(), QPoint((800 - 456) / 2, 0));
}

TEST_F(StartUp, cellButtonsCarryTheirIndexAndShowItUntilTheFirstNewGame) {
    TMainForm &f = MakeForm(false);
    for (int X = 1; X <= 10; ++X)
        for (int Y = 1; Y <= 10; ++Y) {
            EXPECT_EQ(Cell(X, Y)->Tag(), CellIndex(X, Y));
            EXPECT_TRUE(Cell(X, Y)->Caption().isEmpty());
        }
    // The cells carry no caption as first made; building the table again is what brings the
    // numbers out. They run along the rows from 0, so (10, 1) shows 9 and (1, 10) shows 90.
    f.FreeTable();
    f.CreateTable();
    EXPECT_EQ(Cell(1, 1)->Caption(), QStringLiteral("0"));
    EXPECT_EQ(Cell(10, 1)->Caption(), QStringLiteral("9"));
    EXPECT_EQ(Cell(1, 10)->Caption(), QStringLiteral("90"));
    EXPECT_EQ(Cell(10, 10)->Caption(), QStringLiteral("99"));
    // Before the first preview is drawn the slots stand over columns 3..7, half a cell on.
    const int lefts[] = {134, 172, 210, 248, 286};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(f.NextBalls[i].Button->x(), lefts[i - 1]);
        EXPECT_EQ(f.NextBalls[i].Value, 0);
    }
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(SamePicture(f.TrackButtons[i].Button->Glyph(), f.ImageList2->GetBitmap(0)));
}

TEST_F(StartUp, rebuildingTheBoardLeavesExactlyTheRunTimeButtonsOfOneBoard) {
    TMainForm &f = MakeForm();
    // 100 cells, 5 slots for the next balls and 10 buttons on the track bar make 115.
    EXPECT_EQ(RuntimeButtonCount(), 115);
    // Several rounds, so that buttons left behind would add up and show in the count.
    for (int i = 0; i < 3; ++i) {
        f.FreeTable();
        f.CreateTable();
    }
    // Freed buttons stay children of the window until their deletion runs, and findChildren would
    // still count them.
    FlushDeletes();
    EXPECT_EQ(RuntimeButtonCount(), 115);
    EXPECT_EQ(f.PanelTrackBar->findChildren<TBitBtn *>().size(), 10);
}

TEST_F(StartUp, aNewGameResetsTheGameAndStartsTheDropTimer) {
    TMainForm &f = MakeForm();
    EXPECT_EQ(f.Score, 0);
    EXPECT_EQ(f.MoveCount, 0);
    EXPECT_EQ(f.NextSlots, 5);
    EXPECT_FALSE(f.GameOver);
    EXPECT_TRUE(f.Running);
    EXPECT_FALSE(f.TimerBlocked);
    EXPECT_TRUE(f.Timer1->Enabled());
    EXPECT_EQ(f.Timer1->Interval(), 5000);
    EXPECT_TRUE(f.Timer2->Enabled());
    EXPECT_EQ(f.Timer2->Interval(), 20000);
    EXPECT_FALSE(f.PanelBestEver->isVisible());
    EXPECT_FALSE(f.PanelGameOver->isVisible());
    // The expected picture is read from SpeedButtonGonzalez, a button that is itself hidden at the
    // start but holds the glyph.
    EXPECT_TRUE(SamePicture(f.BitBtnPause->Glyph(), f.SpeedButtonGonzalez->Glyph()));
    // The time comes from the fixture's clock, so the start tick can be compared exactly.
    EXPECT_EQ(f.GameStartTick, clock.now);
    EXPECT_EQ(f.AvgMoveTime, 5000u);
    EXPECT_EQ(f.PlayerName, QStringLiteral("Your Name Please"));
    // The opening drops put balls on the board, each with a colour and its picture.
    int balls = 0;
    for (int X = 1; X <= 10; ++X)
        for (int Y = 1; Y <= 10; ++Y) {
            const TCell &cell = f.Field[X][Y];
            EXPECT_GE(cell.Value, 0);
            EXPECT_LE(cell.Value, 5);
            // Both directions matter: a ball without a picture would be invisible, and a picture
            // on a free cell would show a ball that is not there.
            EXPECT_EQ(cell.Value > 0, cell.Button->HasGlyph());
            if (cell.Value > 0) {
                ++balls;
                EXPECT_TRUE(SamePicture(cell.Button->Glyph(), f.ImageList1->GetBitmap(cell.Value)));
            }
        }
    // Only a lower bound, so the test does not depend on exactly how many balls the opening drops
    // leave.
    EXPECT_GT(balls, 3);
    EXPECT_EQ(f.LabelKoef->Caption(), QStringLiteral("x 2"));
    // No records means the start went by without a single message or error.
    EXPECT_TRUE(dialogs.records.empty());
}

TEST_F(StartUp, aNewGameKeepsTheBestResultsTheNameAndTheSelection) {
    TMainForm &f = MakeForm();
    f.PlayerName = QStringLiteral("Ann");
    f.BestScore = 777;
    f.SourceIndex = 42;
    // The score is set too, so that its return to 0 proves the new game really ran while the three
    // values above were kept.
    f.Score = 55;
    f.ActionNewGameExecute(nullptr);
    EXPECT_EQ(f.PlayerName, QStringLiteral("Ann"));
    EXPECT_EQ(f.BestScore, 777);
    EXPECT_EQ(f.SourceIndex, 42);
    EXPECT_EQ(f.Score, 0);
}

TEST_F(StartUp, theOpeningStatusStillCarriesTheLastGamesSpeedBonus) {
    TMainForm &f = MakeForm();
    // Stands for a game that had sped up to one drop a second. The multiplier is worked out from
    // this interval before it is reset, so it comes to at least 6, where a fresh start shows "x
    // 2".
    f.Timer1->SetInterval(1000);
    f.ActionNewGameExecute(nullptr);
    // The status updates of the opening drops run before the interval is set back to 5000 ms.
    EXPECT_EQ(f.Timer1->Interval(), 5000);
    EXPECT_EQ(f.LabelKoef->Caption(), QStringLiteral("x %1").arg(f.Koef));
    EXPECT_GE(f.Koef, 6);
}

TEST_F(StartUp, aNewGameWhileTheBestEverTableShowsHidesIt) {
    TMainForm &f = MakeForm();
    f.PanelBestEver->show();
    f.PanelGameOver->show();
    // A real click on the button, so the way from the button to the new game is tested along with
    // the hiding.
    QTest::mouseClick(f.BitBtnNewGame, Qt::LeftButton);
    EXPECT_FALSE(f.PanelBestEver->isVisible());
    EXPECT_FALSE(f.PanelGameOver->isVisible());
}

TEST_F(StartUp, atTheFirstAppearanceOnlyThePlayingControlsShow) {
    TMainForm &f = MakeForm();
    for (QWidget *hidden : std::initializer_list<QWidget *>{
             f.Label1, f.Label2, f.Label3, f.Label4, f.Image21, f.ListBox1, f.FieldButton,
             f.SpeedButtonGonzalez, f.SpeedButtonVucko, f.PanelBestEver, f.PanelGameOver})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    for (QWidget *shown : std::initializer_list<QWidget *>{
             f.LabelRes, f.LabelMax, f.LabelKoef, f.LabelAvarage, f.BitBtnPause, f.ProgressBarFull,
             f.ProgressBarVrednost, f.PanelTrackBar})
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    // Only the start of the caption is fixed here; what follows it is left open.
    EXPECT_TRUE(f.LabelAvarage->Caption().startsWith(QStringLiteral("Bonus ")));
}

TEST_F(StartUp, pictureFailuresWhileBuildingAreReportedByPlaceAndRetried) {
    TMainForm &f = MakeForm(false);
    f.FreeTable();
    // The first picture change of CreateTable empties cell (1, 1): let it fail twice.
    pictureFaults.FailNext(2);
    f.CreateTable();
    // One message for each failed attempt: two fail, the third goes through, and the cell ends up
    // empty as it should.
    EXPECT_EQ(dialogs.Messages(), QStringList({"CreateTable 1", "CreateTable 1"}));
    EXPECT_FALSE(Cell(1, 1)->HasGlyph());
    // The freed buttons wait for the event loop before they go.
    auto freed = [&f] {
        const QList<TBitBtn *> buttons = f.findChildren<TBitBtn *>();
        return std::count_if(buttons.begin(), buttons.end(),
                             [](const TBitBtn *b) { return b->IsFreed(); });
    };
    // The whole old board, 100 + 5 + 10 buttons, is marked as freed but still found among the
    // children; only the flush takes it away, leaving the 115 new ones.
    EXPECT_EQ(freed(), 115);
    FlushDeletes();
    EXPECT_EQ(freed(), 0);
    EXPECT_EQ(RuntimeButtonCount(), 115);
}

TEST_F(StartUp, aPictureThatWillNotChangeIsGivenUpAfterSixAttemptsAndTheBoardIsStillBuilt) {
    TMainForm &f = MakeForm(false);
    f.FreeTable();
    // Six failures use up all the attempts at the first picture change, so the later ones succeed
    // and exactly six equal messages appear.
    pictureFaults.FailNext(6);
    f.CreateTable();
    EXPECT_EQ(dialogs.Messages(), QStringList(6, QStringLiteral("CreateTable 1")));
    FlushDeletes();
    EXPECT_EQ(RuntimeButtonCount(), 115);
    // The board is whole, so a new game can start on it.
    f.ActionNewGameExecute(nullptr);
    EXPECT_FALSE(f.GameOver);
    // The cells that are not free are the balls: more than three of them show that the opening
    // drops ran.
    EXPECT_GT(100 - f.CountFreeCells(), 3);
}

TEST_F(StartUp, aNewGameIsNotCutShortByAPauseButtonPictureThatWillNotChange) {
    TMainForm &f = MakeForm();
    f.GameOver = true;
    f.PanelGameOver->show();
    // Armed only now, after the window is made, so that the failures fall on the new game and not
    // on building the board.
    pictureFaults.FailNext(6);
    f.ActionNewGameExecute(nullptr);
    EXPECT_FALSE(f.GameOver);
    EXPECT_FALSE(f.PanelGameOver->isVisible());
    EXPECT_TRUE(f.Timer1->Enabled());
}

TEST_F(StartUp, theWindowIsMadeEvenWhenPicturesFailFromTheStart) {
    // Armed before the window exists, so the failure strikes while it is being made.
    pictureFaults.FailNext(1);
    TMainForm &f = MakeForm();
    EXPECT_EQ(RuntimeButtonCount(), 115);
    EXPECT_FALSE(f.GameOver);
}

TEST_F(StartUp, anErrorLeavingAnEventHandlerIsReportedAndTheGameGoesOn) {
    TMainForm &f = MakeForm();
    // The largest score there is: adding 1 in the handler below can not be represented and raises
    // the error.
    f.Score = INT32_MAX;
    // Errors are counted from here, so that only the one raised by the click is measured.
    const qsizetype before = dialogs.Errors().size();
    // The new game's action raises nothing; make its button's click overflow the score instead.
    f.ActionNewGame->OnExecute = [&f](QObject *) {
        f.Score = CheckedAdd(f.Score, 1);
    };
    f.PanelGameOver->show();
    // The click sends the error through the event handling that reports it; calling the handler
    // directly would throw it into the test.
    QTest::mouseClick(f.BitBtnNewGame, Qt::LeftButton);
    EXPECT_EQ(dialogs.Errors().size(), before + 1);
    EXPECT_EQ(dialogs.Messages().value(0), QStringLiteral("Integer overflow"));
    // CheckedAdd raises before the assignment takes place, so the score keeps its old value.
    EXPECT_EQ(f.Score, INT32_MAX);
    EXPECT_TRUE(f.isVisible());
}

TEST_F(StartUp, anUnreadableResultsFileIsReportedAndTheGameStartsAllTheSame) {
    // A folder in the file's place cannot be read, even by root.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Results.txt")));
    TMainForm &f = MakeForm();
    // The next line takes the first message by index, so the test must stop here if there is none.
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages()[0].contains(QStringLiteral("Results.txt")));
    EXPECT_TRUE(f.Timer1->Enabled());
    EXPECT_FALSE(f.GameOver);
    EXPECT_FALSE(f.PanelBestEver->isVisible());
}
