// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// What a screen reader hears the moment it happens, as the game announces it through its status
// bar: moves, refused moves, lines with their points, drops with their cells, pause and play, a
// new multiplier, the end of the game before the name dialog; and the board read by keys. In
// other languages, each is a whole sentence joined to the next with the language's punctuation.

#include "tests/board/board_fixture.h"
#include "tests/languages/language_guard.h"
#include "tests/support/accessibility_recorder.h"
#include "tests/support/voice_source.h"

#include "board/rules/board_rules.h"
#include "board/rules/cell_names.h"
#include "platform/accessibility.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QRegularExpression>

namespace {
// A counted text as the game says it, in whatever language is loaded.
QString Counted(const char *text, int n) {
    return QCoreApplication::translate("Game", text, nullptr, n);
}

std::string Said(AccessibilityRecorder &recorder) {
    QCoreApplication::processEvents(); // what one event told goes out once the event is over
    return recorder.TakeAnnounced().toStdString();
}

std::string NameOf(QWidget *w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).toStdString();
}
} // namespace

class AnnouncementsTest : public BoardTest {};

TEST_F(AnnouncementsTest, aMoveIsToldWithItsCellAndItsLineWithThePoints) {
    TMainForm &f = MakeKeyboardBoard(LineBoard);
    AccessibilityRecorder recorder;
    Click(Cell(5, 6));
    EXPECT_EQ(Said(recorder), "wine-red ball selected");
    Click(Cell(5, 3));
    ASSERT_GT(f.Score, 0);
    // One announcement for the whole move: the ball, then the line and what it brought.
    EXPECT_EQ(Said(recorder), "wine-red to row 3, column 5. "
                                  + Counted("%1 cleared, %n point(s)", f.Score)
                                        .arg(QStringLiteral("5 wine-red"))
                                        .toStdString());
    Key(Qt::Key_Escape);
    EXPECT_EQ(Said(recorder), "deselected");
}

TEST_F(AnnouncementsTest, aWalledOffCellSaysSoWhileABallIsSelectedAndTheMoveSaysNoPath) {
    TMainForm &f = MakeKeyboardBoard(WalledCellBoard);
    EXPECT_EQ(NameOf(Cell(9, 9)), "row 9, column 9: empty");
    AccessibilityRecorder recorder;
    Click(Cell(5, 5));
    EXPECT_EQ(NameOf(Cell(9, 9)), "row 9, column 9: empty, walled off");
    EXPECT_EQ(NameOf(Cell(9, 7)), "row 7, column 9: empty") << "a cell the ball reaches";
    EXPECT_EQ(NameOf(Cell(5, 5)), "row 5, column 5: olive ball, selected");
    // At most about eight words, and no state words of a check box.
    EXPECT_EQ(QString::fromStdString(NameOf(Cell(9, 9))).split(' ').size(), 7);
    Said(recorder);
    Click(Cell(9, 9));
    EXPECT_EQ(Said(recorder), "no path to row 9, column 9");
    EXPECT_EQ(f.CellValue(CellIndex(5, 5)), 2) << "nothing moved";
    // Without a selected ball no cell is walled off.
    Click(Cell(5, 5));
    EXPECT_EQ(NameOf(Cell(9, 9)), "row 9, column 9: empty");
    // A selection kept on the cell a ball left holds no ball: a move from it says so.
    Click(Cell(2, 2));
    Click(Cell(2, 5));
    Said(recorder);
    Click(Cell(3, 3));
    EXPECT_EQ(Said(recorder), "no ball selected");
}

