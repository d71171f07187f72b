// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "platform/application.h"

#include "platform/dialogs.h"

#include <QAbstractNativeEventFilter>
#include <QSocketNotifier>
#include <QWidget>

#include <xcb/xcb.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <utility>

namespace {
// The signal handler's way into the event loop: it writes the signal's number here, and the
// event loop reads it.
int endPipe[2] = {-1, -1};

// Notices that another program destroyed one of the application's windows: the X server then
// tells the window's owner with DestroyNotify, and the window is gone for good.
class TDestroyedWindows : public QAbstractNativeEventFilter {
public:
    explicit TDestroyedWindows(std::function<void()> destroyed)
        : destroyed_(std::move(destroyed)) {}
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
            return false;
        const xcb_window_t window
            = static_cast<const xcb_destroy_notify_event_t *>(message)->window;
        // A window the program destroys itself belongs to no widget any more by then.
        for (const QWidget *widget : QApplication::topLevelWidgets())
            if (widget->internalWinId() == window)
                QMetaObject::invokeMethod(qApp, destroyed_, Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void()> destroyed_;
};

void NoteEndRequest(int signal) {
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    (void)!::write(endPipe[1], &number, 1);
    errno = saved;
}
} // namespace

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv) {
    // A write past the file-size limit (ulimit -f) would otherwise kill the program with SIGXFSZ
    // in the middle of saving a file. Ignored, the write fails with EFBIG and the save is
    // reported like any other failed save.
    std::signal(SIGXFSZ, SIG_IGN);
}

bool TApplication::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        HandleException(error);
    } catch (...) {
        HandleException(std::runtime_error(QT_TRANSLATE_NOOP("Errors", "Unknown error")));
    }
    return true;
}

void TApplication::HandleException(const std::exception &error) {
    // The fixed messages (marked for translators in the context "Errors") in the player's
    // language; a message made in his language already, or with words of its own, is found in no
    // translation and stays as it is.
    Dialogs().ShowError(QCoreApplication::translate("Errors", error.what()));
}

void TApplication::OnEndRequest(std::function<void(int signal)> handler) {
    endRequest_ = std::move(handler);
    if (endPipe[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, endPipe) != 0)
        return; // the signals keep their usual effect
    auto *notifier = new QSocketNotifier(endPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        unsigned char number = 0;
        while (::read(endPipe[0], &number, 1) == 1) {
            endRequested_ = true;
            if (endRequest_)
                RunHandler([this, number] { endRequest_(number); });
        }
    });
    static TDestroyedWindows destroyedWindows([this] {
        endRequested_ = true;
        if (endRequest_)
            RunHandler([this] { endRequest_(0); });
    });
    installNativeEventFilter(&destroyedWindows);
    struct sigaction action {};
    action.sa_handler = NoteEndRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

namespace {
// The application whose event loop is running, for an end from inside it.
TApplication *looping = nullptr;
} // namespace

void TApplication::EndedInsideTheLoop() {
    TApplication *app = std::exchange(looping, nullptr);
    if (!app || app->endRequested_ || !app->endRequest_)
        return;
    app->endRequested_ = true;
    // No event loop is left to report an error to, nor a display to show it on.
    try {
        app->endRequest_(SIGPIPE);
    } catch (...) {
    }
}

int TApplication::Run() {
    if (endRequested_)
        return 0;
    static const bool hooked = std::atexit(EndedInsideTheLoop) == 0;
    (void)hooked;
    looping = this;
    const int code = exec();
    looping = nullptr;
    return code;
}
