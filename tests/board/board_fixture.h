// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The window fixture for the board's tests: boards drawn as pictures, the look of a cell, and
// the look of the hint (which cells are hidden).

#include "tests/support/form_fixture.h"

#include <QImage>
#include <QTest>
#include <QWindow>

// A 1 at (2,2), a 2 at (5,5), and a free cell at (9,9) walled in by 3s; and the same board once
// the 1 has moved to (2,5). The click and keyboard tests play on it.
// clang-format off
inline constexpr std::string_view WalledCellBoard = R"(
    ..........
    .1........
    ..........
    ..........
    ....2.....
    ..........
    ..........
    ........3.
    .......3.3
    ........3.
)";
inline constexpr std::string_view WalledCellBoardAfterMove = R"(
    ..........
    ..........
    ..........
    ..........
    .1..2.....
    ..........
    ..........
    ........3.
    .......3.3
    ........3.
)";
// Four wine-red balls in row 3 and a fifth at (5,6) that completes the line at (5,3); an orange
// ball out of the way. The screen-reader tests hear a line cleared on it.
inline constexpr std::string_view LineBoard = R"(
    ..........
    ..........
    4444......
    ..........
    ..........
    ....4.....
    ..........
    ..........
    ........1.
    ..........
)";
// clang-format on

class BoardTest : public FormTest {
protected:
    // The window after its first game, with a board the test draws and nothing else pending:
    // no message recorded, no cell looked up, nothing selected.
    TMainForm &MakeBoard(std::string_view picture) {
        TMainForm &f = MakeForm();
        SetBoard(picture);
        f.CurrentButton = nullptr;
        f.SourceIndex = -1;
        f.DestIndex = -1;
        dialogs.records.clear();
        return f;
    }

    // The window on a board for playing by keys: moves bring no drop of their own, and the
    // window is active, so the keys reach it.
    TMainForm &MakeKeyboardBoard(std::string_view picture = WalledCellBoard) {
        TMainForm &f = MakeBoard(picture);
        f.MoveCount = 100;
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return f;
    }
    // One key pressed and released on the window, as a player's keyboard sends it.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Form().windowHandle(), key, modifiers);
    }

    // The board's hidden cell buttons as a picture: 'x' hidden, '.' shown.
    TPictureRows Hidden() {
        TPictureRows rows;
        for (int Y = 1; Y <= 10; ++Y)
            for (int X = 1; X <= 10; ++X)
                rows[static_cast<size_t>(Y - 1)] += Cell(X, Y)->isHidden() ? 'x' : '.';
        return rows;
    }

    // The rows of a board picture, to compare with Board().
    static TPictureRows Rows(std::string_view picture) { return PictureRows(picture); }
    // The rows of a picture of hidden buttons, to compare with Hidden().
    static TPictureRows HiddenRows(std::string_view picture) { return PictureRows(picture, ".x"); }

    // Whether a button shows picture `colour` of the ball list.
    bool ShowsBall(const TBitBtn *button, int colour) {
        return button->HasGlyph()
               && button->Glyph().toImage() == Form().ImageList1->GetBitmap(colour).toImage();
    }

    // The cells whose picture is not the one their value asks for (a ball's picture, or none on
    // a free cell), as "X,Y " entries; empty when all match.
    std::string PicturesNotMatchingValues() {
        std::string wrong;
        for (int Y = 1; Y <= 10; ++Y)
            for (int X = 1; X <= 10; ++X) {
                const int32_t v = Form().Field[X][Y].Value;
                if (v > 0 ? !ShowsBall(Cell(X, Y), v) : Cell(X, Y)->HasGlyph())
                    wrong += std::to_string(X) + "," + std::to_string(Y) + " ";
            }
        return wrong;
    }
};
