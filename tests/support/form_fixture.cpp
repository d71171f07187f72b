// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "tests/support/form_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWindow>

void FormTest::SetUp() {
    clock.now = 1000000;
}

void FormTest::TearDown() {
    dialogs.whileOpen = nullptr;
    form.reset();
    FlushDeletes();
}

TMainForm &FormTest::MakeForm(bool show) {
    form = std::make_unique<TMainForm>();
    if (show) {
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    return *form;
}

void FormTest::SetBoard(std::string_view picture) {
    SetBoard(BoardFromPicture(picture));
}

void FormTest::SetBoard(const TValueGrid &values) {
    TMainForm &f = Form();
    for (int32_t i = 0; i < 100; ++i) {
        const int32_t value = values[static_cast<size_t>(i)];
        TCell &cell = f.Field[CellX(i)][CellY(i)];
        // Stored before the picture is set, because the glyph is looked up from cell.Value.
        f.SetCellValue(i, value);
        if (value > 0)
            cell.Button->SetGlyph(f.BallPictures()->GetBitmap(cell.Value));
        else
            cell.Button->ClearGlyph();
    }
}

TValueGrid FormTest::FullBoardWithoutLines() {
    TValueGrid values{};
    for (int32_t i = 0; i < 100; ++i)
        values[static_cast<size_t>(i)] = 1 + (CellX(i) + 2 * CellY(i)) % 5;
    return values;
}

void FormTest::SetFullBoardExcept(std::initializer_list<int32_t> freeCells) {
    TValueGrid values = FullBoardWithoutLines();
    for (const int32_t i : freeCells)
        values.at(static_cast<size_t>(i)) = 0;
    SetBoard(values);
}

TPictureRows FormTest::Board() {
    TValueGrid values{};
    for (int32_t i = 0; i < 100; ++i)
        values[static_cast<size_t>(i)] = Form().Field[CellX(i)][CellY(i)].Value;
    return PictureOf(values);
}

namespace {
QPoint CentreInWindow(QWidget *w) {
    return w->mapTo(w->window(), w->rect().center());
}
} // namespace

void FormTest::Press(QWidget *w, Qt::MouseButton button) {
    // windowHandle() is null until the native window exists, so show the form first.
    QTest::mousePress(w->window()->windowHandle(), button, {}, CentreInWindow(w));
}

void FormTest::Release(QWidget *w, Qt::MouseButton button) {
    QTest::mouseRelease(w->window()->windowHandle(), button, {}, CentreInWindow(w));
}

void FormTest::MoveTo(QWidget *w) {
    QTest::mouseMove(w->window()->windowHandle(), CentreInWindow(w));
}

void FormTest::Click(QWidget *w, Qt::MouseButton button) {
    Press(w, button);
    Release(w, button);
}

void FormTest::Drag(QWidget *from, QWidget *to) {
    Press(from);
    MoveTo(to);
    Release(to);
}

void FormTest::FlushDeletes() {
    // Only deferred deletions are delivered; other posted events stay queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int FormTest::RuntimeButtonCount() {
    int count = 0;
    // A button awaiting deferred deletion still counts while it is the form's child, so call
    // FlushDeletes() first.
    for (TBitBtn *b : Form().findChildren<TBitBtn *>())
        if (b->objectName().isEmpty())
            ++count;
    return count;
}

QString FormTest::ResultsPath() const {
    return folder.filePath(QStringLiteral("Results.txt"));
}

void FormTest::WriteResults(const QByteArray &bytes) {
    QFile file(ResultsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray FormTest::ReadResults() const {
    QFile file(ResultsPath());
    // A missing file reads the same as an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
