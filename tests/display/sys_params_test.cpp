// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// Snapshots of the screen, the window metrics and fonts, and a form's geometry.

#include "display/stored_properties.h"
#include "display/sys_params.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// Checks that a TSysParams snapshot holds the screen, a form's bounds and a block of window
// metrics, and that its properties work on that block. With capture on, a snapshot is compared
// with a live window and an 800 by 600 screen at 96 pixels per inch. With capture off, it starts
// at zero and is filled through properties, setters or Assign. Metric numbers and fonts are read
// back out of the block, so the tests compare its bytes as well as the values.
QStringList Lines(const QString &text) {
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The stored properties of a snapshot in their stored order, each with the value given.
QStringList StoredLines(const QString &object, int value) {
    // The lists are compared by position, so the order here is part of the check: the snapshot's
    // own number, six form values, then twelve screen values, 19 lines in all. For "DesignTime"
    // and 0 the first is "DesignTime.PixelsPerInch = 0".
    QStringList lines{object + QStringLiteral(".PixelsPerInch = ") + QString::number(value)};
    for (const char *name : {"ClientWidth", "ClientHeight", "Width", "Height", "Top", "Left"})
        lines << object + QStringLiteral(".Form.") + QLatin1String(name) + QStringLiteral(" = ")
                     + QString::number(value);
    for (const char *name :
         {"Width", "Height", "MMWidth", "MMHeight", "PixelsPerInch", "HorRes", "VerRes",
          "dmBitsPerPel", "dmPelsWidth", "dmPelsHeight", "dmDisplayFlags", "dmDisplayFrequency"})
        lines << object + QStringLiteral(".Screen1.") + QLatin1String(name) + QStringLiteral(" = ")
                     + QString::number(value);
    return lines;
}

} // namespace

TEST(SysParams, snapshotTakenWithoutCaptureIsAllZeroAndStoresNoData) {
    TSysParams snapshot(nullptr, false);
    // Comparing the whole block catches a stray byte in any field, the size field included.
    EXPECT_EQ(snapshot.Metrics.Bytes(), QByteArray(TNonClientMetrics::Size, '\0'));
    EXPECT_EQ(snapshot.CaptionFont(), QFont());
    EXPECT_EQ(snapshot.MessageFont(), QFont());
    // Every stored value is 0, in the stored order, and no "Data" line follows.
    EXPECT_EQ(Lines(WriteStoredProperties(snapshot, QStringLiteral("DesignTime"))),
              StoredLines(QStringLiteral("DesignTime"), 0));
}

TEST(SysParams, captureDescribesTheScreenTheFormAndTheMetrics) {
    QWidget form;
    // setGeometry sets the area inside the window frame, so the client size is known to be 300 by
    // 200. The outer size depends on the desktop and is compared with frameGeometry() below.
    form.setGeometry(30, 40, 300, 200);
    form.show();
    TSysParams snapshot(&form, true);

    const TScrParams &screen = *snapshot.Screen1();
    EXPECT_EQ(screen.Width, 800);
    EXPECT_EQ(screen.Height, 600);
    EXPECT_EQ(screen.PixelsPerInch, 96);
    EXPECT_EQ(screen.dmPelsWidth, 800u);
    EXPECT_EQ(screen.dmPelsHeight, 600u);
    EXPECT_EQ(screen.dmBitsPerPel, static_cast<uint>(QGuiApplication::primaryScreen()->depth()));
    EXPECT_EQ(screen.HorRes, 0); // no counterpart on this desktop
    EXPECT_EQ(screen.VerRes, 0);

    const TFrmParams &geometry = *snapshot.Form();
    EXPECT_EQ(geometry.ClientWidth, 300);
    EXPECT_EQ(geometry.ClientHeight, 200);
    EXPECT_EQ(geometry.Width, form.frameGeometry().width());
    EXPECT_EQ(geometry.Height, form.frameGeometry().height());
    EXPECT_EQ(geometry.Left, form.frameGeometry().left());
    EXPECT_EQ(geometry.Top, form.frameGeometry().top());

    // Capture fills in the size field; a snapshot taken without capture leaves it at 0.
    EXPECT_EQ(snapshot.Metrics.Int(TNonClientMetrics::cbSize), 340);
    EXPECT_EQ(snapshot.PixelsPerInch, 96);
    EXPECT_EQ(snapshot.iScrollWidth(),
              QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // The fonts are built from the block: what the block says is what the font is.
    const int entry = TNonClientMetrics::lfMessageFont;
    // The block holds the font height as a negative pixel count: a font 13 pixels high is stored
    // as -13. The height is read at the entry's own offset, the weight at lfWeight bytes further
    // on.
    EXPECT_EQ(snapshot.MessageFont().pixelSize(), -snapshot.Metrics.Int(entry));
    EXPECT_EQ(snapshot.MessageFont().family(), QApplication::font("QMessageBox").family());
    EXPECT_EQ(snapshot.MessageFont().weight(),
              snapshot.Metrics.Int(entry + TNonClientMetrics::lfWeight));
}

TEST(SysParams, metricPropertiesReadAndWriteTheirLittleEndianFields) {
    // The offsets are spelled out as numbers rather than taken from the class, so a field that
    // moves in the block fails here.
    const std::pair<const char *, int> fields[]
        = {{"iBorderWidth", 4},      {"iScrollWidth", 8},    {"iScrollHeight", 12},
           {"iCaptionWidth", 16},    {"iCaptionHeight", 20}, {"iSmCaptionWidth", 84},
           {"iSmCaptionHeight", 88}, {"iMenuWidth", 152},    {"iMenuHeight", 156}};
    TSysParams snapshot(nullptr, false);
    // The four bytes differ, so a wrong byte order shows. The first value written is 0x01020305,
    // which must lie in the block as 05 03 02 01.
    int value = 0x01020304;
    for (const auto &[name, offset] : fields) {
        // A new value for each field, so a property that reads another field's bytes cannot pass
        // on an equal number.
        ++value;
        // setProperty returns false for a name that is not a declared property, and would only
        // attach a dynamic one. The assertion keeps that from passing as a write.
        ASSERT_TRUE(snapshot.setProperty(name, value)) << name;
        const QByteArray bytes = snapshot.Metrics.Bytes();
        EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + offset), value) << name;
        EXPECT_EQ(snapshot.property(name).toInt(), value) << name;
    }
    EXPECT_EQ(snapshot.Metrics.Int(TNonClientMetrics::cbSize), 0);
}

