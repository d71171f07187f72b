// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Snapshots of the display and of one form: TScrParams (the screen), TFrmParams (a form's
// geometry) and TSysParams (the window metrics and the five system fonts, with one of each of
// the other two). The watcher keeps two snapshots and compares their screen sizes; everything
// else is carried for its event handlers and for the stored description.
//
// On this desktop there is no system-wide table of window metrics: the scroll-bar sizes come
// from the widget style; the border, caption and menu metrics belong to the window manager,
// which does not report them, and stay 0. The five fonts are the desktop's fonts for titles,
// small print, menus, status bars and messages.

#include "display/persistent.h"

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>

// The block of non-client metrics, 340 bytes, little-endian. It is also exactly the content of
// the stored "Data" block; the bytes after each font's face name are kept as they are.
class TNonClientMetrics {
public:
    static constexpr int Size = 340;
    // Offsets of the fields.
    static constexpr int cbSize = 0;
    static constexpr int iBorderWidth = 4;
    static constexpr int iScrollWidth = 8;
    static constexpr int iScrollHeight = 12;
    static constexpr int iCaptionWidth = 16;
    static constexpr int iCaptionHeight = 20;
    static constexpr int lfCaptionFont = 24;
    static constexpr int iSmCaptionWidth = 84;
    static constexpr int iSmCaptionHeight = 88;
    static constexpr int lfSmCaptionFont = 92;
    static constexpr int iMenuWidth = 152;
    static constexpr int iMenuHeight = 156;
    static constexpr int lfMenuFont = 160;
    static constexpr int lfStatusFont = 220;
    static constexpr int lfMessageFont = 280;
    // Offsets inside one 60-byte font entry.
    static constexpr int lfHeight = 0;
    static constexpr int lfWidth = 4;
    static constexpr int lfEscapement = 8;
    static constexpr int lfOrientation = 12;
    static constexpr int lfWeight = 16;
    static constexpr int lfItalic = 20;
    static constexpr int lfUnderline = 21;
    static constexpr int lfStrikeOut = 22;
    static constexpr int lfCharSet = 23;
    static constexpr int lfPitchAndFamily = 27;
    static constexpr int lfFaceName = 28;
    static constexpr int FaceNameSize = 32;
    static constexpr int LogFontSize = 60;

    int32_t Int(int offset) const;
    void SetInt(int offset, int32_t value);
    uint8_t Byte(int offset) const { return bytes_.at(static_cast<size_t>(offset)); }
    void SetByte(int offset, uint8_t value) { bytes_.at(static_cast<size_t>(offset)) = value; }

    // The font entry at `entry` as a font of this desktop, and a desktop font written into it.
    QFont Font(int entry) const;
    void SetFont(int entry, const QFont &font, int pixelsPerInch);

    QByteArray Bytes() const;
    // Takes exactly Size bytes; anything else is refused (false) and nothing changes.
    bool SetBytes(const QByteArray &bytes);

private:
    std::array<uint8_t, Size> bytes_{};
};

class TScrParams : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(int Width MEMBER Width STORED true)
    Q_PROPERTY(int Height MEMBER Height STORED true)
    Q_PROPERTY(int MMWidth MEMBER MMWidth STORED true)
    Q_PROPERTY(int MMHeight MEMBER MMHeight STORED true)
    Q_PROPERTY(int PixelsPerInch MEMBER PixelsPerInch STORED true)
    Q_PROPERTY(int HorRes MEMBER HorRes STORED true)
    Q_PROPERTY(int VerRes MEMBER VerRes STORED true)
    Q_PROPERTY(uint dmBitsPerPel MEMBER dmBitsPerPel STORED true)
    Q_PROPERTY(uint dmPelsWidth MEMBER dmPelsWidth STORED true)
    Q_PROPERTY(uint dmPelsHeight MEMBER dmPelsHeight STORED true)
    Q_PROPERTY(uint dmDisplayFlags MEMBER dmDisplayFlags STORED true)
    Q_PROPERTY(uint dmDisplayFrequency MEMBER dmDisplayFrequency STORED true)
