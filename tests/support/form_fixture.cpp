#include "tests/support/form_fixture.h"

#include "platform/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWindow>

void FormTest::SetUp() {
    ASSERT_TRUE(folder.isValid());
    PictureFaults::Reset();
    SetDialogs(&dialogs);
    SetClock(&clock);
    SetRandom(&random);
    SetProgramFolder(folder.path());
    SetResultsFolder(folder.path());
    clock.now = 1000000;
}

void FormTest::TearDown() {
    dialogs.whileOpen = nullptr;
    form.reset();
    FlushDeletes();
    PictureFaults::Reset();
    SetDialogs(nullptr);
    SetClock(nullptr);
    SetRandom(nullptr);
    SetProgramFolder(QString());
    SetResultsFolder(QString());
}

TMainForm &FormTest::MakeForm(bool show) {
    form = std::make_unique<TMainForm>();
    if (show) {
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    return *form;
}

void FormTest::SetBoard(const BoardPicture &rows) {
    TMainForm &f = Form();
    for (int Y = 1; Y <= 10; ++Y) {
        const std::string row = rows[static_cast<size_t>(Y - 1)];
        ASSERT_EQ(row.size(), 10u) << "row " << Y;
        for (int X = 1; X <= 10; ++X) {
            const char ch = row[static_cast<size_t>(X - 1)];
            TCell &cell = f.Field[X][Y];
            if (ch >= '1' && ch <= '5') {
                f.SetCellValue(CellIndex(X, Y), ch - '0');
                cell.Button->SetGlyph(f.ImageList1->GetBitmap(cell.Value));
            } else {
                f.SetCellValue(CellIndex(X, Y), 0);
                cell.Button->ClearGlyph();
            }
        }
    }
}

std::array<std::string, 10> FormTest::Board() {
    std::array<std::string, 10> rows;
    for (int Y = 1; Y <= 10; ++Y) {
        std::string row;
        for (int X = 1; X <= 10; ++X) {
            const int32_t v = Form().Field[X][Y].Value;
            row += v > 0 ? static_cast<char>('0' + v) : (v == 0 ? '.' : '?');
        }
        rows[static_cast<size_t>(Y - 1)] = row;
    }
    return rows;
}

namespace {
QPoint CentreInWindow(QWidget *w) {
    return w->mapTo(w->window(), w->rect().center());
}
} // namespace

void FormTest::Press(QWidget *w, Qt::MouseButton button) {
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int FormTest::RuntimeButtonCount() {
    int count = 0;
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
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
