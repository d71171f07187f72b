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
        return found;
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
            EXPECT_EQ(Overflows(), QStringList())
                << (language.isEmpty() ? "English" : language.toStdString()) << " at "
                << size.width() << " x " << size.height() << ", cell " << f.ButWidth;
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
