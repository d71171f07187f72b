// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The window's stored description: the values its components were given when the window was
// designed, compiled in as a resource and read back through the components' stored properties.
#include "app/main_form.h"
#include "display/display_change.h"
#include "display/stored_properties.h"

void TMainForm::ReadStoredDescription() {
    // The resource lives in a static library: name it, or the linker leaves it out.
    Q_INIT_RESOURCE(main_form);
    const QString description = ReadDescriptionResource(QStringLiteral(":/app/main_form.desc"));
    ReadStoredProperties(*OrbDisplayChange1, QStringLiteral("OrbDisplayChange1"), description);
}
