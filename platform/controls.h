// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Small stand-ins for the framework's panels, pictures and grids.

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QTableWidget>

#include <functional>

// A label. An auto-sized label fits its width to its text on every caption change; a
// right-aligned one keeps its right edge where it is, any other its left edge.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString &caption);
    bool AutoSize = true;
    int MinWidth = 0;
    int MaxHeight = 0; // 0: no limit
    // Left or right; used both for drawing and for which edge an auto-size keeps.
    void SetAlignment(Qt::Alignment horizontal);
    Qt::Alignment HorizontalAlignment() const { return alignment() & Qt::AlignHorizontal_Mask; }
    std::function<void(QObject *sender)> OnClick;
    // A label that shows only a number is named for a screen reader by a pattern holding its
    // caption as %1 ("Score %1" and "120" make "Score 120"); the name follows every caption
    // from now on.
    void SetNamePattern(const QString &pattern);
    // The widest its text may be, in pixels: a caption wider than that (or than the label itself,
    // when it is not auto-sized) in the label's font is shown in a smaller size of that font, so
    // a long number stays clear of the controls beside the label. The font the label has when
    // its room is first set is the one it goes back to for a caption that fits.
    void SetTextRoom(int width);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitFont();
    void fitToText();
    void updateName();
    int textRoom_ = 0; // 0: no limit
    QFont roomyFont_;
    QString fittedText_;
    int fittedRoom_ = 0;
    QString namePattern_;
    QString measuredText_;
    QFont measuredFont_;
    QSize measuredSize_;
};

// A raised panel that draws its caption in the middle, under its children.
class TPanel : public QFrame {
    Q_OBJECT
public:
    explicit TPanel(QWidget *parent = nullptr);
    QString Caption() const { return caption_; }
    void SetCaption(const QString &caption);
    std::function<void(QObject *sender)> OnEnter; // the focus entered the panel or a child

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString caption_;
};

// A picture stretched to its bounds; optionally drawn with its lower-left colour transparent.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget *parent = nullptr);
    void SetPicture(const QImage &picture) {
        picture_ = picture;
        update();
    }
    const QImage &Picture() const { return picture_; }
    std::function<void(QObject *sender)> OnClick;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage picture_;
};

// A progress bar drawn flat: a thin frame, the base colour, and the done part in the highlight
// colour, growing from the bottom when vertical and from the left when horizontal. The game's
// two bars change with nearly every move; the styled bar's rounded, antialiased shapes took
// three times as long to paint as the rest of the move.
class TProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit TProgressBar(QWidget *parent = nullptr);
    // Sets the value, held within the range (a position outside it shows at the nearer end).
    // The bar is painted with the next paint of the window, not at once: Qt's own setValue paints
    // and flushes on every change, and the game changes a bar once for every ball it drops.
    void SetPosition(int position);
    // The part of the bar's inside that shows as done.
    QRect DoneRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A list whose keys a handler sees first: a handler that accepts a key takes it, any other key
// gets the list's own handling.
class TListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TListBox(QWidget *parent = nullptr);
    std::function<void(TListBox *sender, QKeyEvent *event)> OnKeyDown;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// A grid of texts with one fixed column and one fixed row drawn in the header look.
class TStringGrid : public QTableWidget {
    Q_OBJECT
public:
    TStringGrid(int columns, int rows, QWidget *parent = nullptr);
    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString &text);
    int RowCount() const { return rowCount(); }
    int GridLineWidth() const { return 1; }
    // The width inside the grid's border.
    int ClientWidth() const { return width() - 2 * frameWidth(); }
    int ColWidth(int column) const { return columnWidth(column); }
    void SetColWidth(int column, int width) { setColumnWidth(column, width); }
};
