// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The display-change watcher: its owner, the first show, later notices, its messages and
// events, its trace, and notices that arrive while a dialog is open.

#include "display/display_change.h"
#include "display/sys_params.h"
#include "tests/display/printing.h"
#include "tests/display/screen_driver.h"
#include "tests/support/doubles.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives TOrbDisplayChange on a real form: a test changes the screen size, shows the form or
// delivers posted events, and then compares a log of what happened, in order. A check shows a
// message, calls BeforeDisplayChange, may rescale the form, and renews the design snapshot, which
// the next check is measured against. The fixture's form, scripted dialogs and handlers write to
// one shared log, so most expectations are whole lists. Loaded() has to run before the form is
// shown for its first show to be checked.
QString Size(const TSysParams *snapshot) {
    return QString::number(snapshot->Screen1()->Width) + QLatin1Char('x')
           + QString::number(snapshot->Screen1()->Height);
}

// Right and Bottom are left plus width and top plus height, one more than QRect's right() and
// bottom(). A form at 259,0 of 429 by 425 prints as 259,0,688,425.
QString Bounds(const TRect &r) {
    return QStringLiteral("%1,%2,%3,%4").arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom);
}

// A form that notes its own show handling and any display-change event that reaches it.
class TestForm : public QWidget {
public:
    // Keeps a reference to the log, so the log must outlive the form.
    explicit TestForm(QStringList &log)
        : log_(log) {}
    // Counts notices that got past the watcher's hook; while the hook is in place a handled notice
    // does not reach event().
    int displayEventsSeen = 0;

protected:
    void showEvent(QShowEvent *event) override {
        // Logged before the base class acts, so an entry ahead of this one was made before the
        // form handled its own show.
        log_ << QStringLiteral("form shown");
        QWidget::showEvent(event);
    }
    bool event(QEvent *event) override {
        if (event->type() == TOrbDisplayChange::DisplayChangeEvent())
            ++displayEventsSeen;
        return QWidget::event(event);
    }

private:
    QStringList &log_;
};

class Watcher : public ::testing::Test {
protected:
    // Leaves the form hidden and Loaded() not yet called, so that a test can change the screen or
    // the handlers before the first show.
    void SetUp() override {
        dialogs.whileOpen = [this](const ScriptedDialogs::Record &record) {
            log << QStringLiteral("message ") + record.text;
            // The hook is cleared before it is called, so it runs once. A second message opened
            // while it runs is logged without starting it again.
            if (duringMessage)
                std::exchange(duringMessage, nullptr)();
        };
        form = std::make_unique<TestForm>(log);
        form->setObjectName(QStringLiteral("Form1"));
        form->setGeometry(259, 0, 429, 425);
        // The form is the watcher's parent and deletes it; the fixture keeps a plain pointer.
        watcher = new TOrbDisplayChange(form.get());
        // Whether the desktop counts a test program as the active one is its own business.
        watcher->ApplicationActive = [] {
            return true;
        };
        // A run-time watcher starts with an empty design snapshot, so the design screen is filled
        // in by hand.
        watcher->DesignTime()->Screen1()->Width = 800;
        watcher->DesignTime()->Screen1()->Height = 600;
        watcher->DesignTime()->Form()->ClientWidth = 1234; // shows whether it was captured
        watcher->BeforeDisplayChange
            = [this](QObject *sender, TSysParams *dt, TSysParams *rt, TRect rect, bool &canResize) {
                  EXPECT_EQ(sender, watcher);
                  // Logs canResize as it arrives, before this handler answers. The entry is
                  // written ahead of duringBefore, so it is there even when that throws.
                  log << QStringLiteral("before ") + Size(dt) + QStringLiteral(" -> ") + Size(rt)
                             + QStringLiteral(" can resize ") + QString::number(canResize)
                             + QStringLiteral(" at ") + Bounds(rect);
                  if (duringBefore)
                      std::exchange(duringBefore, nullptr)();
                  // Refuses the rescale unless a test sets allowResize; that is why the form keeps
                  // its bounds in most of the tests.
                  canResize = allowResize;
              };
    }
    // Deletes the form, and the watcher with it, while the log and the dialogs they report to
    // still exist.
    void TearDown() override { form.reset(); }

