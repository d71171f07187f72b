// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "display/sys_params.h"

#include "display/stored_properties.h"

#include <QApplication>
#include <QFontDatabase>
#include <QScreen>
#include <QStyle>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

// The font entries in the order of the five font properties.
constexpr std::array<int, 5> FontEntries
    = {TNonClientMetrics::lfCaptionFont, TNonClientMetrics::lfSmCaptionFont,
       TNonClientMetrics::lfMenuFont, TNonClientMetrics::lfStatusFont,
       TNonClientMetrics::lfMessageFont};

// The high nibble of lfPitchAndFamily names the kind of face wanted when the face itself is
// missing, as "MS Sans Serif" is here.
QFont::StyleHint FamilyHint(uint8_t pitchAndFamily) {
    // The low nibble is masked off before the choice: 0x31 becomes 0x30 and gives Monospace, while
    // 0x22 becomes 0x20 and falls to SansSerif.
    switch (pitchAndFamily & 0xf0) {
    case 0x10:
        return QFont::Serif;
    case 0x30:
        return QFont::Monospace;
    case 0x40:
        return QFont::Cursive;
    case 0x50:
        return QFont::Decorative;
    default:
        return QFont::SansSerif;
    }
}

int ScreenPixelsPerInch() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 0;
}

} // namespace

int32_t TNonClientMetrics::Int(int offset) const {
    // All four bytes must lie inside the block: 336 is the last offset accepted, 337 throws.
    if (offset < 0 || offset + 4 > Size)
        throw std::out_of_range("metrics offset");
    return qFromLittleEndian<qint32>(bytes_.data() + offset);
}

void TNonClientMetrics::SetInt(int offset, int32_t value) {
    if (offset < 0 || offset + 4 > Size)
        throw std::out_of_range("metrics offset");
    qToLittleEndian<qint32>(value, bytes_.data() + offset);
}

QFont TNonClientMetrics::Font(int entry) const {
    QFont font;
    const auto *face = reinterpret_cast<const char *>(bytes_.data() + entry + lfFaceName);
    // The length is capped at 32, so a name that fills the field without an ending zero is not
    // read past its end.
    const QString family = QString::fromLatin1(face, qstrnlen(face, FaceNameSize));
    if (!family.isEmpty())
        font.setFamily(family);
    font.setStyleHint(FamilyHint(Byte(entry + lfPitchAndFamily)));
    // A negative height is the character height, a positive one the cell height; the two differ
    // by the internal leading only, which a pixel size cannot express.
    const int32_t height = Int(entry + lfHeight);
    // Zero leaves the default font's size in place; -13 and 13 both give 13 pixels.
    if (height != 0)
        font.setPixelSize(height < 0 ? -height : height);
    const int32_t weight = Int(entry + lfWeight);
    // Qt accepts weights from 1 to 1000; zero or less never gets here and keeps the default
    // weight.
    if (weight > 0)
        font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
    font.setItalic(Byte(entry + lfItalic) != 0);
    font.setUnderline(Byte(entry + lfUnderline) != 0);
    font.setStrikeOut(Byte(entry + lfStrikeOut) != 0);
    return font;
}

void TNonClientMetrics::SetFont(int entry, const QFont &font, int pixelsPerInch) {
    // Clears what a longer old face name would leave behind. The fields not set below become 0 as
    // well, so Font later gives such an entry the SansSerif hint.
    std::fill_n(bytes_.begin() + entry, LogFontSize, uint8_t{0});
    // A font sized in points reports a pixel size of -1 and is converted at 72 points to the inch:
    // 9 points at 96 per inch give 12 pixels. An unknown resolution counts as 96.
    const int pixels
        = font.pixelSize() > 0
              ? font.pixelSize()
              : qRound(font.pointSizeF() * (pixelsPerInch > 0 ? pixelsPerInch : 96) / 72.0);
    SetInt(entry + lfHeight, -pixels);
    SetInt(entry + lfWeight, font.weight());
    SetByte(entry + lfItalic, font.italic() ? 1 : 0);
    SetByte(entry + lfUnderline, font.underline() ? 1 : 0);
    SetByte(entry + lfStrikeOut, font.strikeOut() ? 1 : 0);
    // The face name is 8-bit text ended by a zero within its 32 bytes.
    const QByteArray face = font.family().toLatin1().left(FaceNameSize - 1);
    // The name is at most 31 bytes and its ending zero comes from the fill above.
    std::memcpy(bytes_.data() + entry + lfFaceName, face.constData(),
                static_cast<size_t>(face.size()));
}

QByteArray TNonClientMetrics::Bytes() const {
    return QByteArray(reinterpret_cast<const char *>(bytes_.data()), Size);
}

bool TNonClientMetrics::SetBytes(const QByteArray &bytes) {
    if (bytes.size() != Size)
        return false;
    std::memcpy(bytes_.data(), bytes.constData(), Size);
    return true;
}

TScrParams::TScrParams(bool capture, QObject *parent)
    : TPersistent(parent) {
    if (capture)
        Capture();
}

