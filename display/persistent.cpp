// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "display/persistent.h"

#include <QMetaProperty>

// Copies by property index, which needs both objects to share one meta-object. Starting past
// QObject's own properties leaves objectName alone, and skipping object pointers keeps each
// object's sub-objects its own.
void TPersistent::AssignProperties(const TPersistent &source) {
    const QMetaObject *meta = metaObject();
    Q_ASSERT(source.metaObject() == meta);
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.metaType().flags().testFlag(QMetaType::PointerToQObject))
            property.write(this, property.read(&source));
    }
}
