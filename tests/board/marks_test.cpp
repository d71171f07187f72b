// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The shapes on the balls: S shows and hides them on every ball, from wherever the focus is in
// the window and whatever the game is doing; the player's settings keep the choice, and a
// settings file that cannot be read or written costs the setting and nothing else.

#include "tests/board/board_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace {

// The five colours, each on its own cell of row 2.
// clang-format off
constexpr std::string_view FiveColours = R"(
    ..........
    .1.2.3.4.5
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

// The player's settings folder of this test run (tests/support/offscreen_screen.h).
QString ConfigHome() {
    return qEnvironmentVariable("XDG_CONFIG_HOME");
}
QString SettingsFolder() {
    return ConfigHome() + QStringLiteral("/Orbalon");
}
QString SettingsPath() {
    return SettingsFolder() + QStringLiteral("/Orbalon.conf");
}

QByteArray ReadFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(bytes) == bytes.size();
}

// Runs as the unprivileged user "nobody" while it lives, when the tests run as root (as CI
// does): for root every file is readable. Run by an ordinary user, the tests are that user, for
// whom a file of mode 000 is unreadable all the same.
class AsUnprivilegedUser {
public:
    AsUnprivilegedUser() {
        if (geteuid() != 0)
            return;
        const passwd *nobody = getpwnam("nobody");
        const group *nogroup = getgrnam("nogroup");
        if (!nobody || !nogroup)
            throw std::runtime_error("no user nobody to run as");
        // Only the settings folder's way is opened for that user: the run's private folder may
        // be passed through, not read.
        runtime_ = qEnvironmentVariable("XDG_RUNTIME_DIR").toLocal8Bit();
        if (chmod(runtime_.constData(), 0711) != 0 || setegid(nogroup->gr_gid) != 0
            || seteuid(nobody->pw_uid) != 0)
            throw std::runtime_error("cannot become the user nobody");
        switched_ = true;
    }
    ~AsUnprivilegedUser() {
        if (!switched_)
            return;
        if (seteuid(0) != 0 || setegid(0) != 0)
            std::abort(); // the rest of the run would test nothing true
        chmod(runtime_.constData(), 0700);
    }
    AsUnprivilegedUser(const AsUnprivilegedUser &) = delete;
    AsUnprivilegedUser &operator=(const AsUnprivilegedUser &) = delete;

private:
    QByteArray runtime_;
    bool switched_ = false;
};

class MarksTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // Each test starts as a first start: no settings at all.
        QDir(SettingsFolder()).removeRecursively();
    }
    void TearDown() override {
        BoardTest::TearDown();
        chmod(ConfigHome().toLocal8Bit().constData(), 0755);
        chmod(SettingsFolder().toLocal8Bit().constData(), 0755);
        QDir(SettingsFolder()).removeRecursively();
    }

    // The settings folder, readable by anyone, holding `bytes` in the settings file.
    static void WriteSettings(const QByteArray &bytes) {
        ASSERT_TRUE(QDir().mkpath(SettingsFolder()));
        chmod(ConfigHome().toLocal8Bit().constData(), 0755);
        chmod(SettingsFolder().toLocal8Bit().constData(), 0755);
        ASSERT_TRUE(WriteFile(SettingsPath(), bytes));
        chmod(SettingsPath().toLocal8Bit().constData(), 0644);
    }

    // Whether the button shows ball `colour` with its shape, or without.
    bool ShowsMarkedBall(const TBitBtn *button, int colour) {
        return button->HasGlyph()
               && button->Glyph().toImage() == Form().ImageListMarked->GetBitmap(colour).toImage();
    }
    // Every ball of the board and the preview shows its shape (`marked`) or none; the cells
    // that do not, as "X,Y " entries and "next N " for preview slots.
    std::string BallsNotShowing(bool marked) {
        std::string wrong;
        const auto check = [&](const TCell &cell, const std::string &name) {
            if (cell.Value > 0
                && (marked ? !ShowsMarkedBall(cell.Button, cell.Value)
                           : !ShowsBall(cell.Button, cell.Value)))
                wrong += name + " ";
        };
        for (int Y = 1; Y <= 10; ++Y)
            for (int X = 1; X <= 10; ++X)
                check(Form().Field[X][Y], std::to_string(X) + "," + std::to_string(Y));
        for (int i = 1; i <= Form().NextSlots; ++i)
            check(Form().NextBalls[i], "next " + std::to_string(i));
        return wrong;
    }
    QString StatusText() { return Form().StatusReport->Text(); }
};

} // namespace

