// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "bench/x_watch.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Watches the top-level windows of an X display over one xcb connection, timing when each is
// mapped and drawn into, and can also grab their pixels and fake pointer input. The constructor
// asks for window and damage reports; after that events are read only inside Handle, which files
// them by window in mapped_ and drawn_. WaitFirstPaint, Drain and WaitDrawing run Handle until
// their condition or deadline is met, so nothing is recorded between calls. Replies come from
// malloc, so Own wraps them to be freed on every path, a null reply included.
template<class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template<class T> Reply<T> Own(T *reply) {
    return Reply<T>(reply, &std::free);
}

} // namespace

// An early return leaves the reason in why_ and the connection still held, for the destructor to
// close.
XWatch::XWatch(const std::string &display) {
    int screenNumber = 0;
    connection_ = xcb_connect(display.c_str(), &screenNumber);
    if (xcb_connection_has_error(connection_)) {
        why_ = "cannot connect to the display " + display;
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    root_ = screens.data->root;

    // xcb caches this extension data and keeps ownership of it, so it must not go through Own.
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(connection_, &xcb_test_id);
    if (!damage || !damage->present) {
        why_ = "the display has no DAMAGE extension";
        return;
    }
    if (!xtest || !xtest->present) {
        why_ = "the display has no XTEST extension";
        return;
    }
    // The server assigns extension event numbers at run time, so Handle compares with this sum
    // rather than a constant.
    damageEvent_ = static_cast<uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
    // The extension refuses requests until the client has said which version it speaks.
    Own(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1),
                                       nullptr));
    Own(xcb_test_get_version_reply(connection_, xcb_test_get_version(connection_, 2, 2), nullptr));

    // Windows made on the screen from now on are reported; each gets a damage record at once,
    // long before its program can draw into it (that waits for the window to be mapped).
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    // The reply is of no interest: waiting for it proves the server has processed the event mask,
    // so a program started after this cannot create its window unnoticed.
    Own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

// xcb_connect returns an object even when it fails, and that too has to be disconnected.
XWatch::~XWatch() {
    if (connection_)
        xcb_disconnect(connection_);
}

// Files at most one event; false means none came in time or the connection broke. The queue is
// looked at before the deadline, so a deadline already past still takes a waiting event.
bool XWatch::Handle(Clock::time_point deadline) {
    xcb_generic_event_t *event = xcb_poll_for_event(connection_);
    while (!event) {
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(connection_))
            return false;
        pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
        // The cast above cut off the fraction, so one millisecond more keeps poll from waking
        // early: 5.7 ms left waits 6, not 5.
        if (poll(&fd, 1, static_cast<int>(left.count()) + 1) <= 0)
            return false;
        event = xcb_poll_for_event(connection_);
    }
    const Clock::time_point now = Clock::now();
    // The top bit only marks events sent by another client.
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
        const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
        // Raw rectangles report each drawing without the damage having to be subtracted first.
        if (created->parent == root_)
            xcb_damage_create(connection_, xcb_generate_id(connection_), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        // Poll only waits for input, so an unsent damage request would sit in the buffer
        // meanwhile.
        xcb_flush(connection_);
    } else if (type == XCB_DESTROY_NOTIFY) {
        // The server hands a gone window's number to the next program that asks.
        const auto *destroyed = reinterpret_cast<xcb_destroy_notify_event_t *>(event);
        // The inserts below keep an existing entry, so a leftover one would give a new window the
        // old one's times.
        mapped_.erase(destroyed->window);
        drawn_.erase(destroyed->window);
    } else if (type == XCB_MAP_NOTIFY) {
        const auto *mapped = reinterpret_cast<xcb_map_notify_event_t *>(event);
        mapped_.emplace(mapped->window, now);
    } else if (type == damageEvent_) {
        const auto *damage = reinterpret_cast<xcb_damage_notify_event_t *>(event);
        const auto [drawing, added] = drawn_.try_emplace(damage->drawable, Drawing{now, now});
        if (!added)
            drawing->second.last = now;
    }
    std::free(event);
    return true;
}

