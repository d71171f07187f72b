// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "display/display_change.h"

#include "display/rescale.h"
#include "display/sys_params.h"
#include "platform/application.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QScreen>
#include <QThread>
#include <QWindow>

namespace {

QObject *ResolveOwner(QObject *owner, const QMetaObject &componentClass) {
    // A control stands for the form that holds it.
    auto *control = qobject_cast<QWidget *>(owner);
    if (!control)
        throw TFormNotOwner(std::string("Owner of ") + componentClass.className()
                            + " must be a form");
    return control->window();
}

// How long a notice that arrived during another dialog waits before it is tried again.
constexpr int DeferredNoticeMs = 50;

} // namespace

TFrmComponent::TFrmComponent(QObject *owner, const QMetaObject &componentClass, bool designing)
    : TPersistent(ResolveOwner(owner, componentClass))
    , designing_(designing) {
    if (!designing)
        return;
    int count = 1;
    for (const QObject *sibling : parent()->children())
        if (sibling != this && sibling->metaObject()->inherits(&componentClass))
            ++count;
    if (count > 1)
        throw TDuplicateComponent(std::string("One instance of ") + componentClass.className()
                                  + " should be enough!\rDravik");
}

TOrbDisplayChange::TOrbDisplayChange(QObject *owner, bool designing)
    : TFrmComponent(owner, staticMetaObject, designing)
    , designTime_(new TSysParams(Form(), designing, this))
    , runTime_(new TSysParams(Form(), !designing, this)) {
    // While the form first shows, the application is bringing up its window, which the desktop
    // activates as it appears; until then Qt reports the application inactive.
    ApplicationActive = [this] {
        return firstShowing_ || QGuiApplication::applicationState() == Qt::ApplicationActive;
    };
    deferred_.setSingleShot(true);
    deferred_.setInterval(DeferredNoticeMs);
    connect(&deferred_, &QTimer::timeout, this, &TOrbDisplayChange::NoticeDisplayChange);
}

TOrbDisplayChange::~TOrbDisplayChange() {
    Notification(this, TOperation::opRemove);
}

void TOrbDisplayChange::SetDesignTime(TSysParams *value) {
    if (value)
        designTime_->Assign(*value);
}

void TOrbDisplayChange::SetTraceLogMemo(QPlainTextEdit *memo) {
    disconnect(memoConnection_);
    traceLogMemo_ = memo;
    if (memo)
        memoConnection_ = connect(memo, &QObject::destroyed, this, [this](QObject *gone) {
            Notification(gone, TOperation::opRemove);
        });
}

void TOrbDisplayChange::Loaded() {
    if (Designing())
        return;
    runTime_->Capture();
    waitingForFirstShow_ = true;
    Form()->installEventFilter(this);
}

void TOrbDisplayChange::Notification(QObject *component, TOperation operation) {
    if (operation != TOperation::opRemove)
        return;
    if (component == this && !Designing())
        Unhook();
    if (component && component == static_cast<QObject *>(traceLogMemo_)) {
        disconnect(memoConnection_);
        traceLogMemo_ = nullptr;
    }
}

bool TOrbDisplayChange::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Form()) {
        if (waitingForFirstShow_ && event->type() == QEvent::Show) {
            waitingForFirstShow_ = false;
            FirstShow(Form());
            return false; // the form's own show handling runs after the check
        }
        if (hooked_ && DisplayWndProc(event))
            return true;
    }
    return TFrmComponent::eventFilter(watched, event);
}

void TOrbDisplayChange::FirstShow(QObject *) {
    Hook();
    firstShowing_ = true;
    try {
        CheckDisplay();
    } catch (const std::exception &error) {
        TApplication::HandleException(error);
    } catch (...) {
        TApplication::HandleException(std::runtime_error("Unknown error"));
    }
    firstShowing_ = false;
}

bool TOrbDisplayChange::DisplayWndProc(QEvent *event) {
    if (event->type() != DisplayChangeEvent())
        return false;
    // A handler of the form may be waiting on the stack for a dialog (a name asked after a move
    // or a tick ended the game, a picture failure reported while the board is built). Rebuilding
    // under it would free widgets it still uses and start a game it would then go on with, so
    // the notice comes back once that dialog is closed. During the watcher's own message the
    // check runs at once, nested, as the system's notice would.
    if (ForeignDialogOpen()) {
        deferred_.start();
        return true;
    }
    // An error in the check ends it like an error in any event handler.
    RunHandler([this] { CheckDisplay(); });
    return true;
}

bool TOrbDisplayChange::ForeignDialogOpen() const {
    if (!QApplication::activeModalWidget())
        return false;
    if (ownMessageLoopLevel_ < 0)
        return true;
    return QThread::currentThread()->loopLevel() > ownMessageLoopLevel_ + 1;
}