TEST_F(MarksTest, sShowsTheShapesOnEveryBallOfTheBoardAndThePreviewAndHidesThemAgain) {
    TMainForm &f = MakeKeyboardBoard(FiveColours);
    EXPECT_FALSE(f.MarksShown); // a first start: off
    EXPECT_EQ(BallsNotShowing(false), "");
    ASSERT_GT(f.NewBallCount, 0);
    Cell(2, 2)->setFocus(Qt::TabFocusReason);

    Key(Qt::Key_S);
    EXPECT_TRUE(f.MarksShown);
    EXPECT_EQ(BallsNotShowing(true), "");
    EXPECT_TRUE(StatusText().contains(QStringLiteral("Shapes on the balls are shown.")))
        << StatusText().toStdString();
    // Each colour its own shape: no two marked balls alike.
    for (int i = 1; i <= 5; ++i)
        for (int j = i + 1; j <= 5; ++j)
            EXPECT_NE(f.ImageListMarked->Image(i), f.ImageListMarked->Image(j)) << i << " " << j;
    // Nothing of the game changed with them.
    EXPECT_EQ(Board(), Rows(FiveColours));
    EXPECT_TRUE(dialogs.records.empty());

    Key(Qt::Key_S);
    EXPECT_FALSE(f.MarksShown);
    EXPECT_EQ(BallsNotShowing(false), "");
    EXPECT_TRUE(StatusText().contains(QStringLiteral("Shapes on the balls are hidden.")))
        << StatusText().toStdString();
}

TEST_F(MarksTest, ballsThatComeWhileTheShapesShowWearThemTooMovedDroppedAndPreviewed) {
    TMainForm &f = MakeKeyboardBoard(WalledCellBoard);
    f.SetMarksShown(true);
    f.MoveCount = 0; // the move brings a drop and a new preview
    Click(Cell(2, 2));
    Click(Cell(2, 5));
    EXPECT_EQ(f.Field[2][5].Value, 1);
    EXPECT_GT(f.CountFreeCells(), 0);
    EXPECT_GT(100 - f.CountFreeCells(), 5); // balls were dropped
    EXPECT_EQ(BallsNotShowing(true), "");
}

TEST_F(MarksTest, sWorksWhereverTheFocusIsAndWhateverTheGameIsDoing) {
    struct Case {
        const char *where;
        std::function<void(TMainForm &)> before; // puts the focus and the game in place
        std::function<void(TMainForm &)> after;  // puts things back, if needed
    };
    const Case cases[] = {
        {"a cell of the board", [&](TMainForm &) { Cell(2, 2)->setFocus(Qt::TabFocusReason); },
         nullptr},
        {"the preview row",
         [&](TMainForm &f) { f.NextBalls[1].Button->setFocus(Qt::TabFocusReason); }, nullptr},
        {"the pause button", [&](TMainForm &f) { f.BitBtnPause->setFocus(Qt::TabFocusReason); },
         nullptr},
        {"paused",
         [&](TMainForm &f) {
             f.BitBtnPause->setFocus(Qt::TabFocusReason);
             Key(Qt::Key_Space);
             ASSERT_FALSE(f.Running);
         },
         nullptr},
        {"game over, on the New Game button",
         [&](TMainForm &f) {
             f.EndGame(); // a score of 0 asks for no name
             ASSERT_TRUE(f.PanelGameOver->isVisible());
             ASSERT_EQ(QApplication::focusWidget(), f.BitBtnNewGame);
         },
         nullptr},
        {"the Best Ever table",
         [&](TMainForm &f) {
             f.ActionShowResultsExecute(f.NextBalls[1].Button);
             ASSERT_TRUE(f.PanelBestEver->isVisible());
             f.BestEverList->setFocus(Qt::TabFocusReason);
         },
         nullptr},
        {"a ball held by a mouse drag", [&](TMainForm &) { Press(Cell(2, 2)); },
         [&](TMainForm &) {
             Release(Cell(2, 2));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.where);
        TMainForm &f = MakeKeyboardBoard(FiveColours);
        c.before(f);
        QWidget *focus = QApplication::focusWidget();
        Key(Qt::Key_S);
        EXPECT_TRUE(f.MarksShown);
        EXPECT_EQ(BallsNotShowing(true), "");
        EXPECT_EQ(QApplication::focusWidget(), focus); // the key moved nothing else
        Key(Qt::Key_S);
        EXPECT_FALSE(f.MarksShown);
        EXPECT_EQ(BallsNotShowing(false), "");
        if (c.after)
            c.after(f);
        EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join('|').toStdString();
        form.reset();
        QDir(SettingsFolder()).removeRecursively();
    }
}

TEST_F(MarksTest, aHeldSTogglesOnceAndSWithCtrlIsNotTheGames) {
    TMainForm &f = MakeKeyboardBoard(FiveColours);
    Cell(2, 2)->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_S);
    ASSERT_TRUE(f.MarksShown);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"), true);
    QApplication::sendEvent(QApplication::focusWidget(), &repeat);
    EXPECT_TRUE(f.MarksShown);
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(f.MarksShown);
}

