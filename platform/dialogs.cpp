// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "platform/dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {
// Read by Dialogs() on every call, so whoever installs an object keeps it alive until another one,
// or nullptr, takes its place.
TDialogs *installed = nullptr;

// Null when no window of the application is active; the dialog then opens without a parent.
QWidget *dialogParent() {
    return QApplication::activeWindow();
}

// A carriage return alone is a line break in the game's messages.
QString shownText(const QString &text) {
    QString out = text;
    // The pairs go first: "a\r\nb" becomes "a\nb". With lone returns replaced first, a pair would
    // turn into two line breaks.
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}
} // namespace

TDialogs &Dialogs() {
    // Built on the first call, even when a replacement is installed, and kept until the program
    // ends.
    static QtDialogs real;
    return installed ? *installed : real;
}

void SetDialogs(TDialogs *dialogs) {
    installed = dialogs;
}

void QtDialogs::ShowMessage(const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), shownText(text),
                    QMessageBox::Ok, dialogParent());
    box.exec();
}

void QtDialogs::ShowError(const QString &text) {
    ShowMessage(text);
}

bool QtDialogs::ConfirmYesNo(const QString &text) {
    //: The title of a question with the buttons Yes and No.
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("Dialogs", "Confirm"),
                    shownText(text), QMessageBox::Yes | QMessageBox::No, dialogParent());
    return box.exec() == QMessageBox::Yes;
}

bool QtDialogs::InputQuery(const QString &caption, const QString &prompt, QString &value,
                           const QString &about) {
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(value);
    // A reader reads the description of the field that has the focus after its label and text.
    dialog.setAccessibleDescription(about);
    if (auto *field = dialog.findChild<QLineEdit *>())
        field->setAccessibleDescription(about);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.textValue();
    return true;
}

bool QtDialogs::WaitFor(const QString &text, const QString &button,
                        const std::function<bool()> &finished) {
    // A wait that is already over shows no box.
    if (finished())
        return true;
    QMessageBox box(QMessageBox::Information, QApplication::applicationName(), shownText(text),
                    QMessageBox::NoButton, dialogParent());
    box.addButton(button, QMessageBox::RejectRole);
    // Only the timer sets this, so it tells the two endings apart: the player closing the box
    // leaves it false, whatever exec() returns.
    bool ended = false;
    QTimer poll;
    poll.setInterval(100);
    // The event loop inside exec() fires this timer. Once ended is set, finished() is not asked
    // again.
    QObject::connect(&poll, &QTimer::timeout, &box, [&] {
        if (ended || !finished())
            return;
        ended = true;
        box.accept();
    });
    poll.start();
    box.exec();
    return ended;
}
