// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#ifndef CM_READER_RACE_H
#define CM_READER_RACE_H

// The stress loop of the race tests: reader threads look things up over
// and over while the calling thread changes the tables, until it is done.

#include <QtGlobal>

#include <atomic>
#include <thread>
#include <vector>

namespace cm_test {

struct RaceOutcome
{
    qint64 lookups = 0; // rounds the readers made
    int wrong = 0;      // wrong values they saw
};

// Starts `readers` threads; reader r calls lookUp(i) for i = r, r + 1, ...
// until change() has returned. lookUp returns how many wrong values it saw
// in that round. change() starts only once every reader has made a round,
// so that on a loaded machine the readers still overlap with it rather
// than being scheduled after it has finished.
template<typename LookUp, typename Change>
RaceOutcome raceReadersWith(int readers, LookUp lookUp, Change change)
{
    std::atomic<bool> done {false};
    std::atomic<int> wrong {0};
    std::atomic<qint64> lookups {0};
    std::atomic<int> started {0};
    std::vector<std::thread> threads;
    for (int r = 0; r < readers; ++r) {
        threads.emplace_back([&, r] {
            qint64 mine = 0;
            for (int i = r; !done.load(std::memory_order_relaxed); ++i) {
                if (const int seen = lookUp(i))
                    wrong.fetch_add(seen);
                if (mine++ == 0)
                    started.fetch_add(1);
            }
            lookups.fetch_add(mine);
        });
    }
    while (started.load() < readers)
        std::this_thread::yield();
    change();
    done = true;
    for (std::thread &thread : threads)
        thread.join();
    return {lookups.load(), wrong.load()};
}

} // namespace cm_test

#endif