void TOrbDisplayChange::Hook() {
    hooked_ = true;
    appConnections_.push_back(
        connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this] {
            WatchScreens();
            NoticeDisplayChange();
        }));
    if (QWindow *window = Form()->windowHandle())
        appConnections_.push_back(connect(window, &QWindow::screenChanged, this, [this] {
            WatchScreens();
            NoticeDisplayChange();
        }));
    WatchScreens();
}

void TOrbDisplayChange::Unhook() {
    if (QWidget *form = Form())
        form->removeEventFilter(this);
    hooked_ = false;
    waitingForFirstShow_ = false;
    deferred_.stop();
    for (const QMetaObject::Connection &c : appConnections_)
        disconnect(c);
    for (const QMetaObject::Connection &c : screenConnections_)
        disconnect(c);
    appConnections_.clear();
    screenConnections_.clear();
}

// The screen whose size is measured (the primary one) and the screen the form is on.
void TOrbDisplayChange::WatchScreens() {
    for (const QMetaObject::Connection &c : screenConnections_)
        disconnect(c);
    screenConnections_.clear();
    QScreen *primary = QGuiApplication::primaryScreen();
    QScreen *own = Form()->windowHandle() ? Form()->windowHandle()->screen() : nullptr;
    for (QScreen *screen : {primary, own == primary ? nullptr : own})
        if (screen)
            screenConnections_.push_back(connect(screen, &QScreen::geometryChanged, this,
                                                 &TOrbDisplayChange::NoticeDisplayChange));
}

QEvent::Type TOrbDisplayChange::DisplayChangeEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void TOrbDisplayChange::NoticeDisplayChange() {
    if (QWidget *form = Form())
        QCoreApplication::postEvent(form, new QEvent(DisplayChangeEvent()));
}

void TOrbDisplayChange::ShowDisplayMessage(const QString &text) {
    // Events dispatched by this message's own loop may run a nested check; see DisplayWndProc.
    struct Restore {
        int &level;
        int saved;
        ~Restore() { level = saved; }
    } restore{ownMessageLoopLevel_, ownMessageLoopLevel_};
    ownMessageLoopLevel_ = QThread::currentThread()->loopLevel();
    Dialogs().ShowMessage(text);
}

void TOrbDisplayChange::CheckDisplay() {
    runTime_->Capture();
    const TRect before = BoundsRect(Form());
    const TScrParams &design = *designTime_->Screen1();
    const TScrParams &now = *runTime_->Screen1();
    if (now.Width == design.Width && now.Height == design.Height)
        return;

    //: The screen's size changed and the window is laid out anew: the old size, then the new
    //: one, in pixels; \r breaks the line.
    const QString message
        = QCoreApplication::translate("Display", "DISPLAY CHANGE\r%1 x %2 => %3 x %4")
              .arg(design.Width)
              .arg(design.Height)
              .arg(now.Width)
              .arg(now.Height);
    ShowDisplayMessage(message);
    bool canResize = true;
    if (BeforeDisplayChange)
        BeforeDisplayChange(this, designTime_, runTime_, before, canResize);
    // The size the form is now laid out for: the handler saw RunTime (a nested check may have
    // renewed it meanwhile); a rescale measures the screen again.
    laidOutFor_ = QSize(now.Width, now.Height);
    if (!ApplicationActive())
        ShowDisplayMessage(message);
    if (canResize)
        RescaleForm();
    const TRect after = BoundsRect(Form());
    if (AfterDisplayChange)
        AfterDisplayChange(this, designTime_, runTime_, after, canResize);
    designTime_->Capture();
    // A change that came while the check ran (it waited for a dialog of the handler) must not
    // pass for the state the form was laid out for: measure against that state and look again.
    TScrParams &captured = *designTime_->Screen1();
    if (QSize(captured.Width, captured.Height) != laidOutFor_) {
        captured.Width = laidOutFor_.width();
        captured.Height = laidOutFor_.height();
        NoticeDisplayChange();
    }
}

void TOrbDisplayChange::TraceLine(QWidget *control, const QString &Text) {
    if (!traceLogMemo_)
        return;
    if (!control) {
        traceLogMemo_->appendPlainText(Text);
        return;
    }
    QString line = Text + control->objectName();
    if (!control->isWindow() && control->parentWidget())
        line += QLatin1Char('(') + control->parentWidget()->objectName() + QLatin1Char(')');
    const TRect bounds = BoundsRect(control);
    line += QLatin1Char(' ') + QString::number(bounds.Left) + QLatin1Char(',')
            + QString::number(bounds.Top) + QLatin1Char(',')
            + QString::number(bounds.Right - bounds.Left) + QLatin1Char(',')
            + QString::number(bounds.Bottom - bounds.Top) + QLatin1Char(' ')
            + QString::number(FontSize(control));
    traceLogMemo_->appendPlainText(line);
    if (control->isWindow())
        traceLogMemo_->appendPlainText(
            QStringLiteral("ClientWidth ") + QString::number(control->width())
            + QStringLiteral(", ClientHeight ") + QString::number(control->height()));
}