public:
    explicit TScrParams(bool capture, QObject *parent = nullptr);
    // Reads the primary screen, the one whose size the desktop reports as the screen size.
    // Width and Height are device-independent pixels, the dm sizes device pixels. There is no
    // counterpart of the aspect values (HorRes, VerRes) or of the display flags: they are 0.
    void Capture();
    void Assign(const TScrParams &source) { AssignProperties(source); }

    int Width = 0;
    int Height = 0;
    int MMWidth = 0;
    int MMHeight = 0;
    int PixelsPerInch = 0;
    int HorRes = 0;
    int VerRes = 0;
    uint dmBitsPerPel = 0;
    uint dmPelsWidth = 0;
    uint dmPelsHeight = 0;
    uint dmDisplayFlags = 0;
    uint dmDisplayFrequency = 0;
};

class TFrmParams : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(int ClientWidth MEMBER ClientWidth STORED true)
    Q_PROPERTY(int ClientHeight MEMBER ClientHeight STORED true)
    Q_PROPERTY(int Width MEMBER Width STORED true)
    Q_PROPERTY(int Height MEMBER Height STORED true)
    Q_PROPERTY(int Top MEMBER Top STORED true)
    Q_PROPERTY(int Left MEMBER Left STORED true)
public:
    // `form` is described, not owned; a snapshot of a form that is gone keeps its last values.
    TFrmParams(QWidget *form, bool capture, QObject *parent = nullptr);
    // Client size, outer size (with the frame) and the outer top-left corner.
    void Capture();
    void Assign(const TFrmParams &source) { AssignProperties(source); }

    int ClientWidth = 0;
    int ClientHeight = 0;
    int Width = 0;
    int Height = 0;
    int Top = 0;
    int Left = 0;

private:
    QPointer<QWidget> form_;
};

class TSysParams : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(int PixelsPerInch MEMBER PixelsPerInch STORED true)
    Q_PROPERTY(QFont CaptionFont READ CaptionFont WRITE SetCaptionFont STORED false)
    Q_PROPERTY(QFont SmCaptionFont READ SmCaptionFont WRITE SetSmCaptionFont STORED false)
    Q_PROPERTY(QFont MenuFont READ MenuFont WRITE SetMenuFont STORED false)
    Q_PROPERTY(QFont StatusFont READ StatusFont WRITE SetStatusFont STORED false)
    Q_PROPERTY(QFont MessageFont READ MessageFont WRITE SetMessageFont STORED false)
    Q_PROPERTY(int iBorderWidth READ iBorderWidth WRITE SetiBorderWidth STORED false)
    Q_PROPERTY(int iScrollWidth READ iScrollWidth WRITE SetiScrollWidth STORED false)
    Q_PROPERTY(int iScrollHeight READ iScrollHeight WRITE SetiScrollHeight STORED false)
    Q_PROPERTY(int iCaptionWidth READ iCaptionWidth WRITE SetiCaptionWidth STORED false)
    Q_PROPERTY(int iCaptionHeight READ iCaptionHeight WRITE SetiCaptionHeight STORED false)
    Q_PROPERTY(int iSmCaptionWidth READ iSmCaptionWidth WRITE SetiSmCaptionWidth STORED false)
    Q_PROPERTY(int iSmCaptionHeight READ iSmCaptionHeight WRITE SetiSmCaptionHeight STORED false)
    Q_PROPERTY(int iMenuWidth READ iMenuWidth WRITE SetiMenuWidth STORED false)
    Q_PROPERTY(int iMenuHeight READ iMenuHeight WRITE SetiMenuHeight STORED false)
    Q_PROPERTY(TFrmParams *Form READ Form WRITE SetForm STORED true)
    Q_PROPERTY(TScrParams *Screen1 READ Screen1 WRITE SetScreen1 STORED true)
