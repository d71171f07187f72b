#include "platform/controls.h"

#include "platform/application.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

TLabel::TLabel(QWidget *parent)
    : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(const QString &caption) {
    setText(caption);
    if (AutoSize)
        fitToText();
}

void TLabel::SetAlignment(Qt::Alignment horizontal) {
    setAlignment(horizontal | (alignment() & Qt::AlignVertical_Mask));
}

void TLabel::fitToText() {
    const QFontMetrics metrics(font());
    int w = metrics.horizontalAdvance(text()) + 2 * margin();
    int h = metrics.height() + 2 * margin();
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
