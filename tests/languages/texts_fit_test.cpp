// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// Every text of every language the game has fits the control that shows it, measured with the
// control's own font: at the designed size and after the window rebuilt itself for a larger
// screen. The languages are whatever translations the game carries, so a new one is measured
// as soon as it is added.

#include "app/languages.h"
#include "tests/display/printing.h"
#include "tests/display/screen_driver.h"
#include "tests/languages/language_guard.h"
#include "tests/support/form_fixture.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QTextLayout>

#include <cstdint>
#include <limits>

namespace {

class TextsFit : public FormTest {
protected:
    // What does not fit in the window as it stands, one line a control.
    QStringList Overflows() {
        QStringList found;
        TMainForm &f = Form();
        const auto check = [&found](const QWidget *w, const QString &text, int room) {
            const int width = QFontMetrics(w->font()).horizontalAdvance(text);
            if (width > room)
                found << QStringLiteral("%1 \"%2\": %3 pixels for %4")
                             .arg(w->objectName(), text)
                             .arg(width)
                             .arg(room);
            // Every letter has a glyph in the fonts the machine has (glyph 0 is the box drawn
            // for a missing one).
            QTextLayout layout(text, w->font());
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            for (const QGlyphRun &run : layout.glyphRuns())
                if (run.glyphIndexes().contains(0))
                    found << QStringLiteral("%1 \"%2\": a letter without a glyph in %3")
                                 .arg(w->objectName(), text, run.rawFont().familyName());
            // The control itself stays within the one that holds it.
            const QRect inside = w->parentWidget()->rect();
            if (!inside.contains(w->geometry()))
                found << QStringLiteral("%1 \"%2\" leaves its parent: %3,%4 %5 x %6 in %7 x %8")
                             .arg(w->objectName(), text)
                             .arg(w->x())
                             .arg(w->y())
                             .arg(w->width())
                             .arg(w->height())
                             .arg(inside.width())
                             .arg(inside.height());
        };
        // Labels that show (the game-over panel's too, hidden between games): the hidden
        // diagnostic labels never do.
        for (const TLabel *label : f.findChildren<TLabel *>())
            if (label->isVisibleTo(label->parentWidget()) && !label->text().isEmpty())
                check(label, label->text(), label->contentsRect().width());
        // The game-over panel's button: its caption under its picture, within its frame.
        check(f.BitBtnNewGame, f.BitBtnNewGame->text(), f.BitBtnNewGame->width() - 8);
        // The labels of numbers stay clear of the controls beside them, which would cover them:
        // the bonus and the multiplier of the preview balls, the two scores of the pause button
        // between them.
        const auto clear = [&found](const TLabel *label, const QWidget *beside) {
            const int width = QFontMetrics(label->font()).horizontalAdvance(label->text());
            const QRect inside = label->contentsRect().translated(label->pos());
            const int left = label->HorizontalAlignment() & Qt::AlignRight
                                 ? inside.right() + 1 - width
                                 : inside.left();
            const QRect text(left, label->y(), width, label->height());
            if (text.intersects(beside->geometry()))
                found << QStringLiteral("%1 \"%2\": pixels %3 to %4 reach %5 at %6 to %7")
                             .arg(label->objectName(), label->text())
                             .arg(text.left())
                             .arg(text.right() + 1)
                             .arg(beside->objectName().isEmpty() ? QStringLiteral("a button")
                                                                 : beside->objectName())
                             .arg(beside->x())
                             .arg(beside->x() + beside->width());
        };
        for (int i = 1; i <= f.NextSlots; ++i)
            if (f.NextBalls[i].Button->isVisibleTo(&f)) {
                clear(f.LabelAvarage, f.NextBalls[i].Button);
                clear(f.LabelKoef, f.NextBalls[i].Button);
            }
        clear(f.LabelRes, f.BitBtnPause);
        clear(f.LabelMax, f.BitBtnPause);
        return found;
    }

