#pragma once
// The window fixture for the pacing and game-flow tests, with the boards they play on. In the
// woven boards every colour follows its neighbours in a different order along rows, columns and
// both diagonals, so no two neighbours are equal and a ball dropped into a gap never completes a
// line.

#include "tests/support/form_fixture.h"

#include <QImage>

// clang-format off
inline constexpr std::string_view WovenFullBoard = R"(
    4512345123
    1234512345
    3451234512
    5123451234
    2345123451
    4512345123
    1234512345
    3451234512
    5123451234
    2345123451
)";
// clang-format on

// clang-format off
inline constexpr std::string_view WovenWithOneGap = R"(
    4512345123
    1234512345
    3451234512
    5123451234
    2345123451
    4512345123
    1234512345
    34512.4512
    5123451234
    2345123451
)";
// clang-format on

// clang-format off
inline constexpr std::string_view WovenWithFiveGaps = R"(
    4512345123
    1234512345
    3451234512
    5123451234
    2345123451
    4512345123
    12345123.5
    34512.4512
    5.23451234
    234.1.3451
)";
// clang-format on

// Two rows of balls and 80 free cells.
// clang-format off
inline constexpr std::string_view TwoWovenRows = R"(
    4512345123
    1234512345
    ..........
    ..........
    ..........
    ..........
    ..........
    ..........
    ..........
    ..........
)";
// clang-format on

class GameTest : public FormTest {
protected:
    int BallCount() {
        int count = 0;
        for (const std::string &row : Board())
            for (char ch : row)
                count += ch != '.';
        return count;
    }

    // Whether a button shows exactly this picture.
    static bool Shows(const QPixmap &glyph, const QPixmap &picture) {
        return !glyph.isNull() && glyph.toImage() == picture.toImage();
    }
    bool StepShows(int step, int picture) {
        return Shows(Form().TrackButtons[step].Button->Glyph(),
                     Form().ImageList2->GetBitmap(picture));
    }
    bool PauseShowsRunning() {
        return Form().BitBtnPause->Glyph().cacheKey()
               == Form().SpeedButtonGonzalez->Glyph().cacheKey();
    }
    bool PauseShowsPaused() {
        return Form().BitBtnPause->Glyph().cacheKey()
               == Form().SpeedButtonVucko->Glyph().cacheKey();
    }
    int DialogsOfKind(const char *kind) {
        int count = 0;
        for (const ScriptedDialogs::Record &r : dialogs.records)
            count += r.kind == QLatin1String(kind);
        return count;
    }
};
