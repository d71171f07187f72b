// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// Proportional rescaling of a form and its controls by the ratio of the screen sizes.

#include "display/display_change.h"
#include "display/rescale.h"
#include "display/sys_params.h"
#include "tests/display/printing.h"
#include "tests/display/screen_driver.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// setFont() also marks the widget as having a font of its own (Qt::WA_SetFont), so in the fixture
// Label2 stops following the form's font while Label1, which is never passed here, keeps
// inheriting it.
void SetPixelFont(QWidget *w, int pixels) {
    QFont font = w->font();
    font.setPixelSize(pixels);
    w->setFont(font);
}

// Right and bottom are exclusive, as in a TRect, while QRect's two-point constructor includes its
// second point; hence the minus one. Edges(128, 77, 256, 115) is 128 wide and 38 high.
QRect Edges(int left, int top, int right, int bottom) {
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// A form laid out on an 800 x 600 screen: a panel (index 0) holding a label, and a second label
// (index 1) with a font of its own.
class Rescale : public ::testing::Test {
protected:
    // The order of creation matters: the panel comes before Label2, and the walk goes from the
    // last control to the first, so Label2 is handled before the panel and its label. The form is
    // shown at the end so that the tests can tell which controls a walk hides and shows again.
    void SetUp() override {
        form = std::make_unique<QWidget>();
        form->setObjectName(QStringLiteral("Form1"));
        form->setGeometry(259, 0, 429, 425);
        SetPixelFont(form.get(), 11); // 8 pt
        panel = new QFrame(form.get());
        panel->setObjectName(QStringLiteral("Panel1"));
        panel->setGeometry(10, 10, 200, 100);
        inner = new QLabel(panel);
        inner->setObjectName(QStringLiteral("Label1"));
        inner->setGeometry(5, 5, 100, 20);
        label = new QLabel(form.get());
        label->setObjectName(QStringLiteral("Label2"));
        label->setGeometry(100, 60, 100, 30);
        SetPixelFont(label, 24); // 18 pt
        watcher = new TOrbDisplayChange(form.get());
        watcher->DesignTime()->Screen1()->Width = 800;
        watcher->DesignTime()->Screen1()->Height = 600;
        form->show();
    }

    // Declared before the form, so destroyed after it: the form is gone by the time the screen
    // goes back to 800 x 600.
    ScreenSizeRestorer restorer;
    std::unique_ptr<QWidget> form;
    QFrame *panel = nullptr;
    QLabel *inner = nullptr;
    QLabel *label = nullptr;
    TOrbDisplayChange *watcher = nullptr;
};

} // namespace

// Each edge is scaled and rounded by itself, horizontal ones by the ratio of the widths, vertical
// ones and the font by the ratio of the heights.
TEST_F(Rescale, edgesScaleByTheScreenRatios) {
    struct Case {
        int width, height;
        QRect bounds;
        int fontPixels;
    };
    // Fonts go through whole points at 96 pixels per inch: 24 pixels are 18 pt, 18 * 1.28 = 23.04
    // gives 23 pt, and 23 * 96 / 72 = 30.67 gives 31 pixels. At 640 x 480, 14.4 becomes 14 pt,
    // which is 18.67 or 19 pixels.
    const Case cases[] = {
        {1024, 768, Edges(128, 77, 256, 115), 31}, // 76.8 and 115.2 rounded; 18 pt -> 23 pt
        {1024, 600, Edges(128, 60, 256, 90), 24},  // only the width: tops, bottoms, fonts stay
        {640, 480, Edges(80, 48, 160, 72), 19},    // 18 pt -> 14 pt
    };
    for (const Case &c : cases) {
        // RescaleControl writes its result into the label, so each case has to start from the
        // design bounds and font again; otherwise the ratios would multiply.
        label->setGeometry(100, 60, 100, 30);
        SetPixelFont(label, 24);
        SetScreenSize(c.width, c.height);
        watcher->RescaleControl(label);
        EXPECT_EQ(label->geometry(), c.bounds) << c.width << "x" << c.height;
        EXPECT_EQ(label->font().pixelSize(), c.fontPixels) << c.width << "x" << c.height;
    }
}