    // The labels of numbers at the longest the game's rules let them grow. The score is a 32-bit
    // count that stops at its largest value (one more point is the overflow error), and every
    // point of the bonus is a point of the score too, so neither passes 2147483647; the best
    // score is whatever 32-bit number heads the results file, -2147483648 the widest. The
    // multiplier label shows the band of a board with ten free cells or fewer (10) and the pace's
    // part at the fastest drops, one a second (4): x 14. (Several lines at once multiply it for
    // their own move only, after the label is set.)
    void ShowLargestNumbers(TMainForm &f) {
        SetFullBoardExcept({CellIndex(1, 1), CellIndex(2, 1), CellIndex(3, 1), CellIndex(4, 1),
                            CellIndex(5, 1), CellIndex(6, 1), CellIndex(7, 1), CellIndex(8, 1),
                            CellIndex(9, 1), CellIndex(10, 1)});
        f.Timer1->SetInterval(1000);
        f.Score = std::numeric_limits<int32_t>::max();
        f.BonusTotal = static_cast<uint32_t>(f.Score);
        f.BestScore = std::numeric_limits<int32_t>::min();
        f.UpdateStatus();
        // The preview row at its widest, every slot shown, as at the start of a game.
        f.NewBallCount = f.NextSlots;
        f.ShowNextBalls();
        ASSERT_EQ(f.Koef, 14);
        ASSERT_TRUE(f.LabelAvarage->text().contains(QLatin1String("2147483647")));
        ASSERT_EQ(f.LabelRes->text(), QLatin1String("2147483647"));
        ASSERT_EQ(f.LabelMax->text(), QLatin1String("-2147483648"));
    }
};

} // namespace

TEST_F(TextsFit, everyLanguagesTextsFitTheirControlsAtEverySize) {
    QStringList languages = GameLanguages();
    languages.prepend(QString()); // English
    ASSERT_GT(languages.size(), 1) << "the game carries no translation";
    const QSize sizes[] = {{800, 600}, {1024, 768}, {1280, 1024}};
    for (const QString &language : languages) {
        const LanguageGuard guard(language.isEmpty() ? QStringList() : QStringList{language});
        ASSERT_EQ(guard.installed, language);
        for (const QSize &size : sizes) {
            const ScreenSizeRestorer restorer;
            SetScreenSize(size.width(), size.height());
            TMainForm &f = MakeForm();
            const std::string where = (language.isEmpty() ? "English" : language.toStdString())
                                      + " at " + std::to_string(size.width()) + " x "
                                      + std::to_string(size.height()) + ", cell "
                                      + std::to_string(f.ButWidth);
            EXPECT_EQ(Overflows(), QStringList()) << where;
            ShowLargestNumbers(f);
            EXPECT_EQ(Overflows(), QStringList()) << where << ", the largest numbers";
            form.reset();
            FlushDeletes();
        }
    }
}

// The fonts the game recommends, which ./dev installs here, hold every script of its languages:
// a translation is seen as letters, not boxes (glyph 0), in the labels' font and its fallbacks.
TEST_F(TextsFit, everyScriptOfTheLanguagesHasGlyphs) {
    const QString samples[] = {
        QStringLiteral("Bestenliste Žluťoučký Ærø Łódź Şöğüt İı"), // Latin
        QStringLiteral("Лучшие Най-добри Ґґ Її"),                  // Cyrillic
        QStringLiteral("أفضل النتائج پچژگ"),                       // Arabic, Persian
        QStringLiteral("התוצאות הטובות"),                          // Hebrew
        QStringLiteral("最佳成绩 最佳成績"),                       // Chinese
        QStringLiteral("ベストスコア ゲームオーバー"),             // Japanese
        QStringLiteral("최고 기록 게임 오버"),                     // Korean
    };
    TMainForm &f = MakeForm();
    for (const QString &sample : samples) {
        QTextLayout layout(sample, f.Label7->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns())
            EXPECT_FALSE(run.glyphIndexes().contains(0))
                << sample.toStdString() << " in " << run.rawFont().familyName().toStdString();
    }
}
