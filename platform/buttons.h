// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Buttons with pictures, in the shape the game expects: a Glyph (a picture or none), a Tag, a
// Caption, an Action, and events that are plain functions (an unassigned event is skipped).
// A button in automatic drag mode starts a drag on a left press at once, with no threshold.

#include <QAbstractButton>
#include <QKeyEvent>
#include <QObject>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <functional>

class TAction : public QObject {
    Q_OBJECT
public:
    explicit TAction(const QString &caption = QString(), QObject *parent = nullptr);
    QString Caption() const { return caption_; }
    void SetCaption(const QString &caption) { caption_ = caption; }
    // Runs OnExecute with the control that triggered the action.
    void Execute(QObject *sender);
    std::function<void(QObject *sender)> OnExecute;

private:
    QString caption_;
};

class TBitBtn;

// Where a glyph sits relative to the caption.
enum class TGlyphLayout { Left, Top };

class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    explicit TBitBtn(QWidget *parent = nullptr);

    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }
    QString Caption() const { return text(); }
    void SetCaption(const QString &caption) { setText(caption); }

    const QPixmap &Glyph() const { return glyph_; }
    // Every change of a button's picture passes through here, and it can fail (EPictureError)
    // through PictureFaults. A null pixmap empties the picture.
    void SetGlyph(const QPixmap &glyph);
    void ClearGlyph() { SetGlyph(QPixmap()); }
    // Runs after every change of the picture through SetGlyph.
    std::function<void(TBitBtn *sender)> OnGlyphChange;
    // The picture a button is designed with, set when the window is made: not a run-time change
    // of the picture, so it cannot fail.
    void LoadGlyph(const QPixmap &glyph) { glyph_ = glyph; }
    bool HasGlyph() const { return !glyph_.isNull(); }
    TGlyphLayout Layout = TGlyphLayout::Left;

    // Links the button to an action: a click executes it; a non-empty action caption becomes
    // the button's caption.
    void SetAction(TAction *action);
    TAction *Action() const { return action_; }

    // Automatic drag: a left press starts a drag at once; the left release belongs to the drag.
    bool DragAutomatic = false;
    bool IsDragging() const { return dragging_; }
    // A left press and release on the spot, as the automatic drag delivers them: the drag start,
    // the drag-over question and, when it accepts, the drop on this very button, then the end of
    // the drag. A button without automatic drag is simply clicked.
    void DragClick();

    // A frame inside the button's edge, drawn over the picture in two tones so that it shows on
    // any picture and on the bare face.
    bool Framed() const { return framed_; }
    void SetFramed(bool framed);
    // A ring around the middle of the button, bright between dark rims, drawn over the picture:
    // a shape and a place of its own, so that it is never taken for the frame and both can show.
    bool Marked() const { return marked_; }
    void SetMarked(bool marked);

    std::function<void(TBitBtn *sender, Qt::MouseButton button)> OnMouseDown;
    std::function<void(TBitBtn *sender, Qt::MouseButton button)> OnMouseUp;
    std::function<void(TBitBtn *sender)> OnStartDrag;
    std::function<void(TBitBtn *sender, TBitBtn *source, bool &accept)> OnDragOver;
    std::function<void(TBitBtn *sender, TBitBtn *source)> OnDragDrop;
    // target is the button that accepted the drop, or nullptr.
    std::function<void(TBitBtn *sender, TBitBtn *target)> OnEndDrag;
    // A key pressed while the button has the focus. A handler that accepts the event takes the
    // key; an ignored one gets the button's own handling (Space clicks it).
    std::function<void(TBitBtn *sender, QKeyEvent *event)> OnKeyDown;
    // The focus came to the button (OnEnter, with the reason) or left it (OnExit).
    std::function<void(TBitBtn *sender, Qt::FocusReason reason)> OnEnter;
    std::function<void(TBitBtn *sender)> OnExit;

    // Every event of the button above, in one list (platform/buttons.cpp): a button made at run
    // time takes a designed template's events, and a freed one drops them all. Neither touches
    // the action or the click.
    void CopyEventsFrom(const TBitBtn &source);
    void ClearEvents();

    // Frees a button made at run time once control is back in the event loop: a handler of this
    // very button (a drop that ended the game, a dialog opened from it) may still be on the
    // stack. The button drops its events and action at once and hides; until it is deleted,
    // IsFreed tells it from a live button, so that no one takes it for one.
    void Free();
    bool IsFreed() const { return freed_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    TBitBtn *dropTargetAt(const QPointF &localPos, bool &accept);
    // Asks `target` whether it accepts a drop of this button's drag.
    void askDragOver(TBitBtn *target, bool &accept);
    void startDrag();
    // Drops on `target` when it accepted, then ends the drag.
    void endDrag(TBitBtn *target, bool accept);

    int tag_ = 0;
    QPixmap glyph_;
    TAction *action_ = nullptr;
    bool dragging_ = false;
    bool framed_ = false;
    bool marked_ = false;
    bool freed_ = false;
};

// A button that a screen reader reads by its name alone, with no role and no checked state after
// it (platform/accessibility.cpp): a cell of a grid, whose name says where it is and what it holds.
class TNameOnlyButton : public TBitBtn {
    Q_OBJECT
public:
    explicit TNameOnlyButton(QWidget *parent = nullptr)
        : TBitBtn(parent) {}
};

// A hidden button that only keeps a picture (the pause button copies its glyph from one).
class TSpeedButton : public QWidget {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget *parent = nullptr);
    const QPixmap &Glyph() const { return glyph_; }
    void SetGlyph(const QPixmap &glyph) { glyph_ = glyph; }

private:
    QPixmap glyph_;
};
