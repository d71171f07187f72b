#include "platform/dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {
TDialogs *installed = nullptr;

QWidget *dialogParent() {
    return QApplication::activeWindow();
}

// A carriage return alone is a line break in the game's messages.
QString shownText(const QString &text) {
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}
} // namespace

TDialogs &Dialogs() {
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
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), shownText(text),
                    QMessageBox::Yes | QMessageBox::No, dialogParent());
    return box.exec() == QMessageBox::Yes;
}

bool QtDialogs::InputQuery(const QString &caption, const QString &prompt, QString &value) {
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(value);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.textValue();
    return true;
}
