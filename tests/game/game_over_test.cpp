// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "tests/game/game_fixture.h"

#include "platform/application.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include <tuple>

namespace {

using EndOfGame = GameTest;

// Catches the links the game asks the desktop to open.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Found by its name, "open", through the meta-object system, so it has to stay a slot with
    // that name and a QUrl parameter.
    void open(const QUrl &url) { opened << url; }
};

TEST_F(EndOfGame, theEndOfAGameStopsTheDropsHidesThePreviewAndShowsTheGameOverPanel) {
    TMainForm &f = MakeForm();
    for (int k = 1; k <= 5; ++k)
        f.NextBalls[k].Button->show();
    // Three balls are counted while five buttons show, so hiding only the counted ones would leave
    // slots 4 and 5 visible and fail the loop below.
    f.NewBallCount = 3;
    const QPoint panelCentre = f.PanelGameOver->geometry().center();

    f.EndGame();
    EXPECT_TRUE(f.GameOver);
    EXPECT_TRUE(f.TimerBlocked);
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_TRUE(f.Running) << "the end of a game leaves Running alone";
    // Every slot, not only the NewBallCount the last status update counted.
    for (int k = 1; k <= 5; ++k)
        EXPECT_FALSE(f.NextBalls[k].Button->isVisible()) << "slot " << k;
    EXPECT_TRUE(f.PanelGameOver->isVisible());
    // In front of the board's cells, with the focus on its button.
    QWidget *top = f.childAt(panelCentre);
    EXPECT_TRUE(top == f.PanelGameOver || f.PanelGameOver->isAncestorOf(top));
    EXPECT_EQ(f.focusWidget(), f.BitBtnNewGame);
}

// Paused, a drop leaves one free cell and draws a preview of four; once play resumes, the next
// tick fills the last cell. The status update of that last ball counts one ball to drop, but
// the game-over panel must not stand beside four preview balls.
TEST_F(EndOfGame, aGameEndedByATickAfterAPauseLeavesNoPreviewBall) {
    TMainForm &f = MakeForm();
    SetFullBoardWithFiveGaps();
    Click(f.BitBtnPause); // paused
    ASSERT_FALSE(f.Running);
    f.UpdateStatus(); // paused, at least four balls drop at once
    f.DropBalls();
    // The full board with five gaps holds 95 balls, and the paused drop of four makes 99.
    ASSERT_EQ(BallCount(), 99);
    ASSERT_FALSE(f.GameOver);
    int shown = 0;
    for (int k = 1; k <= 5; ++k)
        shown += f.NextBalls[k].Button->isVisible();
    ASSERT_GT(shown, 1) << "the preview should show more balls than one";

    Click(f.BitBtnPause); // play resumes
    // The tick's handler is called directly, so the test does not wait for the timer's interval.
    f.Timer1Timer(f.Timer1);
    ASSERT_TRUE(f.GameOver);
    ASSERT_EQ(BallCount(), 100);
    for (int k = 1; k <= 5; ++k)
        EXPECT_FALSE(f.NextBalls[k].Button->isVisible()) << "slot " << k;
    EXPECT_TRUE(f.PanelGameOver->isVisible());
}

// Each case gives the best before, the score, and the best expected after. A score of 40 against
// 100 leaves 100, while 0 against -5 raises it to 0.
TEST_F(EndOfGame, theBestScoreRisesOnlyToAHigherScore) {
    TMainForm &f = MakeForm();
    const std::tuple<int32_t, int32_t, int32_t> cases[]
        = {{100, 150, 150}, {100, 100, 100}, {100, 40, 100}, {-5, 0, 0}};
    for (const auto &[best, score, raised] : cases) {
        // One window serves all the cases, so both values are set anew before each end of game;
        // otherwise the best raised by one case would carry into the next.
        f.BestScore = best;
        f.Score = score;
        f.EndGame();
        EXPECT_EQ(f.BestScore, raised) << "best " << best << ", score " << score;
    }
}

TEST_F(EndOfGame, aResultsFileThatCannotBeReadIsReportedAndTheGameStillEnds) {
    TMainForm &f = MakeForm();
    // A directory takes the place of the results file, so opening that path as a file fails.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Results.txt")));
    f.Score = 500;
    // Only the increase counts, so errors reported before the end of the game do not disturb the
    // check.
    const qsizetype before = dialogs.Errors().size();
    f.EndGame();
    EXPECT_EQ(dialogs.Errors().size(), before + 1);
    EXPECT_EQ(dialogs.Messages().size(), 1);
    EXPECT_EQ(f.BestScore, 500);
    EXPECT_TRUE(f.PanelGameOver->isVisible());
    EXPECT_EQ(f.focusWidget(), f.BitBtnNewGame);
}

