// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The game in the player's language: the languages a desktop asks for pick the game's and Qt's
// translations, the window shows and names its texts in them, the prompt's buttons are Qt's own
// words, English stays for English, unknown languages and LANG=C, counts take their language's
// plural forms, and right-to-left languages keep the window's layout.
//
// Adding a language adds rows to the tables below; the translation itself is checked for
// completeness by translations/translations.py.

#include "platform/controls.h"
#include "tests/display/printing.h"
#include "tests/languages/language_guard.h"
#include "tests/support/form_fixture.h"

#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTimer>

#include <map>

namespace {

struct LanguageCase {
    const char *what;
    QStringList wanted; // as QLocale::system().uiLanguages() gives them, best first
    QString installed;  // empty: English
    // What the window shows and says in it.
    QString bestEver;  // the table's heading
    QString emptyCell; // the name of the free cell at row 1, column 1
    QString pause;     // the pause button's name
    QString question;  // the restart prompt
    QString title;     // the prompt's title
    QString yes, no;   // the prompt's buttons: Qt's own words
};

const LanguageCase English
    = {"English",         {},        {},     "Best Ever", "row 1, column 1: empty", "Pause",
       "Start New Game?", "Confirm", "&Yes", "&No"};

void PrintTo(const LanguageCase &c, std::ostream *out) {
    *out << c.what;
}

LanguageCase Like(const LanguageCase &texts, const char *what, const QStringList &wanted) {
    LanguageCase c = texts;
    c.what = what;
    c.wanted = wanted;
    return c;
}

const LanguageCase German
    = {"German", {"de-DE", "de"},        "de",         "Bestenliste", "Zeile 1, Spalte 1: leer",
       "Pause",  "Neues Spiel starten?", "Bestätigen", "&Ja",         "&Nein"};

// Other scripts, right to left among them, with Qt's own words for the prompt's buttons.
const LanguageCase Japanese = {"Japanese",
                               {"ja-JP", "ja"},
                               "ja",
                               "歴代ベスト",
                               "1 行 1 列：空き",
                               "一時停止",
                               "新しいゲームを始めますか？",
                               "確認",
                               "はい(&Y)",
                               "いいえ(&N)"};
const LanguageCase Chinese
    = {"Chinese", {"zh-Hans-CN", "zh-CN"}, "zh_CN", "最佳纪录", "第 1 行，第 1 列：空",
       "暂停",    "开始新游戏？",          "确认",  "是(&Y)",   "否(&N)"};
const LanguageCase Russian = {"Russian",
                              {"ru-RU", "ru"},
                              "ru",
                              "Рекорды",
                              "строка 1, столбец 1: пустая",
                              "Пауза",
                              "Начать новую игру?",
                              "Подтверждение",
                              "&Да",
                              "&Нет"};
const LanguageCase Arabic
    = {"Arabic",     {"ar-EG", "ar"},     "ar",    "أفضل النتائج", "الصف 1، العمود 1: فارغة",
       "إيقاف مؤقت", "أتبدأ لعبة جديدة؟", "تأكيد", "&نعم",         "&لا"};
const LanguageCase Hebrew
    = {"Hebrew", {"he-IL", "he"},    "he",    "טבלת שיאים", "שורה 1, עמודה 1: ריקה",
       "השהיה",  "להתחיל משחק חדש?", "אישור", "&כן",        "&לא"};

const LanguageCase LanguageCases[] = {
    German,
    Japanese,
    Chinese,
    Russian,
    Arabic,
    Hebrew,
    Like(German, "German of Austria, found as German", {"de-AT"}),
    Like(German, "an unknown language before German", {"xx-YY", "de"}),
    Like(English, "English before German", {"en-US", "en", "de-DE"}),
    Like(English, "LANG=C", {"C"}),
    Like(English, "an unknown language", {"xx-YY"}),
    Like(English, "no language at all", {}),
};

// Answers the real prompt (QtDialogs) with No, noting its title and buttons as it stands open.
struct SeenPrompt {
    QString title, question, yes, no;
};
SeenPrompt AskRealPrompt(const QString &question) {
    SeenPrompt seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&seen, &poll] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        seen = {box->windowTitle(), box->text(), box->button(QMessageBox::Yes)->text(),
                box->button(QMessageBox::No)->text()};
        box->button(QMessageBox::No)->click();
    });
    poll.start(10);
    QtDialogs().ConfirmYesNo(question);
    return seen;
}

class Languages : public FormTest, public ::testing::WithParamInterface<LanguageCase> {};

} // namespace

TEST_P(Languages, theWindowShowsAndNamesItsTextsInTheLanguageAsked) {
    const LanguageCase &c = GetParam();
    const LanguageGuard language(c.wanted);
    EXPECT_EQ(language.installed, c.installed);
    TMainForm &f = MakeForm();
    SetBoard(R"(
..........
..........
..........
..........
..........
..........
..........
..........
..........
..........)");
    EXPECT_EQ(f.Label7->Caption(), c.bestEver);
    EXPECT_EQ(f.PanelBestEver->accessibleName(), c.bestEver);
    EXPECT_EQ(Cell(1, 1)->accessibleName(), c.emptyCell);
    EXPECT_EQ(f.BitBtnPause->accessibleName(), c.pause);
    // The restart prompt as the game asks it (a right release on a cell).
    Click(Cell(1, 1), Qt::RightButton);
    ASSERT_FALSE(dialogs.records.empty());
    EXPECT_EQ(dialogs.records.back().text, c.question);
    // The real prompt: the game's title, Qt's own buttons.
    const SeenPrompt prompt = AskRealPrompt(dialogs.records.back().text);
    EXPECT_EQ(prompt.title, c.title);
    EXPECT_EQ(prompt.question, c.question);
    EXPECT_EQ(prompt.yes, c.yes);
    EXPECT_EQ(prompt.no, c.no);
}