public:
    // Without `capture` every number is 0, the metrics block is all zeros (and so not stored)
    // and the fonts are the application's default font.
    TSysParams(QWidget *form, bool capture, QObject *parent = nullptr);

    // Form, screen, then metrics and fonts.
    void Capture();
    // The metrics block, the five fonts built from it, and PixelsPerInch. When the desktop's
    // metrics cannot be read, only cbSize is set and the fonts and PixelsPerInch stay.
    void CaptureMetrics();
    // Copies every value of `source`; the owned Form and Screen1 stay the same objects.
    void Assign(const TSysParams &source);

    void DefineProperties(TFiler &filer) override;

    TNonClientMetrics Metrics;
    int PixelsPerInch = 0;

    QFont CaptionFont() const { return fonts_[0]; }
    QFont SmCaptionFont() const { return fonts_[1]; }
    QFont MenuFont() const { return fonts_[2]; }
    QFont StatusFont() const { return fonts_[3]; }
    QFont MessageFont() const { return fonts_[4]; }
    // A font written here is ignored: the font is rebuilt from its entry in Metrics.
    void SetCaptionFont(const QFont &) { RebuildFont(0); }
    void SetSmCaptionFont(const QFont &) { RebuildFont(1); }
    void SetMenuFont(const QFont &) { RebuildFont(2); }
    void SetStatusFont(const QFont &) { RebuildFont(3); }
    void SetMessageFont(const QFont &) { RebuildFont(4); }

    int iBorderWidth() const { return Metrics.Int(TNonClientMetrics::iBorderWidth); }
    int iScrollWidth() const { return Metrics.Int(TNonClientMetrics::iScrollWidth); }
    int iScrollHeight() const { return Metrics.Int(TNonClientMetrics::iScrollHeight); }
    int iCaptionWidth() const { return Metrics.Int(TNonClientMetrics::iCaptionWidth); }
    int iCaptionHeight() const { return Metrics.Int(TNonClientMetrics::iCaptionHeight); }
    int iSmCaptionWidth() const { return Metrics.Int(TNonClientMetrics::iSmCaptionWidth); }
    int iSmCaptionHeight() const { return Metrics.Int(TNonClientMetrics::iSmCaptionHeight); }
    int iMenuWidth() const { return Metrics.Int(TNonClientMetrics::iMenuWidth); }
    int iMenuHeight() const { return Metrics.Int(TNonClientMetrics::iMenuHeight); }
    void SetiBorderWidth(int v) { Metrics.SetInt(TNonClientMetrics::iBorderWidth, v); }
    void SetiScrollWidth(int v) { Metrics.SetInt(TNonClientMetrics::iScrollWidth, v); }
    void SetiScrollHeight(int v) { Metrics.SetInt(TNonClientMetrics::iScrollHeight, v); }
    void SetiCaptionWidth(int v) { Metrics.SetInt(TNonClientMetrics::iCaptionWidth, v); }
    void SetiCaptionHeight(int v) { Metrics.SetInt(TNonClientMetrics::iCaptionHeight, v); }
    void SetiSmCaptionWidth(int v) { Metrics.SetInt(TNonClientMetrics::iSmCaptionWidth, v); }
    void SetiSmCaptionHeight(int v) { Metrics.SetInt(TNonClientMetrics::iSmCaptionHeight, v); }
    void SetiMenuWidth(int v) { Metrics.SetInt(TNonClientMetrics::iMenuWidth, v); }
    void SetiMenuHeight(int v) { Metrics.SetInt(TNonClientMetrics::iMenuHeight, v); }

    TFrmParams *Form() const { return form_; }
    TScrParams *Screen1() const { return screen1_; }
    void SetForm(TFrmParams *value);
    void SetScreen1(TScrParams *value);

private:
    void RebuildFont(int index);

    std::array<QFont, 5> fonts_;
    TFrmParams *form_;    // owned (child)
    TScrParams *screen1_; // owned (child)
};
