// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The stored description: the main window's design-time snapshot, and reading and writing
// stored properties through the same walk.

#include "display/display_change.h"
#include "display/stored_properties.h"
#include "display/sys_params.h"
#include "tests/support/form_fixture.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <random>

// The lines of the main window's stored description, comments left out. (Outside any namespace:
// naming a resource declares its function in the enclosing one.)
static QStringList StoredDescriptionLines() {
    // Registers the resource explicitly, which Qt requires when resources sit in a static library;
    // the path below can be read only after that.
    Q_INIT_RESOURCE(main_form);
    const QString text = ReadDescriptionResource(QStringLiteral(":/app/main_form.desc"));
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.startsWith(QLatin1Char('#')))
            lines << line;
    return lines;
}

namespace {

// The entry is the offset of one font within the block, to which the offset of the name within a
// font is added. The name sits in a field of fixed size, so reading through constData() stops at
// the first zero and ignores whatever bytes follow it. A name that fills the field ends at the
// zero QByteArray keeps after its data.
QString FaceName(const TNonClientMetrics &metrics, int entry) {
    const QByteArray bytes = metrics.Bytes().mid(entry + TNonClientMetrics::lfFaceName,
                                                 TNonClientMetrics::FaceNameSize);
    return QString::fromLatin1(bytes.constData());
}

using StoredDescription = FormTest;

} // namespace

TEST_F(StoredDescription, mainWindowStartsFromTheStoredDesignSnapshot) {
    TMainForm &form = MakeForm(false);
    const TSysParams &design = *form.OrbDisplayChange1->DesignTime();
    EXPECT_EQ(design.PixelsPerInch, 96);
    const TFrmParams &f = *design.Form();
    EXPECT_EQ((std::array{f.ClientWidth, f.ClientHeight, f.Width, f.Height, f.Top, f.Left}),
              (std::array{429, 425, 437, 452, 0, 259}));
    const TScrParams &s = *design.Screen1();
    EXPECT_EQ(
        (std::array{s.Width, s.Height, s.MMWidth, s.MMHeight, s.PixelsPerInch, s.HorRes, s.VerRes}),
        (std::array{800, 600, 211, 158, 96, 36, 36}));
    // The u suffixes are needed: std::array deduces its element type from the values, and only
    // arrays of the same type can be compared.
    EXPECT_EQ((std::array{s.dmBitsPerPel, s.dmPelsWidth, s.dmPelsHeight, s.dmDisplayFlags,
                          s.dmDisplayFrequency}),
              (std::array{16u, 800u, 600u, 0u, 0u}));

    EXPECT_EQ(design.Metrics.Int(TNonClientMetrics::cbSize), 340);
    EXPECT_EQ((std::array{design.iBorderWidth(), design.iScrollWidth(), design.iScrollHeight(),
                          design.iCaptionWidth(), design.iCaptionHeight(), design.iSmCaptionWidth(),
                          design.iSmCaptionHeight(), design.iMenuWidth(), design.iMenuHeight()}),
              (std::array{1, 16, 16, 18, 18, 13, 15, 18, 18}));
    // Each entry gives the font's offset in the block, its height and its weight. A negative
    // height is the Windows way of giving the character height in pixels, so -11 is 8 pt at 96
    // pixels per inch; 700 is bold and 400 normal.
    const std::tuple<int, int, int> fonts[] = {{TNonClientMetrics::lfCaptionFont, -11, 700},
                                               {TNonClientMetrics::lfSmCaptionFont, -5, 400},
                                               {TNonClientMetrics::lfMenuFont, -11, 400},
                                               {TNonClientMetrics::lfStatusFont, -11, 400},
                                               {TNonClientMetrics::lfMessageFont, -11, 400}};
    for (const auto &[entry, height, weight] : fonts) {
        EXPECT_EQ(FaceName(design.Metrics, entry), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(design.Metrics.Int(entry + TNonClientMetrics::lfHeight), height);
        EXPECT_EQ(design.Metrics.Int(entry + TNonClientMetrics::lfWeight), weight);
        for (int offset : {TNonClientMetrics::lfWidth, TNonClientMetrics::lfEscapement,
                           TNonClientMetrics::lfOrientation})
            EXPECT_EQ(design.Metrics.Int(entry + offset), 0);
        // The fields from lfItalic up to the face name are single bytes, unlike the integers
        // above, so they are checked byte by byte.
        for (int offset = TNonClientMetrics::lfItalic; offset < TNonClientMetrics::lfFaceName;
             ++offset)
            EXPECT_EQ(design.Metrics.Byte(entry + offset), 0);
    }
    // Loading the block builds no font: the design snapshot's fonts are default fonts.
    EXPECT_EQ(design.CaptionFont(), QFont());
    EXPECT_EQ(design.SmCaptionFont(), QFont());
}

// A full round trip: what was loaded into the component must come out as the same lines in the
// same order. A property that is added, dropped or moved in the writer shows up here until the
// stored description agrees.
TEST_F(StoredDescription, mainWindowSnapshotWritesBackAsStored) {
    TMainForm &form = MakeForm(false);
    const QString written
        = WriteStoredProperties(*form.OrbDisplayChange1, QStringLiteral("OrbDisplayChange1"));
    EXPECT_EQ(written.split(QLatin1Char('\n'), Qt::SkipEmptyParts), StoredDescriptionLines());
}

TEST(StoredProperties, dataBlockReadsBackAndWritesAgainByteForByte) {
    // Arbitrary bytes everywhere, also after every face name's closing zero.
    std::mt19937 random(7);
    // The generator's fixed seed gives the same bytes on every run, so a failure can be repeated.
    QByteArray block(TNonClientMetrics::Size, '\0');
    for (char &byte : block)
        byte = static_cast<char>(random() & 0xff);
    // The size is stored with its lowest byte first: 0x54 + 0x01 * 256 = 84 + 256 = 340. Random
    // bytes here would contradict the block's real length.
    block[0] = 0x54; // cbSize 340
    block[1] = 0x01;
    block[2] = block[3] = 0;
    // Ends the caption font's name after two characters. The bytes behind that zero stay random
    // and must survive as well, which they would not if the name were stored as a string.
    block[TNonClientMetrics::lfCaptionFont + TNonClientMetrics::lfFaceName + 2] = 0;
    TSysParams source(nullptr, false);
    ASSERT_TRUE(source.Metrics.SetBytes(block));
    const QString text = WriteStoredProperties(source, QStringLiteral("DesignTime"));
    ASSERT_TRUE(text.contains(QStringLiteral("DesignTime.Data = ")));

    TSysParams target(nullptr, false);
    // A value that differs from the source's, to show whether reading the block disturbs it.
    target.PixelsPerInch = 77;
    QString dataOnly;
    // The full text also holds the source's PixelsPerInch, which would overwrite the 77, so only
    // the Data line is passed on.
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("DesignTime.Data")))
            dataOnly = line;
    ReadStoredProperties(target, QStringLiteral("DesignTime"), dataOnly);

    EXPECT_EQ(target.Metrics.Bytes(), block);
    // The text ends with a line break, so its last section is empty and the one before it, -2, is
    // the last line. That makes this a check that Data is written last, too.
    EXPECT_EQ(WriteStoredProperties(target, QStringLiteral("DesignTime")).section('\n', -2, -2),
              dataOnly);
    // Reading the block leaves PixelsPerInch and the fonts alone.
    EXPECT_EQ(target.PixelsPerInch, 77);
    EXPECT_EQ(target.CaptionFont(), QFont());
}

