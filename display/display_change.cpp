#include "display/display_change.h"

TOrbDisplayChange::TOrbDisplayChange(QObject *owner)
    : QObject(owner) {}

void TOrbDisplayChange::Loaded() {}
