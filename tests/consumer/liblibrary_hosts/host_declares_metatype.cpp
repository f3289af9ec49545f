// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// A host that declares the pointer to its own complete class a meta-type.

#include <QCoreApplication>
#include <QMetaType>
#include <QVariant>

class LIBLibrary
{
public:
    int id = 3;
};
Q_DECLARE_METATYPE(const LIBLibrary *)

#include "queued_checks.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const LIBLibrary library;
    // As a host would, to carry the pointer in a QVariant.
    const QVariant carried = QVariant::fromValue(&library);
    if (carried.value<const LIBLibrary *>() != &library)
        return 1;
    return cm_consumer::run("host_declares_metatype", &library);
}
