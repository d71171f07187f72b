// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The window fixture for the pacing and game-flow tests, with the boards they play on: the full
// board without lines (FormTest::FullBoardWithoutLines) with a few gaps, or only its top rows.

#include "tests/support/form_fixture.h"

#include <QImage>

#include <algorithm>

class GameTest : public FormTest {
protected:
    // One gap, at (6, 8).
    void SetFullBoardWithOneGap() { SetFullBoardExcept({CellIndex(6, 8)}); }
    // Five gaps, spread over the lower rows.
    void SetFullBoardWithFiveGaps() {
        SetFullBoardExcept({CellIndex(9, 7), CellIndex(6, 8), CellIndex(2, 9), CellIndex(4, 10),
                            CellIndex(6, 10)});
    }
    // The top two rows of balls and 80 free cells.
    void SetTwoFullRows() {
        TValueGrid values = FullBoardWithoutLines();
        std::fill(values.begin() + 20, values.end(), 0);
        SetBoard(values);
    }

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
