#pragma once
// The window fixture for the board's tests: boards drawn as pictures, a generator that gives
// the numbers a test chooses, and the look of the hint (which cells are hidden).

#include "tests/support/form_fixture.h"

#include <QImage>

#include <deque>
#include <initializer_list>
#include <vector>

// Random numbers from a queue the test fills (0 once it is empty), recording every range asked.
class QueueRandom : public TRandom {
public:
    void Randomize() override {}
    int32_t Random(int32_t n) override {
        asked.push_back(n);
        if (values.empty())
            return 0;
        const int32_t v = values.front();
        values.pop_front();
        EXPECT_LT(v, n) << "a scripted number outside 0.." << n - 1;
        return v;
    }
    std::deque<int32_t> values;
    std::vector<int32_t> asked;
};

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

    // A full board without any two equal neighbours in the four line directions, so no ball on
    // it completes a line, with the listed cells free.
    void SetFullBoardExcept(std::initializer_list<int> freeCells) {
        TValueGrid values{};
        for (int32_t i = 0; i < 100; ++i)
            values[static_cast<size_t>(i)] = 1 + (CellX(i) + 2 * CellY(i)) % 5;
        for (int i : freeCells)
            values[static_cast<size_t>(i)] = 0;
        SetBoard(values);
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

    QueueRandom scripted;
};
