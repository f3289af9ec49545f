// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// A host that registers the pointer's meta-type itself, before the library
// does (the library registers it when the registry is built).

#include <QCoreApplication>
#include <QMetaType>

class LIBLibrary
{
public:
    int id = 4;
};

#include "queued_checks.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int id = qRegisterMetaType<const LIBLibrary *>("const LIBLibrary*");
    if (id <= 0)
        return 1;
    const LIBLibrary library;
    return cm_consumer::run("host_registers_metatype", &library);
}
