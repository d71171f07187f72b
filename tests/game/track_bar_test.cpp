// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "tests/game/game_fixture.h"

#include "platform/pictures.h"

#include <climits>
#include <vector>

namespace {

// Feeds pairs of score and best to UpdateTrackBar and reads back the ten step pictures, the two
// captions, the label places and the spoken text through the helpers below. The level is a whole
// number of tenths: score * 10 / best up to the best, best * 10 / score above it. Up to the best,
// steps show picture 1 when lit and 3 when not; above it, 5 and 4. The form remembers the last
// level drawn and whether the labels are swapped, so the order of calls within a test matters.
class TrackBar : public GameTest {
protected:
    // The pictures of steps 1..10 as one text, "1111133333" for five lit steps below the best.
    std::string Steps() {
        std::string out;
        for (int step = 1; step <= 10; ++step) {
            // Stays '?' when no picture from 0 to 5 matches, so an unexpected glyph shows up in
            // the compared text at its own step.
            char shown = '?';
            for (int picture = 0; picture <= 5; ++picture)
                if (StepShows(step, picture))
                    shown = static_cast<char>('0' + picture);
            out += shown;
        }
        return out;
    }
    // The score stands at the right, the best at the left.
    bool LabelsTraded() { return Form().LabelRes->x() > Form().LabelMax->x(); }
    // What the track bar says to a screen reader: its level, below or above the best.
    std::string TrackSays() { return Form().PanelTrackBar->accessibleName().toStdString(); }
    // Cache keys identify image contents, so equal lists before and after a call mean no step was
    // given another image. Steps() alone could not tell a fresh image with the same look.
    std::vector<qint64> StepKeys() {
        std::vector<qint64> keys;
        for (int step = 1; step <= 10; ++step)
            keys.push_back(Form().TrackButtons[step].Button->Glyph().cacheKey());
        return keys;
    }
};

TEST_F(TrackBar, everyStepShowsThePlainFaceUntilALevelIsFirstDrawn) {
    TMainForm &f = MakeForm();
    EXPECT_EQ(Steps(), "0000000000");
    f.BestScore = 100;
    // 5 * 10 / 100 is 0, which equals the level a new form starts with, so the captions change but
    // the plain faces stay.
    f.TrackBar->UpdateTrackBar(5, f.BestScore); // level 0, as last drawn: nothing to draw
    EXPECT_EQ(Steps(), "0000000000");
    EXPECT_EQ(f.LabelRes->Caption(), QStringLiteral("5"));
    EXPECT_EQ(f.LabelMax->Caption(), QStringLiteral("100"));
}

TEST_F(TrackBar, stepsLightInTenthsOfTheBestAndThenOfTheScore) {
    TMainForm &f = MakeForm();
    f.BestScore = 100;
    struct Case {
        int32_t score;
        const char *steps;
        bool swapped;
    };
    // One form serves all rows, so their order counts: a swap lasts until a score of zero, which
    // puts the unswapped rows first. The levels 5, 10, 9 (1000 / 101) and 0 (1000 / 1001) differ
    // from row to row, so every row redraws.
    const Case cases[] = {
        {55, "1111133333", false},
        {100, "1111111111", false},
        {101, "5555555554", true},
        {1001, "4444444444", true},
    };
    for (const Case &c : cases) {
        f.TrackBar->UpdateTrackBar(c.score, f.BestScore);
        EXPECT_EQ(Steps(), c.steps) << "score " << c.score;
        EXPECT_EQ(LabelsTraded(), c.swapped) << "score " << c.score;
        EXPECT_EQ(f.LabelRes->Caption(), QString::number(c.score));
        EXPECT_EQ(f.LabelMax->Caption(), QStringLiteral("100"));
    }
}

TEST_F(TrackBar, anUnchangedLevelRedrawsNoStep) {
    TMainForm &f = MakeForm();
    f.BestScore = 100;
    f.TrackBar->UpdateTrackBar(55, f.BestScore);
    const std::vector<qint64> drawn = StepKeys();
    // 59 * 10 / 100 is still 5.
    f.TrackBar->UpdateTrackBar(59, f.BestScore);
    EXPECT_EQ(StepKeys(), drawn);
    // Passing the best at the same level swaps the labels but keeps the former pictures.
    f.TrackBar->UpdateTrackBar(200, f.BestScore);
    EXPECT_TRUE(LabelsTraded());
    // 1000 / 200 is 5 again, so the spoken text is skipped along with the pictures and still
    // describes the score below the best.
    EXPECT_EQ(TrackSays(), "best result track: 5 of 10 reached");
    EXPECT_EQ(StepKeys(), drawn);
    EXPECT_EQ(Steps(), "1111133333");
    // A score of zero puts the labels back and leaves the steps alone.
    f.TrackBar->UpdateTrackBar(0, f.BestScore);
    EXPECT_EQ(StepKeys(), drawn);
    EXPECT_EQ(TrackSays(), "best result track: 5 of 10 reached");
}

TEST_F(TrackBar, theLabelsTradePlacesWhileTheScoreIsAboveTheBest) {
    TMainForm &f = MakeForm();
    f.BestScore = 100;
    const QRect res = f.LabelRes->geometry();
    const QRect max = f.LabelMax->geometry();
    ASSERT_LT(res.left(), max.left());

    f.TrackBar->UpdateTrackBar(101, f.BestScore);
    EXPECT_EQ(f.LabelRes->geometry(), max);
    EXPECT_EQ(f.LabelMax->geometry(), res);
    EXPECT_EQ(f.LabelRes->HorizontalAlignment(), Qt::AlignRight);
    EXPECT_EQ(f.LabelMax->HorizontalAlignment(), Qt::AlignLeft);

    f.TrackBar->UpdateTrackBar(150, f.BestScore); // already swapped: no second exchange
    // A second exchange would have put both labels back in their designed places.
    EXPECT_EQ(f.LabelRes->geometry(), max);

    // Back at or below the best they stay where they are; only a score of zero returns them.
    f.TrackBar->UpdateTrackBar(60, f.BestScore);
    EXPECT_EQ(f.LabelRes->geometry(), max);
    f.TrackBar->UpdateTrackBar(0, f.BestScore);
    EXPECT_FALSE(LabelsTraded());
    EXPECT_EQ(f.LabelRes->geometry(), res);
    EXPECT_EQ(f.LabelMax->geometry(), max);
    EXPECT_EQ(f.LabelRes->HorizontalAlignment(), Qt::AlignLeft);
    EXPECT_EQ(f.LabelMax->HorizontalAlignment(), Qt::AlignRight);
}

TEST_F(TrackBar, aBestOfZeroOrBelowPutsAnyPositiveScoreAboveItAtLevelZero) {
    TMainForm &f = MakeForm();
    f.BestScore = 100;
    f.TrackBar->UpdateTrackBar(55, f.BestScore);
    f.BestScore = 0;
    f.TrackBar->UpdateTrackBar(7, f.BestScore);
    EXPECT_TRUE(LabelsTraded());
    EXPECT_EQ(TrackSays(), "best result track: best passed, the best is 0 of 10");
    EXPECT_EQ(Steps(), "4444444444");

    f.TrackBar->UpdateTrackBar(0, f.BestScore);
    f.BestScore = 100;
    // Brings the level back to 5, so that the fall to 0 below is a change and gets drawn.
    f.TrackBar->UpdateTrackBar(55, f.BestScore);
    f.BestScore = -100;
    // Plain division would give -1000 / 50 = -20; the level expected is 0.
    f.TrackBar->UpdateTrackBar(50, f.BestScore);
    EXPECT_TRUE(LabelsTraded());
    EXPECT_EQ(TrackSays(), "best result track: best passed, the best is 0 of 10");
    EXPECT_EQ(Steps(), "4444444444");
    EXPECT_EQ(f.LabelMax->Caption(), QStringLiteral("-100"));
}

TEST_F(TrackBar, scoresWhoseTenfoldExceedsThirtyTwoBitsLightOnlyTheTenSteps) {
    TMainForm &f = MakeForm();
    f.BestScore = INT32_MAX;
    f.TrackBar->UpdateTrackBar(INT32_MAX - 1, f.BestScore);
    // 21474836460 / 2147483647 rounds down to 9, leaving the last step unlit.
    EXPECT_EQ(Steps(), "1111111113");
    f.TrackBar->UpdateTrackBar(INT32_MAX, f.BestScore);
    EXPECT_EQ(Steps(), "1111111111");
    EXPECT_FALSE(LabelsTraded());
    f.BestScore = INT32_MAX / 2;
    f.TrackBar->UpdateTrackBar(INT32_MAX, f.BestScore);
    // Half the maximum rounds down to 1073741823, and ten times that falls just short of five
    // times the score, hence level 4.
    EXPECT_EQ(Steps(), "5555444444");
    EXPECT_TRUE(LabelsTraded());
}

TEST_F(TrackBar, aStepPictureThatFailsIsReportedWithItsNumberAndDrawnAgain) {
    TMainForm &f = MakeForm();
    f.BestScore = 100;
    struct Case {
        int32_t score;
        const char *message;
        const char *steps;
    };
    // The number in each message is the picture the first steps take. The levels 5, 0, 6 and 0
    // change from row to row; a repeated level would draw nothing and so report nothing.
    const Case cases[] = {
        {55, "UpdateTrackBar 1", "1111133333"},
        {5, "UpdateTrackBar 3", "3333333333"},
        {150, "UpdateTrackBar 5", "5555554444"},
        {5000, "UpdateTrackBar 4", "4444444444"},
    };
    for (const Case &c : cases) {
        dialogs.records.clear();
        // Two faults give two reports, yet the steps must end up with the right pictures.
        pictureFaults.FailNext(2);
        f.TrackBar->UpdateTrackBar(c.score, f.BestScore);
        EXPECT_EQ(dialogs.Messages(), QStringList({c.message, c.message}));
        EXPECT_EQ(Steps(), c.steps);
    }
}

} // namespace
