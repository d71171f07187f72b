// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// Starts as the game starts, on the offscreen platform, with the languages of its environment
// (LANG, LANGUAGE, LC_ALL, LC_MESSAGES), and prints, one a line: the language installed (empty
// for English), the Best Ever heading in it, and the Yes and No of Qt's own message box.

#include "app/languages.h"
#include "platform/application.h"

#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

int main(int argc, char **argv) {
    TApplication app(argc, argv);
    const QString installed = InstallPlayersLanguage(app, QLocale::system().uiLanguages());
    QMessageBox box(QMessageBox::Question, QString(), QString(),
                    QMessageBox::Yes | QMessageBox::No);
    const QStringList lines
        = {installed, QCoreApplication::translate("App", "Best Ever"),
           box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text()};
    std::fputs(lines.join(QLatin1Char('\n')).toUtf8().constData(), stdout);
    return 0;
}