void TScrParams::Capture() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) {
        // Like the system metrics, the reads report no failure: an absent screen reads as 0.
        Width = Height = MMWidth = MMHeight = PixelsPerInch = HorRes = VerRes = 0;
        // The dm values are not touched here and keep what they held before.
        return;
    }
    const QRect geometry = screen->geometry();
    Width = geometry.width();
    Height = geometry.height();
    PixelsPerInch = qRound(screen->logicalDotsPerInchY());
    MMWidth = qRound(screen->physicalSize().width());
    MMHeight = qRound(screen->physicalSize().height());
    HorRes = 0;
    VerRes = 0;
    // The geometry is in device-independent pixels: a width of 1280 at a ratio of 1.5 gives 1920
    // device pixels. The lower bound of 0 keeps a negative number from wrapping to a huge unsigned
    // one.
    const qreal ratio = screen->devicePixelRatio();
    dmBitsPerPel = static_cast<uint>(std::max(screen->depth(), 0));
    dmPelsWidth = static_cast<uint>(std::max(qRound(geometry.width() * ratio), 0));
    dmPelsHeight = static_cast<uint>(std::max(qRound(geometry.height() * ratio), 0));
    dmDisplayFlags = 0;
    dmDisplayFrequency = static_cast<uint>(std::max(qRound(screen->refreshRate()), 0));
}

TFrmParams::TFrmParams(QWidget *form, bool capture, QObject *parent)
    : TPersistent(parent)
    , form_(form) {
    if (capture)
        Capture();
}

void TFrmParams::Capture() {
    // The QPointer turns null when the widget is destroyed, so this covers a form deleted later as
    // well as one never given.
    if (!form_)
        return;
    const QRect frame = form_->frameGeometry();
    ClientHeight = form_->height();
    ClientWidth = form_->width();
    Height = frame.height();
    Width = frame.width();
    Top = frame.top();
    Left = frame.left();
}

TSysParams::TSysParams(QWidget *form, bool capture, QObject *parent)
    : TPersistent(parent)
    , form_(new TFrmParams(form, capture, this)) {
    // screen1_ is not set yet at this point, so CaptureMetrics must not use it; it asks the
    // primary screen for the resolution itself.
    if (capture)
        CaptureMetrics();
    screen1_ = new TScrParams(capture, this);
}

void TSysParams::Capture() {
    form_->Capture();
    screen1_->Capture();
    CaptureMetrics();
}

void TSysParams::CaptureMetrics() {
    // Set before the early return below. DefineProperties takes a nonzero cbSize as the sign that
    // there is a block to store, so the block is stored even when the rest could not be read.
    Metrics.SetInt(TNonClientMetrics::cbSize, TNonClientMetrics::Size);
    // Without a widget application there is no style to ask: the read fails.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    // Read once, so that the five entries and PixelsPerInch rest on the same resolution.
    const int ppi = ScreenPixelsPerInch();
    const int scrollBar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    SetiBorderWidth(0);
    SetiScrollWidth(scrollBar);
    SetiScrollHeight(scrollBar);
    SetiCaptionWidth(0);
    SetiCaptionHeight(0);
    SetiSmCaptionWidth(0);
    SetiSmCaptionHeight(0);
    SetiMenuWidth(0);
    SetiMenuHeight(0);
    Metrics.SetFont(TNonClientMetrics::lfCaptionFont,
                    QFontDatabase::systemFont(QFontDatabase::TitleFont), ppi);
    Metrics.SetFont(TNonClientMetrics::lfSmCaptionFont,
                    QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont), ppi);
    Metrics.SetFont(TNonClientMetrics::lfMenuFont, QApplication::font("QMenu"), ppi);
    Metrics.SetFont(TNonClientMetrics::lfStatusFont, QApplication::font("QStatusBar"), ppi);
    Metrics.SetFont(TNonClientMetrics::lfMessageFont, QApplication::font("QMessageBox"), ppi);
    // fonts_ does not follow Metrics by itself; it is rebuilt once the entries are written, and so
    // holds just what an entry can express.
    for (int i = 0; i < 5; ++i)
        RebuildFont(i);
    PixelsPerInch = ppi;
}

// The fonts are copied, not rebuilt, because the source's may differ from its metrics block after
// a stored block was read. The form snapshot takes over values only and goes on describing its own
// widget.
void TSysParams::Assign(const TSysParams &source) {
    Metrics = source.Metrics;
    PixelsPerInch = source.PixelsPerInch;
    fonts_ = source.fonts_;
    form_->Assign(*source.form_);
    screen1_->Assign(*source.screen1_);
}

void TSysParams::DefineProperties(TFiler &filer) {
    // Reading the block builds no font and leaves PixelsPerInch alone.
    filer.DefineBinaryProperty(
        QStringLiteral("Data"),
        [this](const QByteArray &bytes) {
            // A block of another length is refused before anything is copied, so the old metrics
            // survive the error.
            if (!Metrics.SetBytes(bytes))
                throw EReadError("The stored metrics block is not 340 bytes long");
        },
        [this] { return Metrics.Bytes(); }, Metrics.Int(TNonClientMetrics::cbSize) != 0);
}

// Copies the values and does not keep the pointer: the caller's object stays the caller's, and
// pointers obtained from Form() remain valid. Null is ignored.
void TSysParams::SetForm(TFrmParams *value) {
    if (value)
        form_->Assign(*value);
}

void TSysParams::SetScreen1(TScrParams *value) {
    if (value)
        screen1_->Assign(*value);
}

// The index, 0 to 4, picks the same position in both arrays: 3 rebuilds the status font from the
// entry at offset 220. Another index makes at() throw.
void TSysParams::RebuildFont(int index) {
    fonts_.at(static_cast<size_t>(index))
        = Metrics.Font(FontEntries.at(static_cast<size_t>(index)));
}
