// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The player's settings file keeps the format QSettings wrote: a file an earlier version of the
// game saved is read, and what the game saves now reads back through QSettings with every other
// key unchanged.

#include "platform/settings_file.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
QByteArray ReadAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}
} // namespace

TEST(SettingsFileTest, readsAndWritesTheFileQSettingsKeepsWithEveryOtherKeyUnchanged) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Orbalon/Orbalon.conf"));
    const QByteArray bytes = QFile::encodeName(path);
    {
        QSettings before(path, QSettings::IniFormat);
        before.setValue(QStringLiteral("Board/ShapesOnBalls"), true);
        before.setValue(QStringLiteral("Window/Size"), QStringLiteral("456 x 532"));
        before.setValue(QStringLiteral("top"), 7);
        before.sync();
        ASSERT_EQ(before.status(), QSettings::NoError);
    }
    EXPECT_EQ(ReadSetting(bytes, "Board", "ShapesOnBalls"), "true");

    ASSERT_TRUE(WriteSetting(bytes, "Board", "ShapesOnBalls", "false"));
    ASSERT_TRUE(WriteSetting(bytes, "Colours", "Deep", "true"));
    EXPECT_EQ(ReadSetting(bytes, "Board", "ShapesOnBalls"), "false");
    QSettings after(path, QSettings::IniFormat);
    EXPECT_EQ(after.status(), QSettings::NoError);
    EXPECT_EQ(after.value(QStringLiteral("Board/ShapesOnBalls")).toString(), "false");
    EXPECT_EQ(after.value(QStringLiteral("Window/Size")).toString(), "456 x 532");
    EXPECT_EQ(after.value(QStringLiteral("top")).toInt(), 7);
    EXPECT_EQ(after.value(QStringLiteral("Colours/Deep")).toString(), "true");
    EXPECT_EQ(ReadAll(path).count("ShapesOnBalls"), 1) << ReadAll(path).toStdString();
}

// What players and editors leave: spaces around "=", CR LF line ends, quotes, a file without
// a last line end, the key in another section; and where the key goes when it is set.
TEST(SettingsFileTest, findsTheKeyInItsSectionAndSetsItWhereItBelongs) {
    struct Case {
        const char *file;
        std::optional<std::string> read;
        const char *afterWrite; // after setting ShapesOnBalls to true
    };
    const Case cases[] = {
        {"", std::nullopt, "[Board]\nShapesOnBalls=true\n"},
        {"[Board]\r\nShapesOnBalls = false\r\n", "false", "[Board]\r\nShapesOnBalls=true\n"},
        {"[Board]\nShapesOnBalls=\"true\"", "true", "[Board]\nShapesOnBalls=true\n"},
        {"[Other]\nShapesOnBalls=true\n", std::nullopt,
         "[Other]\nShapesOnBalls=true\n\n[Board]\nShapesOnBalls=true\n"},
        {"[Board]\nWidth=3\n\n[Other]\nx=1\n", std::nullopt,
         "[Board]\nWidth=3\nShapesOnBalls=true\n\n[Other]\nx=1\n"},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Orbalon.conf"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.file);
        file.close();
        EXPECT_EQ(ReadSetting(QFile::encodeName(path), "Board", "ShapesOnBalls"), c.read);
        ASSERT_TRUE(WriteSetting(QFile::encodeName(path), "Board", "ShapesOnBalls", "true"));
        EXPECT_EQ(ReadAll(path), c.afterWrite);
    }
}