// No call to EndGame is made here: closing the window has to bring about the end of the game and
// the question for a name by itself.
TEST_F(EndOfGame, closingTheWindowEndsTheGameFirst) {
    TMainForm &f = MakeForm();
    f.Score = 50;
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.GameOver);
    EXPECT_EQ(DialogsOfKind("input"), 1) << "the score was offered for the table";
}

TEST_F(EndOfGame, closingAfterTheResultWasRecordedAsksForNoSecondName) {
    TMainForm &f = MakeForm();
    f.Score = 50;
    // The answer has to be queued before EndGame, which asks for the name while it runs.
    dialogs.inputAnswers.push_back(QStringLiteral("Ann"));
    f.EndGame();
    EXPECT_EQ(ReadResults(), QByteArray("50=Ann\r\n"));
    f.close();
    EXPECT_FALSE(f.isVisible());
    // The count spans the whole test, so the one input dialog is the one EndGame raised and
    // closing added none.
    EXPECT_EQ(DialogsOfKind("input"), 1);
}

// The first EndGame has no name queued and leaves no line in the file, which is why the score is
// still there to be recorded when the restart is confirmed.
TEST_F(EndOfGame, yesToTheRestartPromptRecordsTheScoreAndStartsANewGame) {
    TMainForm &f = MakeForm();
    f.Score = 50;
    f.EndGame();
    // Clearing the records drops the dialogs of the first EndGame, so index 0 below is the restart
    // prompt.
    dialogs.records.clear();
    dialogs.confirmAnswers.push_back(true);
    dialogs.inputAnswers.push_back(QStringLiteral("Bob"));

    f.FieldButtonOrgMouseUp(Cell(3, 4), Qt::RightButton);
    ASSERT_EQ(dialogs.records.size(), 2u);
    EXPECT_EQ(dialogs.records[0].kind, QStringLiteral("confirm"));
    EXPECT_EQ(dialogs.records[0].text, QStringLiteral("Start New Game?"));
    EXPECT_EQ(dialogs.records[1].kind, QStringLiteral("input"));
    // The file holds 50 although Score is 0 afterwards: the result is recorded before the new game
    // resets the score.
    EXPECT_EQ(ReadResults(), QByteArray("50=Bob\r\n"));
    EXPECT_FALSE(f.GameOver);
    EXPECT_EQ(f.Score, 0);
    EXPECT_FALSE(f.PanelGameOver->isVisible());
    EXPECT_TRUE(f.Timer1->Enabled());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.DragSource, Cell(3, 4)->Tag());
    EXPECT_EQ(f.DragTarget, Cell(3, 4)->Tag());
}

// No answer is queued for the prompt, so the scripted dialogs give their default, which has to
// count as a refusal.
TEST_F(EndOfGame, anyOtherAnswerToTheRestartPromptEndsTheGameAndClosesTheWindow) {
    TMainForm &f = MakeForm();
    f.Score = 50;
    Click(Cell(6, 2), Qt::RightButton);
    // The prompt comes first and the name second. Ending the game and closing the window together
    // ask for the name only once.
    ASSERT_EQ(dialogs.records.size(), 2u);
    EXPECT_EQ(dialogs.records[0].text, QStringLiteral("Start New Game?"));
    EXPECT_EQ(dialogs.records[1].kind, QStringLiteral("input"));
    EXPECT_TRUE(f.GameOver);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.DragTarget, Cell(6, 2)->Tag());
}

TEST_F(EndOfGame, theSignatureOpensAMailToTheAuthor) {
    TMainForm &f = MakeForm();
    LinkCatcher catcher;
    // From here on mailto links go to the catcher's slot instead of the desktop's mail program.
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
    f.EndGame();
    Click(f.Image1);
    // The handler is removed before the ASSERT below, which returns from the test on failure; the
    // registration would otherwise outlive the local catcher.
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened[0], QUrl(QStringLiteral("mailto:" ORB_AUTHOR_MAIL)));
}

TEST_F(EndOfGame, clickingTheBonusLabelShowsTheWindowsSizesInItsTitle) {
    TMainForm &f = MakeForm();
    f.resize(500, 300);
    Click(f.LabelAvarage);
    EXPECT_EQ(f.size(), QSize(456, 532));
    // Read after the click, because the click also sets the window's size. The frame depends on
    // the platform, so the expected title is built from it rather than from fixed numbers.
    const QRect frame = f.frameGeometry();
    EXPECT_EQ(f.windowTitle(), QString::number(frame.width()) + " x "
                                   + QString::number(frame.height())
                                   + " Client 456 x 532 ButWidth 38");
}

} // namespace

#include "game_over_test.moc"
