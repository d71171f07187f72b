// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "platform/buttons.h"

#include "platform/application.h"
#include "platform/pictures.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointer>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <tuple>

namespace {
// Every event a button carries: the one list that copying and clearing walk, so that an event
// added to the button cannot be forgotten by one of them.
constexpr auto Events = std::make_tuple(
    &TBitBtn::OnGlyphChange, &TBitBtn::OnMouseDown, &TBitBtn::OnMouseUp, &TBitBtn::OnStartDrag,
    &TBitBtn::OnDragOver, &TBitBtn::OnDragDrop, &TBitBtn::OnEndDrag, &TBitBtn::OnKeyDown,
    &TBitBtn::OnEnter, &TBitBtn::OnExit);
} // namespace

TAction::TAction(const QString &caption, QObject *parent)
    : QObject(parent)
    , caption_(caption) {}

void TAction::Execute(QObject *sender) {
    if (OnExecute)
        RunHandler([&] { OnExecute(sender); });
}

TBitBtn::TBitBtn(QWidget *parent)
    : QPushButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
}

void TBitBtn::SetGlyph(const QPixmap &glyph) {
    PictureFaults::Check();
    glyph_ = glyph;
    update();
    if (OnGlyphChange)
        OnGlyphChange(this);
}

void TBitBtn::SetFramed(bool framed) {
    if (framed_ == framed)
        return;
    framed_ = framed;
    update();
}

void TBitBtn::SetMarked(bool marked) {
    if (marked_ == marked)
        return;
    marked_ = marked;
    update();
}

void TBitBtn::SetAction(TAction *action) {
    if (action_)
        disconnect(this, &QAbstractButton::clicked, action_, nullptr);
    action_ = action;
    if (!action_)
        return;
    if (!action_->Caption().isEmpty())
        setText(action_->Caption());
    connect(this, &QAbstractButton::clicked, action_, [this] {
        if (action_)
            action_->Execute(this);
    });
}

void TBitBtn::CopyEventsFrom(const TBitBtn &source) {
    std::apply([this, &source](auto... event) { ((this->*event = source.*event), ...); }, Events);
}

void TBitBtn::ClearEvents() {
    std::apply([this](auto... event) { ((this->*event = nullptr), ...); }, Events);
}

void TBitBtn::Free() {
    // The events go before the button hides: hiding a focused button moves the focus on, and
    // this button's focus handlers must not run for a board that is being taken down.
    ClearEvents();
    hide();
    SetAction(nullptr);
    freed_ = true;
    deleteLater();
}

void TBitBtn::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // A checked button looks as an unchecked one: a button's look is its picture and its press.
    option.state &= ~QStyle::State_On;
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const QRect area = rect().adjusted(2, 2, -2, -2);
    const QString caption = text();
    const QFontMetrics metrics(font());
    QSize glyphSize;
    if (!glyph_.isNull())
        glyphSize = glyph_.deviceIndependentSize().toSize();
    const int spacing = (!glyph_.isNull() && !caption.isEmpty()) ? 4 : 0;
    const int textW = caption.isEmpty() ? 0 : metrics.horizontalAdvance(caption);
    const int textH = caption.isEmpty() ? 0 : metrics.height();
    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint();

    QRect glyphRect;
    QRect textRect;
    if (Layout == TGlyphLayout::Top) {
        const int total = glyphSize.height() + spacing + textH;
        const int top = area.top() + (area.height() - total) / 2;
        glyphRect = QRect(area.left() + (area.width() - glyphSize.width()) / 2, top,
                          glyphSize.width(), glyphSize.height());
        textRect = QRect(area.left(), top + glyphSize.height() + spacing, area.width(), textH);
    } else {
        const int total = glyphSize.width() + spacing + textW;
        const int left = area.left() + (area.width() - total) / 2;
        glyphRect = QRect(left, area.top() + (area.height() - glyphSize.height()) / 2,
                          glyphSize.width(), glyphSize.height());
        textRect = QRect(left + glyphSize.width() + spacing, area.top(), textW, area.height());
    }
    if (!glyph_.isNull()) {
        // A glyph made for a screen of another pixel density (the window was moved and not yet
        // rebuilt) is shrunk or enlarged smoothly; one made for this screen is drawn pixel for
        // pixel either way.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(glyphRect.translated(shift), glyph_);
    }
    if (!caption.isEmpty()) {
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::ButtonText));
        painter.drawText(textRect.translated(shift), Qt::AlignCenter, caption);
    }
    if (framed_) {
        // A dark ring at the edge and a bright one inside it: one of the two stands out against
        // every ball colour and against the button's face.
        // At the game's 38 pixels: 2 dark and 3 bright, the bright one just over a ball's rim.
        const int side = qMin(width(), height());
        const int darkWidth = qMax(2, side / 19);
        const int brightWidth = qMax(2, side / 12);
        painter.setPen(Qt::NoPen);
        const QRect outer = rect();
        const QRect inner = outer.adjusted(darkWidth, darkWidth, -darkWidth, -darkWidth);
        const QRect innermost
            = inner.adjusted(brightWidth, brightWidth, -brightWidth, -brightWidth);
        QPainterPath dark;
        dark.addRect(outer);
        dark.addRect(inner);
        painter.fillPath(dark, Qt::black);
        QPainterPath bright;
        bright.addRect(inner);
        bright.addRect(innermost);
        painter.fillPath(bright, QColor(0xff, 0xff, 0x00));
    }
    if (marked_) {
        // A ring around the middle, white between two black rims: the white shows on dark
        // pictures, the black on light ones and on the bare face. It leaves the picture's middle
        // to be seen, with the shape a ball may wear there (assets/draw_pictures.cpp), and keeps
        // clear of the edge, where the frame is drawn. At 38 pixels: 12 in radius, 3 wide.
        const int side = qMin(width(), height());
        const QPointF centre = QRectF(rect()).center();
        const qreal radius = side * 0.32;
        const qreal band = qMax(3.0, side / 12.0);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, band));
        painter.drawEllipse(centre, radius, radius);
        painter.setPen(QPen(Qt::white, band / 2));
        painter.drawEllipse(centre, radius, radius);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    if (hasFocus() && Layout == TGlyphLayout::Top) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