TEST_F(Rescale, formClientSizeTruncatesWhileItsEdgesRound) {
    SetScreenSize(1024, 768);
    watcher->RescaleForm();
    EXPECT_EQ(form->width(), 549);  // 549.12
    EXPECT_EQ(form->height(), 544); // 425 * 1.28
    EXPECT_EQ(form->x(), 332);      // 331.52
    EXPECT_EQ(form->y(), 0);
    // 8 * 1.28 = 10.24 gives 10 pt, and 10 * 96 / 72 = 13.33 gives 13 pixels.
    EXPECT_EQ(form->font().pixelSize(), 13); // 8 pt -> 10 pt
    // A control without a font of its own follows the form's.
    EXPECT_FALSE(inner->testAttribute(Qt::WA_SetFont));
    EXPECT_EQ(inner->font().pixelSize(), 13);
    // Bounds are relative to the parent, so the label scales inside the panel without regard to
    // the panel's own offset: 5 becomes 6.4 and 105 becomes 134.4, rounded to 6 and 134.
    EXPECT_EQ(inner->geometry(), Edges(6, 6, 134, 32));
    EXPECT_EQ(panel->geometry(), Edges(13, 13, 269, 141));
    // Controls are hidden while they are changed; a walk that ends normally has to show them
    // again.
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(label->isVisible());
}

// The expected trace pins down the order of work. A container takes its new bounds first, then its
// children are walked one prefix level deeper, and only then come its closing line and its
// AfterControlChange; hence Label1 is reported before Panel1. The inherited fonts still read 8 pt
// during the walk because the form's own font changes after it, as the 10 on the last Form1 line
// shows.
TEST_F(Rescale, traceFollowsTheWalkFromTheLastControlToTheFirst) {
    QPlainTextEdit memo;
    watcher->SetTraceLogMemo(&memo);
    QStringList after;
    // The rectangle handed over holds the old edges, whereas the trace prints left, top, width and
    // height: Label2 is 100,60,200,90 here and 100,60,100,30 there.
    watcher->AfterControlChange = [&after](QWidget *control, TRect before) {
        after << control->objectName() + QStringLiteral(" from ")
                     + QStringLiteral("%1,%2,%3,%4")
                           .arg(before.Left)
                           .arg(before.Top)
                           .arg(before.Right)
                           .arg(before.Bottom);
    };
    SetScreenSize(1024, 768);
    watcher->RescaleForm();
    EXPECT_EQ(memo.toPlainText().split(QLatin1Char('\n')), (QStringList{
                                                               "****1024 x 768****** ",
                                                               "p Form1 259,0,429,425 8",
                                                               "ClientWidth 429, ClientHeight 425",
                                                               "1-->429 x 425****** ",
                                                               "2-->549 x 544****** ",
                                                               ". - Label2(Form1) 100,60,100,30 18",
                                                               ". + Label2(Form1) 128,77,128,38 23",
                                                               ". - Panel1(Form1) 10,10,200,100 8",
                                                               ". + Panel1(Form1) 13,13,256,128 8",
                                                               ". . - Label1(Panel1) 5,5,100,20 8",
                                                               ". . + Label1(Panel1) 6,6,128,26 8",
                                                               ". Panel1(Form1) 13,13,256,128 8",
                                                               "3-->549 x 544****** ",
                                                               "k Form1 332,0,549,544 10",
                                                               "ClientWidth 549, ClientHeight 544",
                                                           }));
    EXPECT_EQ(after, (QStringList{"Label2 from 100,60,200,90", "Label1 from 5,5,105,25",
                                  "Panel1 from 10,10,210,110"}));
}

// Refusing a container also ends the walk at that point: Label1 is neither resized nor reported,
// and the refused panel gets no AfterControlChange either.
TEST_F(Rescale, refusedControlKeepsItselfAndEverythingInside) {
    QStringList after;
    watcher->AfterControlChange = [&after](QWidget *control, TRect) {
        after << control->objectName();
    };
    watcher->BeforeControlChange
        = [this](QWidget *control, TSysParams *dt, TSysParams *rt, bool &canResize) {
              EXPECT_EQ(dt, watcher->DesignTime());
              EXPECT_EQ(rt, watcher->RunTime());
              EXPECT_TRUE(canResize);
              // The flag arrives as true and is the handler's only answer; false for the panel
              // leaves it alone, while Label2 goes on as usual.
              canResize = control != panel;
          };
    SetScreenSize(1024, 768);
    watcher->RescaleForm();
    EXPECT_EQ(panel->geometry(), QRect(10, 10, 200, 100));
    EXPECT_EQ(inner->geometry(), QRect(5, 5, 100, 20));
    EXPECT_EQ(label->geometry(), Edges(128, 77, 256, 115));
    EXPECT_EQ(after, QStringList{"Label2"});
}