TEST_F(AnnouncementsTest, aDropIsToldWithTheColourAndCellOfEveryBall) {
    TMainForm &f = MakeBoard(WalledCellBoard);
    f.MoveCount = 0; // an early move without a line brings a drop
    AccessibilityRecorder recorder;
    const TPictureRows before = Board();
    Click(Cell(2, 2));
    Said(recorder);
    Click(Cell(2, 5));
    const QString said = QString::fromStdString(Said(recorder));
    // "olive to row 5, column 2. 5 new balls: red row 1 column 7, ..."
    const QRegularExpression drop(QStringLiteral("^orange to row 5, column 2\\. (.*): (.*)$"));
    const QRegularExpressionMatch match = drop.match(said);
    ASSERT_TRUE(match.hasMatch()) << said.toStdString();
    int dropped = 0;
    for (int i = 0; i < 100; ++i) {
        const int X = CellX(i), Y = CellY(i);
        if (before[size_t(Y - 1)][size_t(X - 1)] != '.' || f.CellValue(i) < 1 || i == 41)
            continue;
        ++dropped;
        const QString ball
            = QStringLiteral("%1 row %2 column %3")
                  .arg(QString::fromStdString(BallColourName(f.CellValue(i), English)))
                  .arg(Y)
                  .arg(X);
        EXPECT_TRUE(match.captured(2).split(QStringLiteral(", ")).contains(ball))
            << ball.toStdString() << " missing from " << said.toStdString();
    }
    ASSERT_GT(dropped, 0);
    EXPECT_EQ(match.captured(2).split(QStringLiteral(", ")).size(), dropped);
    EXPECT_EQ(match.captured(1), Counted("%n new ball(s): %1", dropped).section(':', 0, 0));
}

TEST_F(AnnouncementsTest, pauseAndPlayAreToldAndSoIsTheEndOfAPauseByTheClock) {
    TMainForm &f = MakeKeyboardBoard();
    Cell(5, 5)->setFocus(); // P is a key of the board
    AccessibilityRecorder recorder;
    Key(Qt::Key_P);
    EXPECT_EQ(Said(recorder), "paused");
    Key(Qt::Key_P);
    EXPECT_EQ(Said(recorder), "playing");
    Key(Qt::Key_P);
    Said(recorder);
    f.Timer2Timer(nullptr); // the resume timer ends the pause
    EXPECT_EQ(Said(recorder), "playing");
    f.Timer2Timer(nullptr); // running already: nothing to tell
    EXPECT_EQ(Said(recorder), "");
}

TEST_F(AnnouncementsTest, aNewMultiplierIsToldWithWhatChangedIt) {
    TMainForm &f = MakeKeyboardBoard(WalledCellBoard);
    AccessibilityRecorder recorder;
    Click(Cell(2, 2));
    Said(recorder);
    // The drop timer at its fastest adds 4 to the multiplier at the next status update.
    f.Timer1->SetInterval(1000);
    Click(Cell(2, 5));
    EXPECT_EQ(Said(recorder), "orange to row 5, column 2. multiplier " + std::to_string(f.Koef));
    Click(Cell(2, 5));
    Click(Cell(3, 5));
    EXPECT_EQ(Said(recorder), "orange ball selected | orange to row 5, column 3")
        << "the same multiplier is not told again";
}

// The cursor's row and column, runs of free cells counted, and the count of balls.
TEST_F(AnnouncementsTest, rAndCReadTheCursorsRowAndColumnAndBCountsTheBalls) {
    MakeKeyboardBoard(LineBoard);
    struct Case {
        int X, Y;
        Qt::Key key;
        std::string said;
    };
    const Case cases[] = {
        {1, 3, Qt::Key_R, "row 3: wine-red, wine-red, wine-red, wine-red, 6 empty"},
        {5, 3, Qt::Key_C, "column 5: 5 empty, wine-red, 4 empty"},
        {9, 9, Qt::Key_R, "row 9: 8 empty, orange, empty"},
        {9, 9, Qt::Key_C, "column 9: 8 empty, orange, empty"},
        {1, 1, Qt::Key_R, "row 1: 10 empty"},
        {1, 1, Qt::Key_C, "column 1: 2 empty, wine-red, 7 empty"},
    };
    AccessibilityRecorder recorder;
    for (const Case &c : cases) {
        Cell(c.X, c.Y)->setFocus();
        Said(recorder);
        Key(c.key);
        EXPECT_EQ(Said(recorder), c.said) << c.X << "," << c.Y;
    }
    Key(Qt::Key_B);
    EXPECT_EQ(QString::fromStdString(Said(recorder)),
              Counted("%n ball(s)", 6) + ", " + Counted("%n free cell(s)", 94));
}

