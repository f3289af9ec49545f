// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#ifndef QUEUED_CHECKS_H
#define QUEUED_CHECKS_H

// The checks every LIBLibrary host runs, once the host's own declarations
// of the type are in place: signalCategoryColorChanged reaches a queued
// receiver connected with a function pointer and one connected by name
// (which Qt resolves through the meta-type registered by name), and Qt
// warns of nothing (a type it cannot queue is a warning, then a lost call).

#include <COMDrawingResources.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <cstdio>

namespace cm_consumer {

inline int &warnings()
{
    static int count = 0;
    return count;
}

inline void countWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        ++warnings();
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

// Runs the checks with library as the pointer passed on; 0 when all hold.
inline int run(const char *host, const LIBLibrary *library)
{
    qInstallMessageHandler(countWarnings);
    COMDrawingResources *resources = COMDrawingResources::getInstance();

    const LIBLibrary *received = nullptr;
    int value = 0;
    QObject receiver;
    QObject::connect(
        resources, &COMDrawingResources::signalCategoryColorChanged, &receiver,
        [&](const LIBLibrary *sender, const int &one) {
            received = sender;
            value = one;
        },
        Qt::QueuedConnection);

    // By name: the receiver's deleteLater() takes none of the arguments, but
    // Qt queues them all.
    auto *byName = new QObject;
    bool byNameDelivered = false;
    QObject::connect(byName, &QObject::destroyed, [&byNameDelivered] { byNameDelivered = true; });
    QObject::connect(resources, SIGNAL(signalCategoryColorChanged(const LIBLibrary *, int)), byName,
                     SLOT(deleteLater()), Qt::QueuedConnection);

    resources->reportCategoryColorChanged(library);
    const bool queued = received == nullptr && !byNameDelivered;
    // Delivers the queued calls, then the deletion that one of them asks for.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    int failures = 0;
    auto check = [&](bool ok, const char *what) {
        if (!ok) {
            std::fprintf(stderr, "%s: FAILED: %s\n", host, what);
            ++failures;
        }
    };
    check(queued, "the signals were queued, not delivered at once");
    check(received == library && value == 1, "the function-pointer receiver got (library, 1)");
    check(byNameDelivered, "the receiver connected by name got the signal");
    check(warnings() == 0, "Qt warned of nothing");
    if (failures == 0)
        std::printf("%s: all checks passed\n", host);
    return failures == 0 ? 0 : 1;
}

} // namespace cm_consumer

#endif
