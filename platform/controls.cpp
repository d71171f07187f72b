// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "platform/controls.h"

#include "platform/application.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

TLabel::TLabel(QWidget *parent)
    : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(const QString &caption) {
    setText(caption);
    updateName();
    fitFont();
    if (AutoSize)
        fitToText();
}

void TLabel::SetTextRoom(int width) {
    if (textRoom_ <= 0)
        roomyFont_ = font();
    textRoom_ = width;
    fittedText_.clear();
    fitFont();
    if (AutoSize)
        fitToText();
}

// A label of fixed width that changes places (the two scores trade sides) may have less room.
void TLabel::resizeEvent(QResizeEvent *event) {
    QLabel::resizeEvent(event);
    if (!AutoSize)
        fitFont();
}

void TLabel::fitFont() {
    if (textRoom_ <= 0)
        return;
    const int room
        = AutoSize ? textRoom_ - 2 * margin() : std::min(textRoom_, contentsRect().width());
    // The status labels get the same captions over and over: measured again only when the text
    // or the room changed.
    if (text() == fittedText_ && room == fittedRoom_)
        return;
    fittedText_ = text();
    fittedRoom_ = room;
    constexpr int SmallestPixels = 6;
    QFont fitted = roomyFont_;
    while (fitted.pixelSize() > SmallestPixels
           && QFontMetrics(fitted).horizontalAdvance(text()) > room)
        fitted.setPixelSize(fitted.pixelSize() - 1);
    if (fitted != font())
        setFont(fitted);
}

void TLabel::SetNamePattern(const QString &pattern) {
    namePattern_ = pattern;
    updateName();
}

// Qt tells a screen reader of every new name, also of one equal to the old: only a changed name
// is set.
void TLabel::updateName() {
    if (namePattern_.isEmpty())
        return;
    const QString name = namePattern_.arg(text());
    if (accessibleName() != name)
        setAccessibleName(name);
}

void TLabel::SetAlignment(Qt::Alignment horizontal) {
    setAlignment(horizontal | (alignment() & Qt::AlignVertical_Mask));
}

void TLabel::fitToText() {
    // The status labels get the same captions over and over (several times in one move); the
    // text is measured again only when it or the font changed.
    if (text() != measuredText_ || font() != measuredFont_) {
        const QFontMetrics metrics(font());
        measuredText_ = text();
        measuredFont_ = font();
        measuredSize_ = QSize(metrics.horizontalAdvance(measuredText_), metrics.height());
    }
    int w = measuredSize_.width() + 2 * margin();
    int h = measuredSize_.height() + 2 * margin();
    if (w < MinWidth)
        w = MinWidth;
    if (MaxHeight > 0 && h > MaxHeight)
        h = MaxHeight;
    const QRect old = geometry();
    const int left = (HorizontalAlignment() & Qt::AlignRight) ? old.right() + 1 - w : old.left();
    setGeometry(left, old.top(), w, h);
}

void TLabel::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
        && OnClick)
        RunHandler([this] { OnClick(this); });
    QLabel::mouseReleaseEvent(event);
}

TPanel::TPanel(QWidget *parent)
    : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    // The focus moving into the panel from outside it (onto the panel or any child) is its enter.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        const bool inside = now && (now == this || isAncestorOf(now));
        const bool wasInside = old && (old == this || isAncestorOf(old));
        if (inside && !wasInside && OnEnter)
            RunHandler([this] { OnEnter(this); });
    });
}

void TPanel::SetCaption(const QString &caption) {
    caption_ = caption;
    update();
}

void TPanel::paintEvent(QPaintEvent *event) {
    QFrame::paintEvent(event);
    if (caption_.isEmpty())
        return;
    QPainter painter(this);
    painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
}

TProgressBar::TProgressBar(QWidget *parent)
    : QProgressBar(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TProgressBar::SetPosition(int position) {
    const int clamped = std::clamp(position, minimum(), maximum());
    if (clamped == value())
        return;
    // With updates off, setValue's immediate repaint does nothing; update() asks for one later.
    setUpdatesEnabled(false);
    setValue(clamped);
    setUpdatesEnabled(true);
    update();
}

QRect TProgressBar::DoneRect() const {
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    const qint64 span = qint64(maximum()) - minimum();
    // A bar that was reset reports one below its minimum: nothing done.
    const qint64 done
        = std::clamp<qint64>(qint64(value()) - minimum(), 0, std::max<qint64>(span, 0));
    if (span <= 0 || done == 0 || inside.isEmpty())
        return {};
    if (orientation() == Qt::Vertical) {
        const int height = static_cast<int>(inside.height() * done / span);
        return {inside.left(), inside.bottom() - height + 1, inside.width(), height};
    }
    return {inside.left(), inside.top(), static_cast<int>(inside.width() * done / span),
            inside.height()};
}

void TProgressBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QPalette &colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Mid));
    painter.fillRect(rect().adjusted(1, 1, -1, -1), colours.color(QPalette::Base));
    const QRect done = DoneRect();
    if (done.isEmpty())
        return;
    const QColor fill = colours.color(QPalette::Highlight);
    painter.fillRect(done, fill);
    // A lighter edge where the done part ends and along its side, for a little depth.
    const QColor edge = fill.lighter(125);
    if (orientation() == Qt::Vertical)
        painter.fillRect(QRect(done.left(), done.top(), done.width(), 1), edge);
    else
        painter.fillRect(QRect(done.right(), done.top(), 1, done.height()), edge);
    painter.fillRect(QRect(done.left(), done.top(), 1, done.height()), edge);
}

TImage::TImage(QWidget *parent)
    : QWidget(parent) {}

void TImage::paintEvent(QPaintEvent *) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture_);
}

void TImage::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
        && OnClick)
        RunHandler([this] { OnClick(this); });
}

TStringGrid::TStringGrid(int columns, int rows, QWidget *parent)
    : QTableWidget(rows, columns, parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    verticalHeader()->setDefaultSectionSize(24);
    verticalHeader()->setMinimumSectionSize(1);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            SetCell(column, row, QString());
}

QString TStringGrid::Cell(int column, int row) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return QString();
    const QTableWidgetItem *it = item(row, column);
    return it ? it->text() : QString();
}

void TStringGrid::SetCell(int column, int row, const QString &text) {
    if (row >= rowCount())
        setRowCount(row + 1);
    QTableWidgetItem *it = item(row, column);
    if (!it) {
        it = new QTableWidgetItem();
        // The fixed column and the fixed row are drawn in the header look.
        if (column == 0 || row == 0) {
            it->setBackground(QApplication::palette().button());
            it->setForeground(QApplication::palette().buttonText());
        }
        setItem(row, column, it);
    }
    it->setText(text);
}

TListBox::TListBox(QWidget *parent)
    : QListWidget(parent) {}

void TListBox::keyPressEvent(QKeyEvent *event) {
    if (OnKeyDown && KeyTakenByHandler(event, [this, event] { OnKeyDown(this, event); }))
        return;
    QListWidget::keyPressEvent(event);
}
