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

class BoardTest : public FormTest {
protected:
    // The window after its first game, with a board the test draws and nothing else pending:
    // no message recorded, no cell looked up, nothing selected.
    TMainForm &MakeBoard(const BoardPicture &rows) {
        TMainForm &f = MakeForm();
        SetBoard(rows);
        f.CurrentButton = nullptr;
        f.SourceIndex = -1;
        f.DestIndex = -1;
        dialogs.records.clear();
        return f;
    }

    // A full board without any two equal neighbours in the four line directions, so no ball on
    // it completes a line, with the listed cells free.
    void SetFullBoardExcept(std::initializer_list<int> freeCells) {
        std::array<std::string, 10> rows;
        for (int Y = 1; Y <= 10; ++Y)
            for (int X = 1; X <= 10; ++X)
                rows[static_cast<size_t>(Y - 1)] += static_cast<char>('1' + (X + 2 * Y) % 5);
        for (int i : freeCells)
            rows[static_cast<size_t>(CellY(i) - 1)][static_cast<size_t>(CellX(i) - 1)] = '.';
        BoardPicture view;
        for (size_t k = 0; k < 10; ++k)
            view[k] = rows[k].c_str();
        SetBoard(view);
    }

    // The board's hidden cell buttons as a picture: 'x' hidden, '.' shown.
    std::array<std::string, 10> Hidden() {
        std::array<std::string, 10> rows;
        for (int Y = 1; Y <= 10; ++Y)
            for (int X = 1; X <= 10; ++X)
                rows[static_cast<size_t>(Y - 1)] += Cell(X, Y)->isHidden() ? 'x' : '.';
        return rows;
    }

    static std::array<std::string, 10> Rows(const BoardPicture &rows) {
        std::array<std::string, 10> out;
        for (size_t k = 0; k < 10; ++k)
            out[k] = rows[k];
        return out;
    }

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