TEST_F(MarksTest, theChoiceIsKeptInThePlayersSettingsAndReadAtTheNextStart) {
    WriteResults("300=Ann\r\n");
    {
        TMainForm &f = MakeKeyboardBoard(FiveColours);
        Key(Qt::Key_S);
        ASSERT_TRUE(f.MarksShown);
    }
    // Kept at once, in the player's settings folder.
    EXPECT_TRUE(ReadFile(SettingsPath()).contains("ShapesOnBalls=true"))
        << ReadFile(SettingsPath()).toStdString();
    form.reset();

    TMainForm &again = MakeForm();
    EXPECT_TRUE(again.MarksShown);
    EXPECT_EQ(BallsNotShowing(true), ""); // the first game's balls came with their shapes
    ASSERT_TRUE(QTest::qWaitForWindowActive(&again));
    Key(Qt::Key_S);
    EXPECT_TRUE(ReadFile(SettingsPath()).contains("ShapesOnBalls=false"));
    form.reset();
    EXPECT_FALSE(MakeForm().MarksShown);
    EXPECT_EQ(ReadResults(), QByteArray("300=Ann\r\n")); // the results file is not the settings
    EXPECT_TRUE(dialogs.records.empty());
}

TEST_F(MarksTest, aSettingsFileWrittenByHandIsReadAtStart) {
    struct Case {
        QByteArray file;
        bool shown;
    };
    const Case cases[] = {
        {"[Board]\nShapesOnBalls=true\n", true},
        {"[Board]\nShapesOnBalls=false\n", false},
        {"[General]\nother=1\n\n[Board]\nShapesOnBalls = true\n", true},
        {"[Board]\nShapesOnBalls=maybe\n", false}, // neither yes nor no: off
        {"", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        WriteSettings(c.file);
        EXPECT_EQ(MakeForm().MarksShown, c.shown);
        EXPECT_EQ(BallsNotShowing(c.shown), "");
        form.reset();
    }
    EXPECT_TRUE(dialogs.records.empty());
}

// A settings file that is a folder, holds no settings at all, or cannot be read by the player:
// the game starts with the shapes hidden, says nothing, and S still shows them for this run.
// What could not be read stays as it was; garbage, which reads as no setting, takes the choice
// from then on.
TEST_F(MarksTest, aSettingsFileThatCannotBeReadCostsTheSettingAndNothingElse) {
    struct Case {
        const char *what;
        std::function<void()> make;
        bool unprivileged = false;
        bool keptFromThenOn = false;
    };
    // Garbage: bytes of no text at all, with the key's very name in them.
    static constexpr char bytes[] = "\xff\xfe\x00\x01[Board\x00ShapesOnBalls=true\n\x80\x81";
    QByteArray garbage(bytes, sizeof bytes - 1);
    garbage += QByteArray(300, '\x07');
    const Case cases[] = {
        {"a folder",
         [] {
             ASSERT_TRUE(QDir().mkpath(SettingsPath()));
             ASSERT_TRUE(WriteFile(SettingsPath() + QStringLiteral("/ShapesOnBalls=true"), "1"));
         }},
        {"garbage", [&] { WriteSettings(garbage); }, false, true},
        {"unreadable by the player",
         [] {
             WriteSettings("[Board]\nShapesOnBalls=true\n# unreadable\n");
             chmod(SettingsPath().toLocal8Bit().constData(), 0);
         },
         true},
    };
    WriteResults("300=Ann\r\n");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(SettingsFolder()).removeRecursively();
        c.make();
        const QByteArray before = ReadFile(SettingsPath());
        {
            std::unique_ptr<AsUnprivilegedUser> player;
            if (c.unprivileged)
                player = std::make_unique<AsUnprivilegedUser>();
            TMainForm &f = MakeKeyboardBoard(FiveColours);
            EXPECT_FALSE(f.MarksShown);
            EXPECT_EQ(BallsNotShowing(false), "");
            Key(Qt::Key_S);
            EXPECT_TRUE(f.MarksShown);
            EXPECT_EQ(BallsNotShowing(true), "");
            form.reset();
        }
        EXPECT_TRUE(dialogs.records.empty());
        if (c.keptFromThenOn)
            EXPECT_TRUE(MakeForm().MarksShown);
        else
            EXPECT_EQ(ReadFile(SettingsPath()), before);
        form.reset();
        EXPECT_EQ(ReadResults(), QByteArray("300=Ann\r\n"));
    }
}

