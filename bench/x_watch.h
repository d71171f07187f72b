// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The benchmark's own small X client on its virtual display. It sees windows appear and watches
// every drawing into them (the DAMAGE extension), reads their pixels, and presses the mouse into
// them as a person would (the XTEST extension). Times are taken when this client receives the
// server's report, so they include the trip from the server, never less than the truth.

#include <QImage>
#include <QPoint>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

struct xcb_connection_t;

class XWatch {
public:
    using Clock = std::chrono::steady_clock;

    explicit XWatch(const std::string &display);
    ~XWatch();
    XWatch(const XWatch &) = delete;
    XWatch &operator=(const XWatch &) = delete;

    // Connected, with DAMAGE and XTEST on the server; otherwise Why() says what is missing.
    bool Ready() const { return why_.empty(); }
    const std::string &Why() const { return why_; }

    // The first drawing into a top-level window called `title` that appeared after this watch
    // began: when it was mapped and when it was first drawn. Call Drain() before starting the
    // program, and nothing else that collects drawing until this returns.
    struct FirstPaint {
        uint32_t window = 0;
        Clock::time_point mapped;
        Clock::time_point painted;
    };
    std::optional<FirstPaint> WaitFirstPaint(const std::string &title, Clock::time_point deadline);

    // Handles what the server has sent so far and forgets the drawing it reported.
    void Drain();
    // The drawing into a window from the last collection on, until it stopped for `quiet`: the
    // first and the last report. Nothing when nothing was drawn before `deadline`.
    struct Drawing {
        Clock::time_point first;
        Clock::time_point last;
    };
    std::optional<Drawing> WaitDrawing(uint32_t window, std::chrono::milliseconds quiet,
                                       Clock::time_point deadline);

    QImage Grab(uint32_t window);   // the window's pixels as RGB32; null on failure
    QPoint Origin(uint32_t window); // the window's top-left corner on the screen

    void MovePointer(QPoint onScreen);
    void Press(int button);
    void Release(int button);

private:
    // One event from the server, waiting at most until `deadline`; false when none came.
    bool Handle(Clock::time_point deadline);
    std::string Title(uint32_t window);
    void Flush();

    xcb_connection_t *connection_ = nullptr;
    uint32_t root_ = 0;
    uint8_t damageEvent_ = 0;
    std::string why_;
    std::map<uint32_t, Clock::time_point> mapped_; // window -> when it was mapped
    std::map<uint32_t, Drawing> drawn_;            // window -> drawing not yet collected
};
