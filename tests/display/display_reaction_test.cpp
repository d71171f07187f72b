// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The window's answer to a new screen size: the game ends, the board is rebuilt at a cell size
// that follows the screen height, with the pictures resampled, and a new game starts.

#include "app/pictures.h"
#include "display/display_change.h"
#include "tests/display/printing.h"
#include "tests/display/screen_driver.h"
#include "tests/support/form_fixture.h"

#include <QCoreApplication>

#include <memory>

namespace {

class DisplayReaction : public FormTest {
protected:
    void TearDown() override {
        FormTest::TearDown();
        SetScreenSize(800, 600);
    }

    // Delivers the screen's notice to the window as the event loop would.
    static void Deliver() { QCoreApplication::sendPostedEvents(); }

    int AllButtons() { return static_cast<int>(Form().findChildren<TBitBtn *>().size()); }

    QStringList Records() const {
        QStringList out;
        for (const ScriptedDialogs::Record &r : dialogs.records)
            out << r.kind + QLatin1Char(' ') + r.text;
        return out;
    }

    // After a rebuild: the window laid out in cells of `u`, pictures of `u` - 3, a fresh game,
    // and of the buttons made at run time exactly the new 115 (once the old ones are deleted).
    void ExpectRebuiltAt(int u) {
        TMainForm &form = Form();
        EXPECT_EQ(form.ButWidth, u);
        EXPECT_EQ(form.size(), QSize(12 * u, 14 * u));
        EXPECT_EQ(Cell(1, 1)->geometry(), QRect(u, u, u, u));
        EXPECT_EQ(Cell(10, 10)->geometry(), QRect(10 * u, 10 * u, u, u));
        for (TImageList *list : {form.ImageList1, form.ImageList2}) {
            EXPECT_EQ(list->Width(), u - 3);
            EXPECT_EQ(list->Height(), u - 3);
            EXPECT_EQ(list->Count(), 6);
        }
        EXPECT_FALSE(form.GameOver);
        EXPECT_EQ(form.Score, 0);
        EXPECT_FALSE(form.PanelGameOver->isVisible());
        FlushDeletes();
        EXPECT_EQ(RuntimeButtonCount(), 115);
        EXPECT_EQ(AllButtons(), 115 + 3); // and the three designed ones
    }
};

} // namespace

TEST_F(DisplayReaction, firstShowOnTheDesignScreenKeepsTheBoard) {
    TMainForm &form = MakeForm();
    Deliver();
    EXPECT_TRUE(dialogs.records.empty());
    EXPECT_EQ(form.ButWidth, 38);
    EXPECT_EQ(form.ImageList1->Width(), 32);
    EXPECT_EQ(form.ImageList2->Height(), 32);
    EXPECT_EQ(AllButtons(), 115 + 3);
}

TEST_F(DisplayReaction, firstShowOnALargerScreenRebuildsAtTheLargerCell) {
    SetScreenSize(1024, 768);
    MakeForm();
    // Once: an application bringing up its window counts as the active one.
    EXPECT_EQ(Records(), QStringList{ToLargerMessage});
    ExpectRebuiltAt(49); // 48.64 rounded; 784 is not below 768
    EXPECT_EQ(Form().OrbDisplayChange1->DesignTime()->Screen1()->Height, 768);
}

TEST_F(DisplayReaction, cellSizeFollowsTheRatioOfTheScreenHeights) {
    struct Case {
        int designWidth, designHeight, butWidth; // the state before the change
        int width, height;                       // the screen after it
        int expected;
    };
    const Case cases[] = {
        {800, 600, 38, 640, 480, 30},     // 30.4 rounded
        {800, 600, 38, 1024, 768, 49},    // 48.64 rounded
        {1440, 900, 56, 3840, 2160, 135}, // 134.4 gives 134; a sixteenth of 2160 is 135
        {800, 600, 38, 1600, 480, 30},    // only the heights count
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(c.width).arg(c.height).toStdString());
        form.reset();
        FlushDeletes();
        SetScreenSize(800, 600);
        TMainForm &window = MakeForm();
        window.OrbDisplayChange1->DesignTime()->Screen1()->Width = c.designWidth;
        window.OrbDisplayChange1->DesignTime()->Screen1()->Height = c.designHeight;
        window.ButWidth = c.butWidth;
        SetScreenSize(c.width, c.height);
        Deliver();
        ExpectRebuiltAt(c.expected);
    }
}