// The same file readable by the player shows the shapes: the case above fails on the file's
// own permissions, not on the way to it.
TEST_F(MarksTest, thePlayerReadsAReadableSettingsFileButCannotWriteIntoAFolderOfAnother) {
    WriteSettings("[Board]\nShapesOnBalls=true\n");
    // The folder is root's (or the tester's) and the player may not write in it.
    chmod(SettingsFolder().toLocal8Bit().constData(), 0555);
    chmod(SettingsPath().toLocal8Bit().constData(), 0444);
    const QByteArray before = ReadFile(SettingsPath());
    {
        AsUnprivilegedUser player;
        TMainForm &f = MakeKeyboardBoard(FiveColours);
        EXPECT_TRUE(f.MarksShown);
        Key(Qt::Key_S); // hidden for this run; the file cannot keep it
        EXPECT_FALSE(f.MarksShown);
        EXPECT_EQ(BallsNotShowing(false), "");
        form.reset();
    }
    EXPECT_TRUE(dialogs.records.empty());
    EXPECT_EQ(ReadFile(SettingsPath()), before);
}

// The hint of the right button hides balls while the button is held; S meanwhile redraws the
// hidden ones too, so they come back with the shapes the rest show.
TEST_F(MarksTest, ballsHiddenByTheHintComeBackWithTheShapesChosenMeanwhile) {
    // clang-format off
    TMainForm &f = MakeKeyboardBoard(R"(
        ..........
        .33.33....
        ..........
        ..........
        ..........
        ..........
        ..........
        ..........
        ..........
        ..........
    )");
    // clang-format on
    f.CurrentButton = Cell(2, 2); // a red ball looked up last: the hint is for red
    f.FieldButtonOrgMouseDown(Cell(4, 2), Qt::RightButton); // a red one there would make five
    ASSERT_TRUE(Cell(2, 2)->isHidden());
    Key(Qt::Key_S);
    ASSERT_TRUE(f.MarksShown);
    f.RestoreHiddenCells();
    EXPECT_FALSE(Cell(2, 2)->isHidden());
    EXPECT_EQ(BallsNotShowing(true), "");
}

// A picture that fails to change is reported with the place's name and tried again, as every
// change of a ball's picture is.
TEST_F(MarksTest, aPictureThatFailsIsReportedAndTriedAgain) {
    TMainForm &f = MakeKeyboardBoard(FiveColours);
    pictureFaults.FailNext(2);
    Key(Qt::Key_S);
    EXPECT_TRUE(f.MarksShown);
    EXPECT_EQ(dialogs.Messages(),
              QStringList({QStringLiteral("SetMarksShown"), QStringLiteral("SetMarksShown")}));
    EXPECT_EQ(BallsNotShowing(true), "");
}