// The length is in four-byte units, so up to 1024 bytes are read. Empty when the request fails.
std::string XWatch::Title(uint32_t window) {
    const Reply<xcb_get_property_reply_t> reply = Own(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 256), nullptr));
    if (!reply)
        return {};
    return std::string(static_cast<const char *>(xcb_get_property_value(reply.get())),
                       static_cast<size_t>(xcb_get_property_value_length(reply.get())));
}

std::optional<XWatch::FirstPaint> XWatch::WaitFirstPaint(const std::string &title,
                                                         Clock::time_point deadline) {
    while (Handle(deadline)) {
        // Nothing collects drawing while a program starts: the first report is its first paint.
        for (const auto &[window, drawing] : drawn_) {
            const auto map = mapped_.find(window);
            if (map != mapped_.end() && Title(window) == title)
                return FirstPaint{window, map->second, drawing.first};
        }
    }
    return std::nullopt;
}

// The round trip brings in every event sent before the reply, and a deadline of now empties the
// queue without waiting. Map times are kept.
void XWatch::Drain() {
    Own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    while (Handle(Clock::now())) {
    }
    drawn_.clear();
}

// Returns the first and last report of a burst once the window has been quiet long enough. With
// quiet 50 ms, reports at 10 and 30 ms end the wait at 80; one at 70 moves it to 120.
std::optional<XWatch::Drawing> XWatch::WaitDrawing(uint32_t window, std::chrono::milliseconds quiet,
                                                   Clock::time_point deadline) {
    for (;;) {
        const auto drawn = drawn_.find(window);
        const Clock::time_point until
            = drawn == drawn_.end() ? deadline : std::min(deadline, drawn->second.last + quiet);
        // Handle may give up just before the time is reached, so the clock decides.
        if (!Handle(until) && Clock::now() >= until)
            break;
    }
    const auto drawn = drawn_.find(window);
    if (drawn == drawn_.end())
        return std::nullopt;
    const Drawing drawing = drawn->second;
    // The next call then starts a new burst.
    drawn_.erase(drawn);
    return drawing;
}

QImage XWatch::Grab(uint32_t window) {
    const Reply<xcb_get_geometry_reply_t> geometry
        = Own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    if (!geometry || geometry->depth != 24)
        return {};
    const Reply<xcb_get_image_reply_t> image
        = Own(xcb_get_image_reply(connection_,
                                  xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0,
                                                0, geometry->width, geometry->height, ~0u),
                                  nullptr));
    if (!image)
        return {};
    const int width = geometry->width;
    const int height = geometry->height;
    // The copy below reads width * height * 4 bytes, so a shorter reply gives a null picture.
    if (xcb_get_image_data_length(image.get()) < width * height * 4)
        return {};
    // 24-bit pixels come four bytes each, blue first: the layout of RGB32 on this machine.
    QImage picture(width, height, QImage::Format_RGB32);
    const uint8_t *data = xcb_get_image_data(image.get());
    for (int y = 0; y < height; ++y)
        std::memcpy(picture.scanLine(y), data + static_cast<ptrdiff_t>(y) * width * 4,
                    static_cast<size_t>(width) * 4);
    return picture;
}

// A failed request gives (0, 0), the same as a window in the screen's top left corner.
QPoint XWatch::Origin(uint32_t window) {
    const Reply<xcb_translate_coordinates_reply_t> reply = Own(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
    return reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint();
}

void XWatch::MovePointer(QPoint onScreen) {
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_,
                        static_cast<int16_t>(onScreen.x()), static_cast<int16_t>(onScreen.y()), 0);
    Flush();
}

// Acts wherever the pointer is, so MovePointer comes first; the button stays down until Release.
void XWatch::Press(int button) {
    xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, static_cast<uint8_t>(button),
                        XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    Flush();
}

void XWatch::Release(int button) {
    xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, static_cast<uint8_t>(button),
                        XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    Flush();
}

void XWatch::Flush() {
    xcb_flush(connection_);
}