TEST_F(DisplayReaction, backToTheDesignScreenMakesThePicturesAgainFromTheLargestDrawing) {
    SetScreenSize(1024, 768);
    TMainForm &form = MakeForm();
    SetScreenSize(800, 600);
    Deliver();
    EXPECT_EQ(Records(),
              (QStringList{ToLargerMessage, QStringLiteral("message DISPLAY CHANGE\r1024 x 768 "
                                                           "=> 800 x 600")}));
    ExpectRebuiltAt(38); // 38.28 rounded

    // Pictures of 35, reduced from the drawings at twice the resolution: neither the ordinary
    // 32-pixel ones restored, nor the 46-pixel ones of the larger cells shrunk once more.
    const std::vector<TDrawings> drawings = Pictures::BallDrawings();
    bool differs = false;
    for (int i = 0; i < 6; ++i) {
        const QImage &largest = drawings[static_cast<size_t>(i)].back();
        ASSERT_EQ(largest.size(), QSize(64, 64));
        const QImage direct
            = largest.scaled(35, 35, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .convertToFormat(QImage::Format_ARGB32);
        const QImage throughLarger
            = largest.scaled(46, 46, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .scaled(35, 35, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(form.ImageList1->Image(i), direct) << i;
        differs = differs || direct != throughLarger;
    }
    EXPECT_TRUE(differs);
}

TEST_F(DisplayReaction, runningGameEndsAndItsScoreIsOfferedBeforeTheRebuild) {
    TMainForm &form = MakeForm();
    form.Score = 10;
    dialogs.inputAnswers.push_back(QStringLiteral("Ann"));
    SetScreenSize(1024, 768);
    Deliver();
    EXPECT_EQ(Records().value(0), ToLargerMessage);
    EXPECT_EQ(Records().value(1), QStringLiteral("input Good|Enter Your Name|Your Name Please"));
    EXPECT_EQ(ReadResults(), QByteArray("10=Ann\r\n"));
    ExpectRebuiltAt(49);
}

TEST_F(DisplayReaction, stormOfChangesLeavesOneBoard) {
    MakeForm();
    const QSize sizes[] = {{1024, 768},  {800, 600},  {1280, 1024}, {640, 480},
                           {1920, 1080}, {1024, 768}, {800, 600},   {1366, 768}};
    for (const QSize &size : sizes) {
        SetScreenSize(size.width(), size.height());
        Deliver();
    }
    EXPECT_EQ(Records().size(), 8);
    ExpectRebuiltAt(49); // 38 on a screen 600 high, then 768 high
}

// A move that fills the board ends the game and asks for a name. While that dialog is open the
// screen changes: the cells of the move are still in use under it, so the window is rebuilt
// only once the move is over.
TEST_F(DisplayReaction, changeDuringTheNameDialogOfAMoveWaitsForTheMoveToFinish) {
    TMainForm &form = MakeForm();
    SetFullBoardExcept({CellIndex(5, 5)}); // no line can form
    form.Score = 10;
    dialogs.inputAnswers.push_back(QStringLiteral("Ann"));
    bool changed = false;
    dialogs.whileOpen = [&](const ScriptedDialogs::Record &record) {
        if (record.kind != QLatin1String("input") || std::exchange(changed, true))
            return;
        RunModalDialog(150, [] {
            SetScreenSize(1024, 768);
            QCoreApplication::sendPostedEvents();
        });
        EXPECT_EQ(form.ButWidth, 38); // nothing rebuilt under the move
    };
    Drag(Cell(4, 5), Cell(5, 5));
    ASSERT_TRUE(changed) << "the move should have filled the board and asked for a name";
    // Once the move is over the notice may be handled at any moment (the event loop runs as the
    // release is delivered), so what comes next is only waited for.

    ASSERT_TRUE(WaitUntil([&form] { return form.ButWidth == 49; }));
    EXPECT_EQ(Records(), (QStringList{QStringLiteral("input Good|Enter Your Name|Your Name Please"),
                                      ToLargerMessage}));
    EXPECT_EQ(ReadResults(), QByteArray("10=Ann\r\n"));
    ExpectRebuiltAt(49);
    EXPECT_TRUE(form.CurrentButton == nullptr
                || (form.CurrentButton->parent() == &form
                    && form.CurrentButton->objectName().isEmpty()
                    && !form.CurrentButton->IsFreed()));
    for (TBitBtn *button : form.findChildren<TBitBtn *>())
        EXPECT_FALSE(button->IsDragging());
}

TEST_F(DisplayReaction, cellHeldDuringARebuildMovesNothingWhenReleased) {
    TMainForm &form = MakeForm();
    Press(Cell(1, 1)); // a drag starts at once
    SetScreenSize(1024, 768);
    Deliver();
    FlushDeletes(); // the held cell is gone
    const std::array<std::string, 10> board = Board();
    MoveTo(Cell(3, 3));
    Release(Cell(3, 3));
    EXPECT_EQ(Board(), board);
    ExpectRebuiltAt(49);
    for (TBitBtn *button : form.findChildren<TBitBtn *>())
        EXPECT_FALSE(button->IsDragging());
}

// A score above the best trades the two score labels' places. The rebuild lays them out afresh,
// so afterwards they must show exactly as at a fresh start on the new screen, also once the new
// game's status updates run.
TEST_F(DisplayReaction, scoreLabelsTradedBeforeAChangeShowAsAtAFreshStartAfterIt) {
    WriteResults("-5=Ann\r\n");
    TMainForm &form = MakeForm();
    form.Score = 10;
    form.UpdateStatus();
    ASSERT_GT(form.LabelRes->x(), form.LabelMax->x());
    dialogs.inputAnswers.push_back(QStringLiteral("Bob"));
    SetScreenSize(1024, 768);
    Deliver();
    ExpectRebuiltAt(49);
    form.UpdateStatus();

    struct Look {
        QRect res, max;
        Qt::Alignment resAlign, maxAlign;
        QString resText, maxText;
    };
    const auto look = [](const TMainForm &f) {
        return Look{f.LabelRes->geometry(),
                    f.LabelMax->geometry(),
                    f.LabelRes->HorizontalAlignment(),
                    f.LabelMax->HorizontalAlignment(),
                    f.LabelRes->Caption(),
                    f.LabelMax->Caption()};
    };
    const Look rebuilt = look(form);
    EXPECT_LT(rebuilt.res.x(), rebuilt.max.x()) << "the score stands at the left";

    this->form.reset();
    FlushDeletes();
    TMainForm &fresh = MakeForm(); // on the 1024 x 768 screen, with Bob's result in the file
    Deliver();
    fresh.UpdateStatus();
    const Look expected = look(fresh);
    EXPECT_EQ(rebuilt.res, expected.res);
    EXPECT_EQ(rebuilt.max, expected.max);
    EXPECT_EQ(rebuilt.resAlign, expected.resAlign);
    EXPECT_EQ(rebuilt.maxAlign, expected.maxAlign);
    EXPECT_EQ(rebuilt.resText, expected.resText);
    EXPECT_EQ(rebuilt.maxText, expected.maxText);
}
