// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "app/languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// The game's translations, compiled in by translations/translations.cmake.
const QString GameFolder = QStringLiteral(":/translations");

// The names a desktop's language may go by in the files, most precise first: "pt-BR" gives
// pt_BR and pt, "zh-Hant-TW" gives zh_TW and zh.
QStringList FileNames(const QString &language) {
    QStringList names;
    const auto add = [&names](const QString &name) {
        if (!name.isEmpty() && name != QLatin1String("C") && !names.contains(name))
            names << name;
    };
    const QLocale locale(language);
    if (locale.language() != QLocale::C)
        add(locale.name());
    QString name = language;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    add(name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0));
    add(name.section(QLatin1Char('_'), 0, 0));
    return names;
}

bool IsEnglish(const QString &name) {
    return name == QLatin1String("en") || name.startsWith(QLatin1String("en_"));
}
} // namespace

QStringList GameLanguages() {
    QStringList languages;
    for (const QString &file : QDir(GameFolder).entryList({QStringLiteral("orbalon_*.qm")}))
        languages << file.mid(8, file.size() - 8 - 3);
    // English is the game's own text; its file holds only the forms of its counts.
    languages.removeAll(QStringLiteral("en"));
    languages.sort();
    return languages;
}

QString InstallPlayersLanguage(QCoreApplication &app, const QStringList &wanted) {
    // Qt's own translations would turn the layout right to left for Arabic, Hebrew and Persian;
    // set once, the direction no longer follows the language.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    // The counts' English forms ("1 ball", "5 balls") under every language: a text a language
    // lacks falls back to them rather than to "%n ball(s)".
    auto english = new QTranslator(&app);
    if (english->load(GameFolder + QStringLiteral("/orbalon_en.qm")))
        app.installTranslator(english);
    else
        delete english;
    const QStringList carried = GameLanguages();
    for (const QString &language : wanted) {
        for (const QString &name : FileNames(language)) {
            if (IsEnglish(name))
                return {};
            // Exactly this name: QTranslator's own search would take orbalon_de for de_DE, and
            // the name found decides Qt's translation too.
            if (!carried.contains(name))
                continue;
            auto game = new QTranslator(&app);
            if (!game->load(GameFolder + QStringLiteral("/orbalon_") + name
                            + QStringLiteral(".qm"))) {
                delete game;
                continue;
            }
            app.installTranslator(game);
            // Qt's words for the same language; a Qt installed without them leaves its buttons
            // English, the game's texts are translated all the same.
            auto qt = new QTranslator(&app);
            if (qt->load(QStringLiteral("qtbase_") + name,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                app.installTranslator(qt);
            else
                delete qt;
            return name;
        }
    }
    return {};
}