// With the screen still at the design size both calls return without touching anything, before
// even the first trace line is written.
TEST_F(Rescale, sameScreenChangesNothing) {
    QPlainTextEdit memo;
    watcher->SetTraceLogMemo(&memo);
    watcher->RescaleForm();
    watcher->RescaleControl(label);
    EXPECT_EQ(form->geometry(), QRect(259, 0, 429, 425));
    EXPECT_EQ(label->geometry(), QRect(100, 60, 100, 30));
    EXPECT_TRUE(memo.toPlainText().isEmpty());
}

// Label2 is finished first, then the panel is hidden and given its new bounds, and the error comes
// at the label inside it. What has to happen on the way out is checked here, along with what stays
// undone.
TEST_F(Rescale, errorInTheWalkResumesAlignmentAndLeavesWindowsHidden) {
    QPlainTextEdit memo;
    watcher->SetTraceLogMemo(&memo);
    auto *layout = new QVBoxLayout(panel); // holds nothing: only its suspension matters here
    // The panel's own call passes without an error, so the throw happens one level down, with the
    // panel's layout suspended.
    watcher->BeforeControlChange = [this](QWidget *control, TSysParams *, TSysParams *, bool &) {
        if (control == inner)
            throw std::runtime_error("Control refused");
    };
    SetScreenSize(1024, 768);
    EXPECT_THROW(watcher->RescaleForm(), std::runtime_error);

    // The panel's closing line and the "3-->" line are written even as the exception passes, but
    // the final Form1 lines are not. The closing line carries two levels of prefix instead of the
    // usual one, since the prefix is not shortened after an error. value() yields an empty string
    // if the trace is too short, so the test fails instead of crashing.
    const QStringList trace = memo.toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(trace.value(trace.size() - 2), QStringLiteral(". . Panel1(Form1) 13,13,256,128 8"));
    EXPECT_EQ(trace.value(trace.size() - 1), QStringLiteral("3-->549 x 544****** "));
    EXPECT_TRUE(layout->isEnabled());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(label->isVisible()); // done before the error
    EXPECT_EQ(watcher->TracePrefix, QStringLiteral(". . "));
}

TEST_F(Rescale, containerWithALayoutPlacesItsChildrenAgainWhenItResumes) {
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(inner);
    // Places the label over the whole panel now instead of at the next pass of the event loop, so
    // the walk starts from a settled layout.
    layout->activate();
    SetScreenSize(1024, 768);
    watcher->RescaleForm();
    EXPECT_TRUE(layout->isEnabled());
    EXPECT_EQ(panel->geometry(), Edges(13, 13, 269, 141));
    EXPECT_EQ(inner->geometry(), QRect(QPoint(0, 0), panel->size()));
}

// The dialog is a child of the form but a window of its own, and the last widget is set apart by
// its qt_ name. The two that remain come in order of creation, which the walk then follows
// backwards.
TEST(ChildControls, leaveOutWindowsAndTheWidgetsOwnParts) {
    QWidget form;
    auto *first = new QLabel(&form);
    auto *memo = new QPlainTextEdit(&form); // a scroll area: its viewport and bars are its own
    auto *dialog = new QWidget(&form, Qt::Dialog);
    auto *part = new QWidget(&form);
    part->setObjectName(QStringLiteral("qt_part"));
    const QList<QPointer<QWidget>> controls = ChildControls(&form);
    ASSERT_EQ(controls.size(), 2);
    EXPECT_EQ(controls[0], first);
    EXPECT_EQ(controls[1], memo);
    EXPECT_TRUE(ChildControls(memo).isEmpty());
    EXPECT_FALSE(ChildControls(&form).contains(dialog));
}