TEST_F(AnnouncementsTest, theEndIsToldWithTheScoreAndPlaceBeforeTheNameDialogWhichSaysItsPurpose) {
    TMainForm &f = MakeForm();
    WriteResults("300=Ann\r\n1200=Bob\r\n45=Cy\r\n");
    f.PanelBestEverEnter(nullptr);
    SetFullBoardExcept({0});
    f.Score = 500;
    AccessibilityRecorder recorder;
    std::vector<QString> toldWhenTheDialogOpened;
    dialogs.whileOpen = [&](const ScriptedDialogs::Record &) {
        toldWhenTheDialogOpened = recorder.announced;
    };
    dialogs.inputAnswers.push_back(QStringLiteral("Dee"));
    f.DropBalls(); // the last free cell fills
    ASSERT_TRUE(f.GameOver);
    ASSERT_EQ(toldWhenTheDialogOpened.size(), 1u);
    EXPECT_TRUE(toldWhenTheDialogOpened[0].endsWith(
        QStringLiteral("Game over: score 500, place 2 in the Best Ever table")))
        << toldWhenTheDialogOpened[0].toStdString();
    ASSERT_EQ(dialogs.records.size(), 1u);
    EXPECT_EQ(dialogs.records[0].about.toStdString(),
              "the name for your score of 500, place 2 in the Best Ever table");
    // The panel that takes the focus after the dialog says it again: a reader stops speaking
    // an announcement for a new window or focus.
    EXPECT_EQ(NameOf(f.PanelGameOver), "Game over: score 500, place 2 in the Best Ever table");
    // A second end of the same game (closing the window) tells nothing more.
    recorder.announced.clear();
    f.EndGame();
    EXPECT_EQ(Said(recorder), "");
    f.ActionNewGameExecute(nullptr);
    EXPECT_EQ(NameOf(f.PanelGameOver), "Game Over");
}

TEST_F(AnnouncementsTest, aScoreBelowTheTableIsToldWithoutAPlace) {
    TMainForm &f = MakeForm();
    WriteResults("300=Ann\r\n1200=Bob\r\n45=Cy\r\n");
    f.PanelBestEverEnter(nullptr);
    f.Score = 40;
    AccessibilityRecorder recorder;
    f.EndGame();
    EXPECT_EQ(Said(recorder), "Game over: score 40");
    EXPECT_TRUE(dialogs.records.empty()) << "not offered for the table";
}