    void ShowForm() {
        // Must come before show(): this is what hooks the form.
        watcher->Loaded();
        form->show();
    }
    // Delivers what has been posted without running an event loop. Checks that are put off until a
    // dialog closes need WaitUntil instead.
    static void Deliver() { QCoreApplication::sendPostedEvents(); }
    QString DesignSize() const { return Size(watcher->DesignTime()); }

    ScreenSizeRestorer restorer; // last to go
    TTestDoubles doubles;
    // Refers into doubles, so it has to be declared after it.
    ScriptedDialogs &dialogs = doubles.dialogs;
    QStringList log;
    std::function<void()> duringMessage;
    std::function<void()> duringBefore;
    bool allowResize = false;
    std::unique_ptr<TestForm> form;
    TOrbDisplayChange *watcher = nullptr;
};

const QString BeforeToLarger
    = QStringLiteral("before 800x600 -> 1024x768 can resize 1 at 259,0,688,425");

} // namespace

TEST(FrmComponent, controlStandsForTheFormHoldingIt) {
    QWidget form;
    auto *panel = new QFrame(&form);
    auto *label = new QLabel(panel);
    // The owner is two levels below the form. The watcher climbs to the window and becomes its
    // child, not the label's.
    auto *watcher = new TOrbDisplayChange(label);
    EXPECT_EQ(watcher->Form(), &form);
    EXPECT_EQ(watcher->parent(), &form);

    QObject notAControl;
    // One owner is no widget and the other is null. The cast gives both list entries the same
    // type, which the loop needs to deduce its list.
    for (QObject *owner : {&notAControl, static_cast<QObject *>(nullptr)}) {
        try {
            TOrbDisplayChange refused(owner);
            ADD_FAILURE() << "a watcher without a form";
        } catch (const TFormNotOwner &error) {
            EXPECT_STREQ(error.what(), "Owner of TOrbDisplayChange must be a form");
        }
    }
}

TEST(FrmComponent, designedFormHoldsOneWatcherAndItOnlyCapturesTheDesignScreen) {
    ScreenSizeRestorer restorer;
    QWidget form;
    auto *designed = new TOrbDisplayChange(&form, true);
    EXPECT_EQ(Size(designed->DesignTime()), QStringLiteral("800x600"));
    EXPECT_EQ(Size(designed->RunTime()), QStringLiteral("0x0"));
    try {
        // The constructor throws, so the new object is undone and its memory released by the
        // language; the count below checks that the form is left with one child.
        new TOrbDisplayChange(&form, true);
        ADD_FAILURE() << "a second watcher on a designed form";
    } catch (const TDuplicateComponent &error) {
        EXPECT_STREQ(error.what(), "One instance of TOrbDisplayChange should be enough!\rDravik");
    }
    EXPECT_EQ(form.findChildren<TOrbDisplayChange *>().size(), 1);

    // A designed watcher never hooks its form.
    bool fired = false;
    designed->BeforeDisplayChange = [&](QObject *, TSysParams *, TSysParams *, TRect, bool &) {
        fired = true;
    };
    // Loading, showing and a screen change would each matter to a running watcher; here none may
    // reach the handler.
    designed->Loaded();
    form.show();
    SetScreenSize(1024, 768);
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(fired);

    // At run time nobody counts.
    auto *running = new TOrbDisplayChange(&form);
    // The designed watcher is still on the form, yet this one is accepted. It captures the
    // run-time side and leaves the design side empty, the reverse of a designed watcher.
    EXPECT_EQ(Size(running->RunTime()), QStringLiteral("1024x768"));
    EXPECT_EQ(Size(running->DesignTime()), QStringLiteral("0x0"));
}

