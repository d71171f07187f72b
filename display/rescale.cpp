// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// Proportional rescaling of the watcher's form: its position and client size, then every control
// from the last to the first, depth first, each container before its children, then the fonts.
// Horizontal quantities scale by the ratio of the screen widths, vertical ones and fonts by the
// ratio of the heights (screen now against DesignTime's screen).

#include "display/rescale.h"

#include "display/display_change.h"
#include "display/sys_params.h"
#include "platform/checked.h"
#include "platform/window_frame.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

#include <stdexcept>

TRect BoundsRect(const QWidget *control) {
    const QRect r = control->isWindow() ? FrameBounds(control) : control->geometry();
    return TRect{r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

void SetBoundsRect(QWidget *control, const TRect &bounds) {
    const QRect r(bounds.Left, bounds.Top, bounds.Right - bounds.Left, bounds.Bottom - bounds.Top);
    if (control->isWindow())
        SetFrameBounds(control, r);
    else
        control->setGeometry(r);
}

int FontSize(const QWidget *control) {
    const QFont font = control->font();
    if (font.pixelSize() > 0)
        return MulDiv(font.pixelSize(), 72, control->logicalDpiY());
    return qRound(font.pointSizeF());
}

void SetFontSize(QWidget *control, int size) {
    QFont font = control->font();
    if (font.pixelSize() > 0) {
        const int pixels = MulDiv(size, control->logicalDpiY(), 72);
        if (pixels < 1)
            return; // no font is smaller than a pixel
        font.setPixelSize(pixels);
    } else {
        if (size < 1)
            return;
        font.setPointSize(size);
    }
    control->setFont(font);
}

QList<QPointer<QWidget>> ChildControls(const QWidget *control) {
    QList<QPointer<QWidget>> controls;
    if (qobject_cast<const QAbstractScrollArea *>(control))
        return controls;
    for (QObject *child : control->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && !widget->isWindow() && !widget->objectName().startsWith(QLatin1String("qt_")))
            controls.push_back(widget);
    }
    return controls;
}

void DisableAlign(QWidget *control) {
    if (QLayout *layout = control->layout())
        layout->setEnabled(false);
}

void EnableAlign(QWidget *control) {
    if (QLayout *layout = control->layout()) {
        layout->setEnabled(true);
        // The sizes changed while it slept: place the children afresh, not as last time.
        layout->invalidate();
        layout->activate();
    }
}

QSize ScreenSize() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

namespace {
QString FormSizeTrace(const char *step, const QWidget *form) {
    const QRect frame = form->frameGeometry();
    return QLatin1String(step) + QString::number(frame.width()) + QStringLiteral(" x ")
           + QString::number(frame.height()) + QStringLiteral("****** ");
}

// ClientWidth * sw div dw: the client size alone is truncated, not rounded.
int ScaleTruncated(int value, int now, int design) {
    if (design == 0)
        throw std::domain_error("Division by zero");
    return CheckedMul(value, now) / design;
}

// Rescales a font when the scaled size differs: converting a pixel font to points and back
// could otherwise nudge it by a pixel when the height does not change at all.
void ScaleFont(QWidget *control, int now, int design) {
    const int size = FontSize(control);
    const int scaled = MulDiv(size, now, design);
    if (scaled != size)
        SetFontSize(control, scaled);
}
// The screen now (sw, sh), read at the moment of use, and the screen of the design (dw, dh).
struct TScreenRatio {
    int sw, sh, dw, dh;
    bool Same() const { return sw == dw && sh == dh; }
};

TScreenRatio RatioTo(const TSysParams &design) {
    const QSize screen = ScreenSize();
    return {screen.width(), screen.height(), design.Screen1()->Width, design.Screen1()->Height};
}
} // namespace

void TOrbDisplayChange::RescaleForm() {
    if (Designing())
        return;
    const TScreenRatio ratio = RatioTo(*DesignTime());
    if (ratio.Same())
        return;
    const auto [sw, sh, dw, dh] = ratio;
    QWidget *form = Form();
    TraceLine(nullptr, QStringLiteral("****") + QString::number(sw) + QStringLiteral(" x ")
                           + QString::number(sh) + QStringLiteral("****** "));
    TracePrefix.clear();
    TraceLine(form, TracePrefix + QStringLiteral("p "));
    DisableAlign(form);
    try {
        TraceLine(nullptr, FormSizeTrace("1-->", form));
        MoveFrame(form, QPoint(MulDiv(form->x(), sw, dw), MulDiv(form->y(), sh, dh)));
        // The frame keeps its size: only the client area scales.
        form->resize(ScaleTruncated(form->width(), sw, dw), form->height());
        form->resize(form->width(), ScaleTruncated(form->height(), sh, dh));
        TraceLine(nullptr, FormSizeTrace("2-->", form));
        const QList<QPointer<QWidget>> controls = ChildControls(form);
        for (qsizetype i = controls.size() - 1; i >= 0; --i)
            if (controls[i])
                RescaleControlTree(controls[i]);
        ScaleFont(form, sh, dh);
    } catch (...) {
        TraceLine(nullptr, FormSizeTrace("3-->", form));
        EnableAlign(form);
        throw;
    }
    TraceLine(nullptr, FormSizeTrace("3-->", form));
    EnableAlign(form);
    TraceLine(form, TracePrefix + QStringLiteral("k "));
    laidOutFor_ = QSize(sw, sh);
}

void TOrbDisplayChange::RescaleControlTree(QWidget *control) {
    TracePrefix += QStringLiteral(". ");
    // A failure below leaves it hidden, as the system would.
    const bool hidden = control->isVisible();
    if (hidden)
        control->hide();
    const QList<QPointer<QWidget>> children = ChildControls(control);
    if (!children.isEmpty()) {
        if (CanChangeControl(control)) {
            const TRect rect = BoundsRect(control);
            DisableAlign(control);
            try {
                RescaleControl(control);
                for (qsizetype i = children.size() - 1; i >= 0; --i)
                    if (children[i])
                        RescaleControlTree(children[i]);
            } catch (...) {
                EnableAlign(control);
                TraceLine(control, TracePrefix);
                throw;
            }
            EnableAlign(control);
            TraceLine(control, TracePrefix);
            if (AfterControlChange)
                AfterControlChange(control, rect);
        }
    } else if (CanChangeControl(control)) {
        const TRect rect = BoundsRect(control);
        RescaleControl(control);
        if (AfterControlChange)
            AfterControlChange(control, rect);
    }
    if (hidden)
        control->show();
    TracePrefix.chop(2);
}

bool TOrbDisplayChange::CanChangeControl(QWidget *control) {
    bool canResize = true;
    if (BeforeControlChange)
        BeforeControlChange(control, DesignTime(), RunTime(), canResize);
    return canResize;
}

void TOrbDisplayChange::RescaleControl(QWidget *control) {
    const TScreenRatio ratio = RatioTo(*DesignTime());
    if (ratio.Same())
        return;
    const auto [sw, sh, dw, dh] = ratio;
    TraceLine(control, TracePrefix + QStringLiteral("- "));
    // Edges are scaled, not sizes: the new width is the difference of the scaled edges.
    TRect bounds = BoundsRect(control);
    if (sw != dw) {
        bounds.Left = MulDiv(bounds.Left, sw, dw);
        bounds.Right = MulDiv(bounds.Right, sw, dw);
    }
    if (sh != dh) {
        bounds.Top = MulDiv(bounds.Top, sh, dh);
        bounds.Bottom = MulDiv(bounds.Bottom, sh, dh);
    }
    SetBoundsRect(control, bounds);
    // A control that takes its parent's font follows it; the form's own font is scaled last.
    if (control->testAttribute(Qt::WA_SetFont))
        ScaleFont(control, sh, dh);
    TraceLine(control, TracePrefix + QStringLiteral("+ "));
}
