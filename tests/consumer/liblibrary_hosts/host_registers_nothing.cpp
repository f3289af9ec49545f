// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// A host with its own complete LIBLibrary class that declares and registers
// nothing about it.

#include <QCoreApplication>

class LIBLibrary
{
public:
    int id = 1;
};

#include "queued_checks.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const LIBLibrary library;
    return cm_consumer::run("host_registers_nothing", &library);
}