// The count and the colour of a line agree with each other in one text, "selected" agrees with
// the ball, and lists and sentences are joined with each language's own punctuation (Japanese and
// Chinese full stops take no space, Arabic has its own comma). The counts are chosen for their
// plural forms: 3, 5 and 6 balls, 22 points.
TEST(AnnouncementsInALanguage, areWholeSentencesJoinedWithTheLanguagesOwnPunctuation) {
    struct Case {
        const char *language;
        std::string selected; // a red ball selected
        std::string cell;     // the name of its cell, row 6, column 5
        std::string move;     // a wine-red ball to row 3, column 5, clearing lines of 5 and 6
        std::string drop;     // an orange, a red and a violet ball dropping, and a red line of 5
        std::string status;   // the status's first two sentences
    };
    const Case cases[] = {
        {"C", "red ball selected", "row 6, column 5: red ball, selected",
         "wine-red to row 3, column 5. 5 wine-red, 6 wine-red cleared, 22 points",
         "3 new balls: orange row 1 column 7, red row 2 column 3, violet row 10 column 10. 5 red "
         "cleared",
         "Score 120, best 900, multiplier x 2, bonus 0. Next balls: orange, red."},
        {"de", "rote Kugel ausgewählt", "Zeile 6, Spalte 5: rote Kugel, ausgewählt",
         "weinrot nach Zeile 3, Spalte 5. 5 weinrote Kugeln, 6 weinrote Kugeln entfernt, 22 "
         "Punkte",
         "3 neue Kugeln: orange Zeile 1 Spalte 7, rot Zeile 2 Spalte 3, violett Zeile 10 Spalte "
         "10. 5 rote Kugeln entfernt",
         "Punkte 120, Bestwert 900, Multiplikator x 2, Bonus 0. Nächste Kugeln: orange, rot."},
        {"ru", "красный шар выбран", "строка 6, столбец 5: красный шар, выбран",
         "бордовый на клетку строка 3, столбец 5. исчезли: 5 бордовых шаров, 6 бордовых шаров, 22 "
         "очка",
         "3 новых шара: оранжевый строка 1 столбец 7, красный строка 2 столбец 3, фиолетовый "
         "строка 10 столбец 10. исчезли: 5 красных шаров",
         "Счёт 120, рекорд 900, множитель x 2, бонус 0. Следующие шары: оранжевый, красный."},
        {"pl", "czerwona kulka zaznaczona", "wiersz 6, kolumna 5: czerwona kulka, zaznaczona",
         "bordowa na pole wiersz 3, kolumna 5. zniknęły: 5 bordowych kulek, 6 bordowych kulek, 22 "
         "punkty",
         "3 nowe kulki: pomarańczowa wiersz 1 kolumna 7, czerwona wiersz 2 kolumna 3, fioletowa "
         "wiersz 10 kolumna 10. zniknęły: 5 czerwonych kulek",
         "Wynik 120, rekord 900, mnożnik x 2, bonus 0. Następne kulki: pomarańczowa, czerwona."},
        {"he", "כדור אדום נבחר", "שורה 6, עמודה 5: כדור אדום, נבחר",
         "בורדו למשבצת שורה 3, עמודה 5. נעלמו: 5 כדורים בורדו, 6 כדורים בורדו, 22 נקודות",
         "3 כדורים חדשים: כתום שורה 1 עמודה 7, אדום שורה 2 עמודה 3, סגול שורה 10 עמודה 10. "
         "נעלמו: 5 כדורים אדומים",
         "ניקוד 120, שיא 900, מכפיל x 2, בונוס 0. הכדורים הבאים: כתום, אדום."},
        {"ar", "كرة حمراء محددة", "الصف 6، العمود 5: كرة حمراء، محددة",
         "خمري إلى الصف 3، العمود 5. أُزيل 5 كرات خمرية، 6 كرات خمرية، 22 نقطة",
         "3 كرات جديدة: برتقالي الصف 1 العمود 7، أحمر الصف 2 العمود 3، بنفسجي الصف 10 العمود "
         "10. أُزيل 5 كرات حمراء",
         "النقاط 120، الأفضل 900، المضاعف x 2، المكافأة 0. الكرات التالية: برتقالي، أحمر."},
        {"ja", "赤のボールを選択", "6 行 5 列：赤のボール、選択中",
         "ワインレッド を 3 行 5 列 へ。ワインレッドのボール 5 個、ワインレッドのボール 6 個 "
         "を消去、22 点",
         "新しいボール 3 個：オレンジ 1 行 7 列、赤 2 行 3 列、紫 10 行 10 列。赤のボール 5 個 "
         "を消去",
         "スコア 120、ベスト 900、倍率 x 2、ボーナス 0。次のボール：オレンジ、赤。"},
        {"zh_CN", "已选中红色球", "第 6 行，第 5 列：红色球，已选中",
         "酒红色 移到 第 3 行，第 5 列。消除 5 个酒红色球、6 个酒红色球，22 分",
         "3 个新球：橙色 第 1 行第 7 列、红色 第 2 行第 3 列、紫色 第 10 行第 10 列。消除 5 "
         "个红色球",
         "得分 120，最高分 900，倍率 x 2，奖励 0。下一批球：橙色、红色。"},
    };
    InstallAccessibleInterfaces(); // as the game's window does: the notices are what is heard
    for (const Case &c : cases) {
        const LanguageGuard language({QLatin1String(c.language)});
        QWidget window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        TAccessibleStatus status(&window);
        FixedVoiceSource source;
        source.facts.Score = 120;
        source.facts.Best = 900;
        source.facts.Koef = 2;
        source.facts.Next = {1, 3};
        TVoice voice(status, source);
        voice.NewGameReady(2, 5); // the multiplier is told, and told no more
        AccessibilityRecorder recorder;
        const auto said = [&recorder] {
            QCoreApplication::processEvents(); // an event's sentences go out once it is over
            return recorder.TakeAnnounced().toStdString();
        };
        said();
        voice.Selected(3);
        EXPECT_EQ(said(), c.selected) << c.language;
        EXPECT_EQ(CellName(CellIndex(5, 6), 3, true, PlayersWords), c.cell) << c.language;
        voice.Moved(4, CellIndex(5, 6), CellIndex(5, 3));
        voice.Cleared({{5, 4}, {6, 4}}, true, 22);
        EXPECT_EQ(said(), c.move) << c.language;
        voice.Dropped(1, CellIndex(7, 1), true);
        voice.Dropped(3, CellIndex(3, 2), false);
        voice.Dropped(5, CellIndex(10, 10), false);
        voice.Cleared({{5, 3}}, false, 0);
        EXPECT_EQ(said(), c.drop) << c.language;
        voice.UpdateStatusReport();
        EXPECT_EQ(status.Text().left(QString::fromStdString(c.status).size()).toStdString(),
                  c.status)
            << c.language;
    }
}