INSTANTIATE_TEST_SUITE_P(Table, Languages, ::testing::ValuesIn(LanguageCases),
                         [](const ::testing::TestParamInfo<LanguageCase> &info) {
                             return "case" + std::to_string(info.index);
                         });

// The languages come from the environment as the desktop sets it, read by a game started in it.
TEST(LanguageFromTheEnvironment, theGameStartedInALanguageSpeaksIt) {
    struct Case {
        std::map<QString, QString> environment;
        QString installed, bestEver, yes, no;
    };
    const Case cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "de", "Bestenliste", "&Ja", "&Nein"},
        {{{"LANG", "C"}}, "", "Best Ever", "&Yes", "&No"},
        {{{"LANG", "xx_YY.UTF-8"}}, "", "Best Ever", "&Yes", "&No"},
        {{{"LANG", "en_GB.UTF-8"}}, "", "Best Ever", "&Yes", "&No"},
        // LANGUAGE, the desktop's list of languages, comes before LANG.
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de"}}, "de", "Bestenliste", "&Ja", "&Nein"},
        // LC_ALL rules over LANG.
        {{{"LANG", "C"}, {"LC_ALL", "de_DE.UTF-8"}}, "de", "Bestenliste", "&Ja", "&Nein"},
    };
    for (const Case &c : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QLatin1String(name));
        QStringList described;
        for (const auto &[name, value] : c.environment) {
            environment.insert(name, value);
            described << name + QLatin1Char('=') + value;
        }
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(ORB_LANGUAGE_CHILD), {});
        ASSERT_TRUE(child.waitForFinished(30000)) << described.join(' ').toStdString();
        const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split('\n');
        EXPECT_EQ(lines, (QStringList{c.installed, c.bestEver, c.yes, c.no}))
            << described.join(' ').toStdString();
    }
}

// A count that takes different words in Polish, Russian and Arabic: the points of the Best Ever
// table as a screen reader reads its rows.
TEST_F(FormTest, thePointsOfTheBestEverTableTakeTheirLanguagesPluralForms) {
    struct Case {
        QStringList wanted;
        QStringList rows; // for 22, 5, 2 and 1 points
    };
    const Case cases[] = {
        {{"pl"}, {"22 punkty: D", "5 punktów: C", "2 punkty: B", "1 punkt: A"}},
        {{"ru"}, {"22 очка: D", "5 очков: C", "2 очка: B", "1 очко: A"}},
        {{"ar"}, {"22 نقطة: D", "5 نقاط: C", "نقطتان: B", "نقطة واحدة: A"}},
        {{"de"}, {"22 Punkte: D", "5 Punkte: C", "2 Punkte: B", "1 Punkt: A"}},
        {{"C"}, {"22 points: D", "5 points: C", "2 points: B", "1 points: A"}},
    };
    WriteResults("1=A\r\n2=B\r\n5=C\r\n22=D\r\n");
    for (const Case &c : cases) {
        const LanguageGuard language(c.wanted);
        TMainForm &f = MakeForm();
        f.PanelBestEverEnter(nullptr);
        QStringList rows;
        for (int i = 0; i < f.BestEverList->count(); ++i)
            rows << f.BestEverList->item(i)->text();
        EXPECT_EQ(rows, c.rows) << c.wanted.join(' ').toStdString();
        form.reset();
        FlushDeletes();
    }
}

// Qt's own translations would turn the layout right to left for these languages; the window
// keeps its designed one (the board is a grid, not text), while a text in their scripts still
// runs right to left.
TEST_F(FormTest, rightToLeftLanguagesKeepTheWindowsLayout) {
    std::map<QString, QRect> designed;
    {
        MakeForm();
        // The game's named controls; Qt's own parts of a control share their names.
        std::map<QString, int> names;
        for (const QWidget *w : Form().findChildren<QWidget *>())
            ++names[w->objectName()];
        for (const QWidget *w : Form().findChildren<QWidget *>())
            if (!w->objectName().isEmpty() && names[w->objectName()] == 1)
                designed[w->objectName()] = w->geometry();
        form.reset();
        FlushDeletes();
    }
    for (const char *language : {"ar", "fa", "he"}) {
        const LanguageGuard guard({QLatin1String(language)});
        EXPECT_EQ(guard.installed, QLatin1String(language));
        QMessageBox box(QMessageBox::Question, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::No);
        // Qt's own words are in the language's script, which runs right to left.
        EXPECT_TRUE(box.button(QMessageBox::Yes)->text().isRightToLeft()) << language;
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight) << language;
        TMainForm &f = MakeForm();
        EXPECT_EQ(f.layoutDirection(), Qt::LeftToRight) << language;
        for (const QWidget *w : f.findChildren<QWidget *>()) {
            EXPECT_FALSE(w->isRightToLeft()) << language << " " << w->objectName().toStdString();
            if (const auto at = designed.find(w->objectName()); at != designed.end()) {
                // A label that sizes itself to its text is as wide as its words in the
                // language; it stays where it was designed.
                const auto *label = qobject_cast<const TLabel *>(w);
                EXPECT_EQ(w->geometry().topLeft(), at->second.topLeft())
                    << language << " " << w->objectName().toStdString();
                if (!label || !label->AutoSize) {
                    EXPECT_EQ(w->size(), at->second.size())
                        << language << " " << w->objectName().toStdString();
                }
            }
        }
        form.reset();
        FlushDeletes();
    }
}
