// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "platform/accessibility.h"

#include "platform/controls.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QWindow>

TAccessibleStatus::TAccessibleStatus(QWidget *window)
    : QObject(window) {}

void TAccessibleStatus::SetText(const QString &text) {
    if (text == text_)
        return;
    text_ = text;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

namespace {
const char *const OutOfTree = "orbOutOfAccessibleTree";
} // namespace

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

// Qt asks for each class of an object's ancestry, the object's own first. A window reaches
// "QWidget" only when no class of its own has an interface (dialogs and message boxes have).
QAccessibleInterface *Interfaces(const QString &className, QObject *object) {
    if (className == QLatin1String("TAccessibleStatus"))
        return new TStatusInterface(static_cast<TAccessibleStatus *>(object));
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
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