TEST(SysParams, fontWritersIgnoreTheFontGivenAndRebuildFromTheBlock) {
    const std::pair<const char *, int> fonts[]
        = {{"CaptionFont", TNonClientMetrics::lfCaptionFont},
           {"SmCaptionFont", TNonClientMetrics::lfSmCaptionFont},
           {"MenuFont", TNonClientMetrics::lfMenuFont},
           {"StatusFont", TNonClientMetrics::lfStatusFont},
           {"MessageFont", TNonClientMetrics::lfMessageFont}};
    TSysParams snapshot(nullptr, false);
    // The two fonts differ in family, size, weight and slant, so the font read back tells which of
    // them was used.
    QFont stored(QStringLiteral("MS Sans Serif"));
    stored.setPixelSize(11);
    stored.setWeight(QFont::Bold);
    stored.setItalic(true);
    QFont given(QStringLiteral("Courier"));
    given.setPixelSize(40);
    for (const auto &[name, entry] : fonts) {
        snapshot.Metrics.SetFont(entry, stored, 96);
        // Taken after SetFont and before the property write, so any byte the writer changes shows
        // up.
        const QByteArray before = snapshot.Metrics.Bytes();
        ASSERT_TRUE(snapshot.setProperty(name, given)) << name;
        EXPECT_EQ(snapshot.Metrics.Bytes(), before) << name;
        const QFont font = snapshot.property(name).value<QFont>();
        EXPECT_EQ(font.family(), QStringLiteral("MS Sans Serif")) << name;
        EXPECT_EQ(font.pixelSize(), 11) << name;
        EXPECT_EQ(font.weight(), QFont::Bold) << name;
        EXPECT_TRUE(font.italic()) << name;
    }
}

TEST(SysParams, writingFormScreenOrASnapshotCopiesIntoTheOwnedObjects) {
    TSysParams snapshot(nullptr, false);
    // These pointers are kept to prove later that the writes fill the same objects and do not
    // replace them.
    TFrmParams *form = snapshot.Form();
    TScrParams *screen = snapshot.Screen1();
    TFrmParams otherForm(nullptr, false);
    otherForm.ClientWidth = 429;
    otherForm.Left = 259;
    TScrParams otherScreen(false);
    otherScreen.Height = 600;
    otherScreen.dmDisplayFrequency = 60;

    // The objects passed in are locals of this test, so the snapshot must copy their values and
    // not keep the pointers.
    snapshot.SetForm(&otherForm);
    snapshot.SetScreen1(&otherScreen);

    EXPECT_EQ(snapshot.Form(), form);
    EXPECT_EQ(snapshot.Screen1(), screen);
    EXPECT_EQ(form->ClientWidth, 429);
    EXPECT_EQ(form->Left, 259);
    EXPECT_EQ(screen->Height, 600);
    EXPECT_EQ(screen->dmDisplayFrequency, 60u);

    // A whole snapshot copies the block and the numbers into the same objects.
    TSysParams source(nullptr, false);
    source.PixelsPerInch = 120;
    source.SetiMenuHeight(19);
    source.Form()->Top = 7;
    snapshot.Assign(source);
    EXPECT_EQ(snapshot.PixelsPerInch, 120);
    EXPECT_EQ(snapshot.Metrics.Bytes(), source.Metrics.Bytes());
    EXPECT_EQ(snapshot.Form(), form);
    EXPECT_EQ(form->Top, 7);
    // The 429 copied in earlier is gone because the source holds 0: Assign overwrites with zeros
    // too and does not merge.
    EXPECT_EQ(form->ClientWidth, 0);
}