TEST_F(Watcher, firstShowOnTheDesignScreenChangesNothing) {
    ShowForm();
    Deliver();
    EXPECT_EQ(log, QStringList{QStringLiteral("form shown")});
    // The marker is still there, so an unchanged screen does not renew the design snapshot.
    EXPECT_EQ(watcher->DesignTime()->Form()->ClientWidth, 1234);
    EXPECT_EQ(DesignSize(), QStringLiteral("800x600"));
}

TEST_F(Watcher, firstShowOnALargerScreenReportsTheChangeBeforeTheFormShows) {
    SetScreenSize(1024, 768);
    ShowForm();
    // No posted events are delivered here, so the check runs inside show() itself.
    EXPECT_EQ(log, (QStringList{ToLargerMessage, BeforeToLarger, QStringLiteral("form shown")}));
    // Measured against the screen now in use from here on.
    EXPECT_EQ(DesignSize(), QStringLiteral("1024x768"));
    // The marker 1234 has given way to the form's real client width: the form is captured anew
    // along with the screen.
    EXPECT_EQ(watcher->DesignTime()->Form()->ClientWidth, 429);

    // Later shows are the form's own.
    log.clear();
    form->hide();
    form->show();
    EXPECT_EQ(log, QStringList{QStringLiteral("form shown")});
}

TEST_F(Watcher, laterChangeIsMeasuredAgainstTheLastHandledScreen) {
    SetScreenSize(1024, 768);
    ShowForm();
    log.clear();
    // Back to the size the form was designed for. Measured against the original design this would
    // be no change, so the report proves that the last handled screen is used.
    SetScreenSize(800, 600);
    Deliver();
    EXPECT_EQ(log, (QStringList{QStringLiteral("message DISPLAY CHANGE\r1024 x 768 => 800 x 600"),
                                QStringLiteral("before 1024x768 -> 800x600 can resize 1 at "
                                               "259,0,688,425")}));
    EXPECT_EQ(DesignSize(), QStringLiteral("800x600"));
}

TEST_F(Watcher, noticeThatKeepsTheSizeShowsNothingAndStopsAtTheHook) {
    ShowForm();
    log.clear();
    watcher->NoticeDisplayChange();
    Deliver();
    EXPECT_TRUE(log.isEmpty());
    // The hook consumes the notice even when there is nothing to report.
    EXPECT_EQ(form->displayEventsSeen, 0);
    EXPECT_EQ(watcher->DesignTime()->Form()->ClientWidth, 1234);
}

TEST_F(Watcher, refusedRescaleStillReportsAndCapturesAnew) {
    auto *label = new QLabel(form.get());
    label->setGeometry(100, 60, 100, 30);
    // The design snapshot still reads 800x600 here, as it is renewed after this handler returns.
    watcher->AfterDisplayChange
        = [this](QObject *, TSysParams *dt, TSysParams *, TRect rect, bool resized) {
              log << QStringLiteral("after ") + Size(dt) + QStringLiteral(" resized ")
                         + QString::number(resized) + QStringLiteral(" at ") + Bounds(rect);
          };
    // Moves the form between the two handlers. The second must be given fresh bounds: 10 + 429 =
    // 439 and 20 + 425 = 445.
    duringBefore = [this] {
        form->move(10, 20);
    };
    SetScreenSize(1024, 768);
    ShowForm();
    EXPECT_EQ(log, (QStringList{ToLargerMessage, BeforeToLarger,
                                QStringLiteral("after 800x600 resized 0 at 10,20,439,445"),
                                QStringLiteral("form shown")}));
    EXPECT_EQ(label->geometry(), QRect(100, 60, 100, 30));
    EXPECT_EQ(DesignSize(), QStringLiteral("1024x768"));
    // The capture comes after the move, so it holds the new position.
    EXPECT_EQ(watcher->DesignTime()->Form()->Left, 10);
}

