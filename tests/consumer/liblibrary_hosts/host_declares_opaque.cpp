// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// A host that never defines LIBLibrary here and declares the pointer opaque
// itself, as Qt asks for a pointer to an incomplete type.

#include <QCoreApplication>
#include <QMetaType>

class LIBLibrary;
Q_DECLARE_OPAQUE_POINTER(const LIBLibrary *)

#include "queued_checks.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The library never dereferences it; any address will do.
    static const int somewhere = 0;
    return cm_consumer::run("host_declares_opaque",
                            reinterpret_cast<const LIBLibrary *>(&somewhere));
}
