// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// A minimal host for the registry cases that need a process of their own:
// the resources path and the first getInstance() are fixed once per process.
//
//   registry_probe resources-path
//       Prints the resources path that the registry built.
//   registry_probe first-call-race THREADS
//       Releases THREADS threads at once into the first getInstance() and
//       prints what they saw, one "name value" pair per line.
//
// The probe defines GetHOMEDir() itself and exports it, so the library's
// call binds here rather than to zeb_info (as a host's own definition
// would). That counts constructions, since the constructor asks once, and
// with PROBE_HOME_DIR set it answers that raw text instead of asking
// zeb_info, which reaches the library's path handling unfiltered.

#include "COMDrawingResources.h"
#include "registry_internals.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QTextStream>

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

std::atomic<int> homeDirCalls {0};
std::atomic<bool> racing {false};

QString realHomeDir()
{
    using HomeDirFunction = QString (*)();
    static const auto next = reinterpret_cast<HomeDirFunction>(dlsym(RTLD_NEXT, "_Z10GetHOMEDirv"));
    if (!next) {
        std::fprintf(stderr, "registry_probe: zeb_info's GetHOMEDir not found\n");
        std::exit(3);
    }
    return next();
}

int printResourcesPath()
{
    QTextStream(stdout) << cm_test::resourcesPath(*COMDrawingResources::getInstance()) << '\n';
    return 0;
}

int firstCallRace(int threadCount)
{
    if (cm_test::instanceMember()) {
        std::fprintf(stderr, "registry_probe: an instance exists before the race\n");
        return 3;
    }
    std::atomic<int> ready {0};
    std::atomic<bool> go {false};
    std::vector<COMDrawingResources *> seen(std::size_t(threadCount), nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([&, i] {
            ++ready;
            while (!go.load())
                std::this_thread::yield();
            seen[std::size_t(i)] = COMDrawingResources::getInstance();
        });
    }
    while (ready.load() < threadCount)
        std::this_thread::yield();
    racing = true;
    go = true;
    for (std::thread &thread : threads)
        thread.join();

    QSet<COMDrawingResources *> distinct;
    for (COMDrawingResources *instance : seen)
        distinct.insert(instance);
    COMDrawingResources *later = COMDrawingResources::getInstance();

    QTextStream out(stdout);
    out << "constructions " << homeDirCalls.load() << '\n'
        << "distinct-pointers " << distinct.size() << '\n'
        << "null-pointers " << (distinct.contains(nullptr) ? 1 : 0) << '\n'
        << "later-call-same " << (distinct.size() == 1 && distinct.contains(later) ? 1 : 0) << '\n'
        << "member-same " << (cm_test::instanceMember() == later ? 1 : 0) << '\n';
    return 0;
}

} // namespace

// Binds in place of zeb_info's definition (the executable exports it).
__attribute__((visibility("default"))) QString GetHOMEDir()
{
    ++homeDirCalls;
    // Keep the construction open long enough for every racing thread to
    // arrive while it is still under way.
    if (racing.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (qEnvironmentVariableIsSet("PROBE_HOME_DIR"))
        return qEnvironmentVariable("PROBE_HOME_DIR");
    return realHomeDir();
}

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "resources-path") == 0)
        return printResourcesPath();
    if (argc == 3 && std::strcmp(argv[1], "first-call-race") == 0) {
        const int threads = std::atoi(argv[2]);
        if (threads > 0)
            return firstCallRace(threads);
    }
    std::fprintf(stderr, "usage: registry_probe resources-path | first-call-race THREADS\n");
    return 2;
}
