#pragma once
// The display-change watcher. (Being built: the full component arrives with its own change.)

#include "platform/rect.h"

#include <QObject>

#include <functional>

class TSysParams;

class TOrbDisplayChange : public QObject {
    Q_OBJECT
public:
    explicit TOrbDisplayChange(QObject *owner);
    void Loaded();

    std::function<void(QObject *Sender, TSysParams *DT, TSysParams *RT, TRect FormRect,
                       bool &CanResize)>
        BeforeDisplayChange;
};