// The values are picked for their range: a negative position, and a frequency of 4000000000, which
// is beyond a signed 32-bit integer's 2147483647 and so must be written and read as unsigned.
TEST(StoredProperties, valuesReadBackAsWritten) {
    TSysParams source(nullptr, false);
    source.PixelsPerInch = 120;
    source.Form()->Left = -8;
    source.Screen1()->Height = 1080;
    source.Screen1()->dmDisplayFrequency = 4000000000u;
    const QString text = WriteStoredProperties(source, QStringLiteral("Snapshot"));

    TSysParams target(nullptr, false);
    // Lines for another object, comments and blank lines are skipped without an error. The
    // object's name in front of the first dot decides whether a line is meant for the target.
    ReadStoredProperties(target, QStringLiteral("Snapshot"),
                         QStringLiteral("Other.PixelsPerInch = 5\n# a comment\n\n") + text);
    EXPECT_EQ(target.PixelsPerInch, 120);
    EXPECT_EQ(target.Form()->Left, -8);
    EXPECT_EQ(target.Screen1()->Height, 1080);
    EXPECT_EQ(target.Screen1()->dmDisplayFrequency, 4000000000u);
    // Comparing the whole text covers the properties not set above as well.
    EXPECT_EQ(WriteStoredProperties(target, QStringLiteral("Snapshot")), text);
}

// Every line begins with the name that is being read, S, so none can be skipped as belonging to
// another object; each must end in EReadError.
TEST(StoredProperties, unreadableDescriptionsAreRefused) {
    const char *descriptions[] = {
        "S.Colour = 3",                 // no such property
        "S.Form.Depth = 3",             // no such nested property
        "S.Form = 3",                   // an object, not a value
        "S.iBorderWidth = 3",           // published, not stored
        "S.PixelsPerInch = ninety-six", // not a number
        "S.Screen1.dmBitsPerPel = -1",  // not an unsigned number
        "S.PixelsPerInch 96",           // no value
        "S.Data = 5401",                // a block of 2 bytes, not 340
        "S.Data = XY",                  // not hex
    };
    for (const char *description : descriptions) {
        // A fresh target for each line, so that no case depends on what an earlier one left
        // behind.
        TSysParams target(nullptr, false);
        EXPECT_THROW(
            ReadStoredProperties(target, QStringLiteral("S"), QString::fromLatin1(description)),
            EReadError)
            << description;
    }
}

// A reference to another component is written as its object name and looked up again when read, so
// the memo needs a name and a place in the same form as the watcher.
TEST(StoredProperties, traceMemoIsStoredByItsName) {
    QWidget form;
    auto *memo = new QPlainTextEdit(&form);
    memo->setObjectName(QStringLiteral("Memo1"));
    auto *watcher = new TOrbDisplayChange(&form);
    watcher->SetTraceLogMemo(memo);
    const QString text = WriteStoredProperties(*watcher, QStringLiteral("Watcher"));
    // The line breaks at both ends make this match a whole line, not a part of a longer name or
    // value.
    EXPECT_TRUE(text.contains(QStringLiteral("\nWatcher.TraceLogMemo = Memo1\n")));

    // Cleared first, so that the pointer found afterwards can only come from reading the text.
    watcher->SetTraceLogMemo(nullptr);
    ReadStoredProperties(*watcher, QStringLiteral("Watcher"), text);
    EXPECT_EQ(watcher->TraceLogMemo(), memo);
    // No widget in the form is called Memo2, and a name that leads nowhere is an error, not a null
    // memo.
    EXPECT_THROW(ReadStoredProperties(*watcher, QStringLiteral("Watcher"),
                                      QStringLiteral("Watcher.TraceLogMemo = Memo2")),
                 EReadError);
}