TEST_F(Watcher, inactiveApplicationSeesTheMessageAgainAfterTheHandler) {
    watcher->ApplicationActive = [] {
        return false;
    };
    SetScreenSize(1024, 768);
    ShowForm();
    // The same message comes on both sides of the handler; with an active application it comes
    // once, ahead of it.
    EXPECT_EQ(log, (QStringList{ToLargerMessage, BeforeToLarger, ToLargerMessage,
                                QStringLiteral("form shown")}));
}

TEST_F(Watcher, errorInTheFirstCheckIsReportedAndTheFormStillShows) {
    bool afterFired = false;
    watcher->AfterDisplayChange = [&](QObject *, TSysParams *, TSysParams *, TRect, bool) {
        afterFired = true;
    };
    duringBefore = [] {
        throw std::runtime_error("Handler failed");
    };
    SetScreenSize(1024, 768);
    ShowForm();
    EXPECT_EQ(
        log, (QStringList{ToLargerMessage, BeforeToLarger, QStringLiteral("message Handler failed"),
                          QStringLiteral("form shown")}));
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(afterFired);
    // A failed check does not renew the design snapshot, so the change counts as not handled and
    // the next one starts from 800 x 600 again.
    EXPECT_EQ(DesignSize(), QStringLiteral("800x600"));

    // The hook is in place all the same.
    log.clear();
    // duringBefore was cleared when it ran, so this check meets a handler that does not throw.
    SetScreenSize(1280, 1024);
    Deliver();
    EXPECT_EQ(log.value(0), QStringLiteral("message DISPLAY CHANGE\r800 x 600 => 1280 x 1024"));
    EXPECT_EQ(DesignSize(), QStringLiteral("1280x1024"));
}

TEST_F(Watcher, errorInALaterCheckEndsTheEventAndKeepsTheDesignSnapshot) {
    ShowForm();
    log.clear();
    duringBefore = [] {
        throw std::runtime_error("Handler failed");
    };
    SetScreenSize(1024, 768);
    // The error has to end as a message inside the event; if it escaped, it would come out of this
    // call and fail the test.
    Deliver();
    EXPECT_EQ(log, (QStringList{ToLargerMessage, BeforeToLarger,
                                QStringLiteral("message Handler failed")}));
    EXPECT_EQ(DesignSize(), QStringLiteral("800x600"));
}