TBitBtn *TBitBtn::dropTargetAt(const QPointF &localPos, bool &accept) {
    accept = false;
    QWidget *top = window();
    const QPoint inTop = mapTo(top, localPos.toPoint());
    auto *target = qobject_cast<TBitBtn *>(top->childAt(inTop));
    if (!target || !target->OnDragOver)
        return nullptr;
    askDragOver(target, accept);
    return target;
}

void TBitBtn::askDragOver(TBitBtn *target, bool &accept) {
    accept = false;
    if (target->OnDragOver)
        RunHandler([&] { target->OnDragOver(target, this, accept); });
}

void TBitBtn::startDrag() {
    dragging_ = true;
    if (OnStartDrag)
        RunHandler([this] { OnStartDrag(this); });
}

void TBitBtn::endDrag(TBitBtn *target, bool accept) {
    dragging_ = false;
    if (!accept)
        target = nullptr;
    if (target && target->OnDragDrop)
        RunHandler([this, target] { target->OnDragDrop(target, this); });
    if (OnEndDrag)
        RunHandler([this, target] { OnEndDrag(this, target); });
}

void TBitBtn::DragClick() {
    if (!DragAutomatic) {
        click();
        return;
    }
    // The drag start can run a whole move, end the game and open its dialogs; the button may be
    // gone when they close.
    const QPointer<TBitBtn> self(this);
    startDrag();
    if (!self)
        return;
    bool accept = false;
    askDragOver(this, accept);
    if (self)
        endDrag(this, accept);
}

void TBitBtn::mousePressEvent(QMouseEvent *event) {
    const Qt::MouseButton button = event->button();
    if (button == Qt::LeftButton && DragAutomatic) {
        // The press is the start of a drag: no click and no mouse-down event of its own.
        event->accept();
        setCursor(Qt::PointingHandCursor);
        const QPointer<TBitBtn> self(this);
        startDrag();
        // The press's own handlers may have run a modal dialog, and the mouse button came up
        // over the dialog, where this button never hears of it: the drag ends here, dropped
        // nowhere, rather than waiting for a release that is gone.
        if (self && dragging_ && !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
            unsetCursor();
            endDrag(nullptr, false);
        }
        return;
    }
    if (button == Qt::LeftButton) {
        QPushButton::mousePressEvent(event);
        return;
    }
    // Right and middle presses belong to the button too (a plain QAbstractButton passes them on).
    event->accept();
    if (OnMouseDown)
        RunHandler([this, button] { OnMouseDown(this, button); });
}

void TBitBtn::mouseMoveEvent(QMouseEvent *event) {
    if (!dragging_) {
        QPushButton::mouseMoveEvent(event);
        return;
    }
    bool accept = false;
    dropTargetAt(event->position(), accept);
    setCursor(accept ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
    event->accept();
}

void TBitBtn::mouseReleaseEvent(QMouseEvent *event) {
    const Qt::MouseButton button = event->button();
    if (button == Qt::LeftButton && dragging_) {
        unsetCursor();
        event->accept();
        bool accept = false;
        TBitBtn *target = dropTargetAt(event->position(), accept);
        endDrag(target, accept);
        return;
    }
    if (button == Qt::LeftButton) {
        QPushButton::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    if (OnMouseUp)
        RunHandler([this, button] { OnMouseUp(this, button); });
}

void TBitBtn::keyPressEvent(QKeyEvent *event) {
    if (OnKeyDown && KeyTakenByHandler(event, [this, event] { OnKeyDown(this, event); }))
        return;
    QPushButton::keyPressEvent(event);
}

void TBitBtn::focusInEvent(QFocusEvent *event) {
    QPushButton::focusInEvent(event);
    if (OnEnter) {
        const Qt::FocusReason reason = event->reason();
        RunHandler([this, reason] { OnEnter(this, reason); });
    }
}

void TBitBtn::focusOutEvent(QFocusEvent *event) {
    QPushButton::focusOutEvent(event);
    if (OnExit)
        RunHandler([this] { OnExit(this); });
}

TSpeedButton::TSpeedButton(QWidget *parent)
    : QWidget(parent) {
    setVisible(false);
}
