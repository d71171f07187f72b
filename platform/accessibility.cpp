// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "platform/accessibility.h"

#include "platform/controls.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QTimer>
#include <QWindow>

namespace {
// Announcements that a reader may still have to read when the next one comes: a drop tick and a
// key in the same instant, each with a text of its own.
constexpr size_t NoticeCount = 4;
const char *const OutOfTree = "orbOutOfAccessibleTree";
} // namespace

TAccessibleStatus::TAccessibleStatus(QWidget *window)
    : QObject(window) {
    for (size_t i = 0; i < NoticeCount; ++i)
        notices_.push_back(new TAccessibleNotice(window, this));
}

void TAccessibleStatus::Announce(const QString &text) {
    if (text.isEmpty())
        return;
    notices_[nextNotice_]->Announce(text);
    nextNotice_ = (nextNotice_ + 1) % notices_.size();
}

TAccessibleNotice::TAccessibleNotice(QWidget *window, TAccessibleStatus *status)
    : QWidget(window)
    , status_(status) {
    setProperty(OutOfTree, true);
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

// Hidden, renamed, shown: the reader hears the text as the notice becomes showing. A notice that
// is showing already would send nothing.
void TAccessibleNotice::Announce(const QString &text) {
    hide();
    setAccessibleName(text);
    show();
}

// The text changes at once (a reader that asks reads it); the reader is told once the event that
// changed it is over, not once for every step of it: a drop changes the text with every ball.
void TAccessibleStatus::SetText(const QString &text) {
    if (text == text_)
        return;
    text_ = text;
    if (nameChangeDue_)
        return;
    nameChangeDue_ = true;
    QTimer::singleShot(0, this, [this] {
        nameChangeDue_ = false;
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    });
}

void KeepOutOfAccessibleTree(QWidget *widget) {
    widget->setProperty(OutOfTree, true);
}

namespace {

// A window or panel whose accessible children are only its shown controls, then its status bars.
// Qt lists hidden controls too (as invisible objects), which readers still walk and read.
class TShownChildren : public QAccessibleWidget {
public:
    TShownChildren(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface *child(int index) const override {
        const QObjectList children = Children();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        return child ? static_cast<int>(Children().indexOf(child->object())) : -1;
    }

private:
    QObjectList Children() const {
        QObjectList shown;
        QObjectList statusBars;
        for (QObject *object : widget()->children()) {
            if (object->isWidgetType()) {
                const auto *w = static_cast<QWidget *>(object);
                if (!w->isWindow() && !w->isHidden() && !w->property(OutOfTree).toBool())
                    shown.append(object);
            } else if (qobject_cast<TAccessibleStatus *>(object)) {
                statusBars.append(object);
            }
        }
        return shown + statusBars;
    }
};

class TStatusInterface : public QAccessibleObject {
public:
    explicit TStatusInterface(TAccessibleStatus *status)
        : QAccessibleObject(status) {}

    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(Status()->Window());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? Status()->Text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    // Shown whenever its window is: a reader looks for a status bar that is showing.
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !Status()->Window()->isVisible();
        return state;
    }
    // The window's area: the status speaks for the whole window.
    QRect rect() const override {
        const QWidget *w = Status()->Window();
        return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    }
    QWindow *window() const override { return Status()->Window()->window()->windowHandle(); }

private:
    TAccessibleStatus *Status() const { return static_cast<TAccessibleStatus *>(object()); }
};

// A notice: a notification whose parent is the status bar. The bar does not list it among its
// children, so a reader's status-bar command reads the bar's text alone, not the last notices.
class TNoticeInterface : public QAccessibleWidget {
public:
    explicit TNoticeInterface(TAccessibleNotice *notice)
        : QAccessibleWidget(notice, QAccessible::Notification) {}
    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(
            static_cast<TAccessibleNotice *>(widget())->Status());
    }
};

// Qt asks for each class of an object's ancestry, the object's own first. A window reaches
// "QWidget" only when no class of its own has an interface (dialogs and message boxes have).
QAccessibleInterface *Interfaces(const QString &className, QObject *object) {
    if (className == QLatin1String("TAccessibleStatus"))
        return new TStatusInterface(static_cast<TAccessibleStatus *>(object));
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("TAccessibleNotice"))
        return new TNoticeInterface(static_cast<TAccessibleNotice *>(widget));
    // Read by its name alone: a reader says no role for a filler (Qt's client area), and the
    // button has no checked state to say.
    if (className == QLatin1String("TNameOnlyButton"))
        return new QAccessibleWidget(widget, QAccessible::Client);
    // A bar too, by its name, which says what it measures with its value: a reader speaks a
    // bar's changes of value by themselves, without its name, and no change of a filler's name.
    if (className == QLatin1String("TProgressBar"))
        return new QAccessibleWidget(widget, QAccessible::Client);
    if (className == QLatin1String("TPanel"))
        return new TShownChildren(widget, QAccessible::Grouping);
    if (className == QLatin1String("QWidget") && widget->isWindow())
        return new TShownChildren(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(Interfaces);
        return true;
    }();
    (void)installed;
}