TEST_F(Watcher, freedTraceMemoIsForgotten) {
    auto memo = std::make_unique<QPlainTextEdit>();
    watcher->SetTraceLogMemo(memo.get());
    watcher->TraceLine(nullptr, QStringLiteral("kept"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("kept"));
    // The memo is deleted while the watcher still refers to it. The reference must become null, or
    // the rescale below would write to a dead object.
    memo.reset();
    EXPECT_EQ(watcher->TraceLogMemo(), nullptr);

    allowResize = true; // a rescale traces every step
    SetScreenSize(1024, 768);
    ShowForm();
    EXPECT_EQ(log, (QStringList{ToLargerMessage, BeforeToLarger, QStringLiteral("form shown")}));
    // 429 x 1024 / 800 is 549.12, so a width of 549 shows that the rescale, with its tracing,
    // really ran.
    EXPECT_EQ(form->width(), 549);
}

TEST_F(Watcher, removedWatcherLeavesTheFormToItself) {
    ShowForm();
    log.clear();
    // Posted but not delivered. The notice is addressed to the form, so it outlives the watcher
    // deleted next.
    watcher->NoticeDisplayChange();
    delete watcher;
    SetScreenSize(1024, 768);
    Deliver();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(form->displayEventsSeen, 1); // the notice posted before now reaches the form
}

TEST_F(Watcher, changeDuringItsOwnMessageIsCheckedAtOnce) {
    ShowForm();
    log.clear();
    // Changes the screen while the first message is open and delivers the notice there, so a
    // second check runs inside the first.
    duringMessage = [] {
        SetScreenSize(1280, 1024);
        QCoreApplication::sendPostedEvents();
    };
    SetScreenSize(1024, 768);
    Deliver();
    // The inner check runs to its end and renews the design snapshot to 1280x1024. The outer one
    // then calls its handler with the snapshots as they now stand, hence 1280x1024 on both sides.
    EXPECT_EQ(log, (QStringList{
                       ToLargerMessage,
                       QStringLiteral("message DISPLAY CHANGE\r800 x 600 => 1280 x 1024"),
                       QStringLiteral("before 800x600 -> 1280x1024 can resize 1 at 259,0,688,425"),
                       QStringLiteral("before 1280x1024 -> 1280x1024 can resize 1 at "
                                      "259,0,688,425")}));
    EXPECT_EQ(DesignSize(), QStringLiteral("1280x1024"));
}

TEST_F(Watcher, changeDuringAnotherDialogWaitsUntilItCloses) {
    ShowForm();
    log.clear();
    RunModalDialog(200, [] {
        SetScreenSize(1024, 768);
        QCoreApplication::sendPostedEvents();
    });
    // The notice was delivered while the dialog was open, but the check has not run even when the
    // dialog has returned; it follows from the event loop.
    EXPECT_TRUE(log.isEmpty());
    ASSERT_TRUE(WaitUntil([this] { return !log.isEmpty(); }));
    EXPECT_EQ(log, (QStringList{ToLargerMessage, BeforeToLarger}));
}

TEST_F(Watcher, changeDuringTheHandlersDialogIsNotLost) {
    ShowForm();
    log.clear();
    // This dialog belongs to the handler, so the change arrives in the middle of a check, after
    // its message has closed. It is put off, not checked at once as it is during the message.
    duringBefore = [] {
        RunModalDialog(150, [] {
            SetScreenSize(1280, 1024);
            QCoreApplication::sendPostedEvents();
        });
    };
    SetScreenSize(1024, 768);
    Deliver();
    // The form was laid out for 1024 x 768: that is what the next check measures against.
    ASSERT_TRUE(WaitUntil([this] { return log.size() >= 4; }));
    // The first two entries belong to the change to 1024 x 768; the put-off check adds the next
    // two.
    EXPECT_EQ(log.mid(2),
              (QStringList{QStringLiteral("message DISPLAY CHANGE\r1024 x 768 => 1280 x 1024"),
                           QStringLiteral("before 1024x768 -> 1280x1024 can resize 1 at "
                                          "259,0,688,425")}));
    EXPECT_EQ(DesignSize(), QStringLiteral("1280x1024"));
}

TEST_F(Watcher, traceLinesNameTheControlItsParentItsBoundsAndItsFont) {
    QPlainTextEdit memo;
    watcher->SetTraceLogMemo(&memo);
    auto *panel = new QFrame(form.get());
    panel->setObjectName(QStringLiteral("PanelBestEver"));
    auto *label = new QLabel(panel);
    label->setObjectName(QStringLiteral("Label7"));
    // Traced as left, top, width and height, unlike the left, top, right and bottom that Bounds()
    // prints.
    label->setGeometry(151, 5, 113, 29);
    QFont font = label->font();
    // The trace gives points: 24 pixels at 96 per inch are 24 x 72 / 96 = 18.
    font.setPixelSize(24);
    label->setFont(font);
    form->setGeometry(100, 0, 456, 532);
    form->show();

    watcher->TraceLine(label, QStringLiteral(". . - "));
    // A form has no parent to name in brackets, and it gets a second line with its client size.
    watcher->TraceLine(form.get(), QStringLiteral("p "));
    // Without a control the text is written as it stands, trailing blank included.
    watcher->TraceLine(nullptr, QStringLiteral("****1024 x 768****** "));
    EXPECT_EQ(memo.toPlainText().split(QLatin1Char('\n')),
              (QStringList{QStringLiteral(". . - Label7(PanelBestEver) 151,5,113,29 18"),
                           QStringLiteral("p Form1 100,0,456,532 ")
                               + QString::number(qRound(form->font().pointSizeF())),
                           QStringLiteral("ClientWidth 456, ClientHeight 532"),
                           QStringLiteral("****1024 x 768****** ")}));
}
