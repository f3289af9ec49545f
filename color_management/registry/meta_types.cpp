// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#include "COMDrawingResources.h"

#include "registry/registry_p.h"

#include <QMetaType>

// Declared here and not in the public header: a host that declares the
// pointer opaque itself, or as the meta-type of its own complete class,
// would otherwise meet a second specialisation of the same Qt template.
// The library never sees the class, so the pointer is opaque to it; its
// template instances stay inside the library (hidden visibility).
Q_DECLARE_OPAQUE_POINTER(const LIBLibrary *)

void cm_registry::registerMetaTypes()
{
    // By the names moc gives the parameters: Qt 6 queues an argument whose
    // type moc could not complete only when that name is registered, and
    // Qt 5 finds any queued argument's type by name.
    qRegisterMetaType<const LIBLibrary *>("const LIBLibrary*");
    qRegisterMetaType<RESOURCES_READ_STATUS>("RESOURCES_READ_STATUS");
}
