// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// The component register under load: eight threads register, unregister,
// clear and look up at once, then a final phase without clears decides every
// name's colour.
//
// Each thread has names of its own that no other thread registers or
// unregisters, so the thread knows their history; only a clear by another
// thread can change them behind its back. Two counters around every clear
// (started, finished) tell the thread when no clear can have run between the
// first registration of a name and a lookup; that lookup must then give
// exactly the colour of the first registration. Names shared by all threads
// have no known history while clears run; they are decided in the final
// phase, where every thread registers each shared name once and all must
// then see the same winner.

#include "COMDrawingResources.h"
#include "test_main.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace {

constexpr int kThreads = 8;
constexpr int kOpsPerThread = 200000;
constexpr int kOwnNames = 48; // per thread
constexpr int kSharedNames = 16;
constexpr int kCategories = 12; // at least kThreads, so shared names get distinct candidates
constexpr unsigned kClearOneIn = 2000;
// Far above the run time under ThreadSanitizer, well below ctest's timeout.
constexpr std::chrono::seconds kDeadlockAfter(200);
const QColor *const kNone = nullptr;

class Barrier
{
public:
    explicit Barrier(int count)
        : mCount(count)
    { }
    void arriveAndWait()
    {
        std::unique_lock<std::mutex> lock(mMutex);
        const int generation = mGeneration;
        if (++mArrived == mCount) {
            mArrived = 0;
            ++mGeneration;
            mCondition.notify_all();
            return;
        }
        mCondition.wait(lock, [&] { return mGeneration != generation; });
    }

private:
    std::mutex mMutex;
    std::condition_variable mCondition;
    const int mCount;
    int mArrived = 0;
    int mGeneration = 0;
};

struct ThreadReport
{
    quint64 absentChecks = 0; // lookups of a name this thread had removed
    quint64 exactChecks = 0;  // lookups that the first registration decided, no clear since
    quint64 looseChecks = 0;  // lookups that a clear may have disturbed
    int failureCount = 0;
    QStringList failures; // the first few, for the log
    // Final phase: per own name the category that must decide it, and per
    // shared name the record this thread saw after its own registration.
    std::vector<int> ownExpected;
    std::vector<const QColor *> sharedSeen;
};

struct OwnName
{
    std::vector<int> history; // categories registered since this thread last removed it
    quint64 clearsFinishedAtFirst = 0;
};

} // namespace

class TestRegisterStress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void concurrentRegisterUnregisterClearLookup();

private:
    const QColor *record(int category) const { return mRecords[category]; }
    const QColor *lookup(const QString &name) const { return mRegistry->getComponentColor(name); }
    int categoryOf(const QColor *colour) const;
    void runThread(int index, ThreadReport &report);
    void fail(ThreadReport &report, const QString &what);

    COMDrawingResources *mRegistry = nullptr;
    QStringList mCategoryNames;
    std::vector<QColor> mCategoryColours;
    std::vector<const QColor *> mRecords;
    std::vector<QStringList> mOwnNames; // per thread
    QStringList mSharedNames;

    std::atomic<quint64> mClearsStarted {0};
    std::atomic<quint64> mClearsFinished {0};
    Barrier mBarrier {kThreads};
};

void TestRegisterStress::initTestCase()
{
    mRegistry = COMDrawingResources::getInstance();
    QVERIFY(mRegistry);
    // Categories of the test's own, each with a colour no other has, set
    // before any thread starts: the colour table is only read from then on.
    for (int c = 0; c < kCategories; ++c) {
        const QString name = QStringLiteral("stress-category-%1").arg(c);
        const QColor colour(10 + 20 * c, 250 - 20 * c, (37 * c) % 256);
        mRegistry->setCategoryColor(name, colour);
        mCategoryNames << name;
        mCategoryColours.push_back(colour);
        mRecords.push_back(mRegistry->getCategoryColor(name));
        QVERIFY(mRecords.back());
    }
    for (int t = 0; t < kThreads; ++t) {
        QStringList names;
        for (int i = 0; i < kOwnNames; ++i)
            names << QStringLiteral("own-%1-%2").arg(t).arg(i);
        mOwnNames.push_back(names);
    }
    for (int i = 0; i < kSharedNames; ++i)
        mSharedNames << QStringLiteral("shared-%1").arg(i);
}

int TestRegisterStress::categoryOf(const QColor *colour) const
{
    for (int c = 0; c < kCategories; ++c) {
        if (mRecords[c] == colour)
            return c;
    }
    return -1;
}

void TestRegisterStress::fail(ThreadReport &report, const QString &what)
{
    if (report.failureCount++ < 5)
        report.failures << what;
}

void TestRegisterStress::runThread(int index, ThreadReport &report)
{
    std::mt19937 random(20240611u + 7919u * unsigned(index));
    const QStringList &ownNames = mOwnNames[index];
    std::vector<OwnName> own(kOwnNames);

    // A non-null record must be one of the test's categories and still hold
    // its colour.
    auto checkRecord = [&](const QColor *colour, const QString &name) -> int {
        if (!colour)
            return -1;
        const int category = categoryOf(colour);
        if (category < 0)
            fail(report, QStringLiteral("%1: record of no registered category").arg(name));
        else if (*colour != mCategoryColours[category])
            fail(report,
                 QStringLiteral("%1: record of category %2 holds another colour")
                     .arg(name)
                     .arg(category));
        return category;
    };

    for (int op = 0; op < kOpsPerThread; ++op) {
        if (random() % kClearOneIn == 0) {
            mClearsStarted.fetch_add(1);
            mRegistry->clearCompRegister();
            mClearsFinished.fetch_add(1);
            continue;
        }
        const unsigned kind = random() % 100;
        const int category = int(random() % kCategories);
        if (random() % 4 != 0) {
            const int i = int(random() % kOwnNames);
            const QString &name = ownNames[i];
            OwnName &state = own[i];
            if (kind < 35) {
                if (state.history.empty())
                    state.clearsFinishedAtFirst = mClearsFinished.load();
                state.history.push_back(category);
                mRegistry->registerComp(name, mCategoryNames[category]);
            } else if (kind < 50) {
                mRegistry->unregisterComp(name);
                state.history.clear();
            } else {
                const QColor *colour = mRegistry->getComponentColor(name);
                const bool noClearSinceFirst = mClearsStarted.load() == state.clearsFinishedAtFirst;
                const int seen = checkRecord(colour, name);
                if (state.history.empty()) {
                    // Only this thread registers the name: nothing may be there.
                    if (colour)
                        fail(report, QStringLiteral("%1: coloured after its removal").arg(name));
                    ++report.absentChecks;
                } else if (noClearSinceFirst) {
                    if (seen != state.history.front())
                        fail(report,
                             QStringLiteral("%1: category %2, the first registration "
                                            "since its removal was %3")
                                 .arg(name)
                                 .arg(seen)
                                 .arg(state.history.front()));
                    ++report.exactChecks;
                } else {
                    // A clear may have removed it, and a later registration
                    // of this thread may then have decided it.
                    const bool known = !colour
                        || std::find(state.history.begin(), state.history.end(), seen)
                            != state.history.end();
                    if (!known)
                        fail(report,
                             QStringLiteral("%1: category %2 was never registered for it "
                                            "since its removal")
                                 .arg(name)
                                 .arg(seen));
                    ++report.looseChecks;
                }
            }
        } else {
            const QString &name = mSharedNames[int(random() % kSharedNames)];
            if (kind < 35)
                mRegistry->registerComp(name, mCategoryNames[category]);
            else if (kind < 50)
                mRegistry->unregisterComp(name);
            else
                checkRecord(mRegistry->getComponentColor(name), name);
        }
    }

    // Final phase: one last clear once every thread has stopped, then only
    // registrations and removals, so every name's outcome is decidable.
    mBarrier.arriveAndWait();
    if (index == 0)
        mRegistry->clearCompRegister();
    mBarrier.arriveAndWait();

    report.ownExpected.assign(kOwnNames, -1);
    for (int i = 0; i < kOwnNames; ++i) {
        const QString &name = ownNames[i];
        const int first = (index + i) % kCategories;
        const int second = (index + i + 1) % kCategories;
        mRegistry->registerComp(name, mCategoryNames[first]);
        mRegistry->registerComp(name, mCategoryNames[second]);
        int expected = first;
        if (i % 3 == 0) {
            // Removal forgets both; the next registration decides anew.
            mRegistry->unregisterComp(name);
            mRegistry->registerComp(name, mCategoryNames[second]);
            mRegistry->registerComp(name, mCategoryNames[first]);
            expected = second;
        }
        report.ownExpected[i] = expected;
        const int seen = checkRecord(mRegistry->getComponentColor(name), name);
        if (seen != expected)
            fail(report,
                 QStringLiteral("%1 in the final phase: category %2, expected %3")
                     .arg(name)
                     .arg(seen)
                     .arg(expected));
    }
    report.sharedSeen.assign(kSharedNames, nullptr);
    for (int j = 0; j < kSharedNames; ++j) {
        const QString &name = mSharedNames[j];
        mRegistry->registerComp(name, mCategoryNames[(index + j) % kCategories]);
        report.sharedSeen[j] = mRegistry->getComponentColor(name);
        checkRecord(report.sharedSeen[j], name);
    }
}

void TestRegisterStress::concurrentRegisterUnregisterClearLookup()
{
    std::vector<ThreadReport> reports(kThreads);
    std::vector<std::thread> threads;
    std::mutex doneMutex;
    std::condition_variable doneCondition;
    int done = 0;

    const auto start = std::chrono::steady_clock::now();
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            runThread(t, reports[t]);
            std::lock_guard<std::mutex> lock(doneMutex);
            ++done;
            doneCondition.notify_one();
        });
    }
    {
        std::unique_lock<std::mutex> lock(doneMutex);
        if (!doneCondition.wait_for(lock, kDeadlockAfter, [&] { return done == kThreads; })) {
            // The threads can't be joined: end the process with the figure.
            qFatal("register stress: only %d of %d threads finished within %lld s (deadlock?)",
                   done, kThreads, static_cast<long long>(kDeadlockAfter.count()));
        }
    }
    for (std::thread &thread : threads)
        thread.join();
    const double seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    quint64 absent = 0;
    quint64 exact = 0;
    quint64 loose = 0;
    for (int t = 0; t < kThreads; ++t) {
        const ThreadReport &report = reports[t];
        for (const QString &failure : report.failures)
            qWarning("thread %d: %s", t, qPrintable(failure));
        QVERIFY2(
            report.failureCount == 0,
            qPrintable(
                QStringLiteral("thread %1: %2 wrong results").arg(t).arg(report.failureCount)));
        absent += report.absentChecks;
        exact += report.exactChecks;
        loose += report.looseChecks;
    }
    std::printf("register stress: %d threads x %d operations in %.2f s, %llu clears, "
                "lookups of own names: %llu absent, %llu decided exactly, %llu loose\n",
                kThreads, kOpsPerThread, seconds,
                static_cast<unsigned long long>(mClearsFinished.load()),
                static_cast<unsigned long long>(absent), static_cast<unsigned long long>(exact),
                static_cast<unsigned long long>(loose));
    std::fflush(stdout);
    // The exact check is the strong one: make sure clears left it room.
    QVERIFY2(exact >= quint64(kThreads) * 1000, "too few lookups were decided exactly");

    // After the final phase, from this thread.
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kOwnNames; ++i) {
            const QString &name = mOwnNames[t][i];
            QCOMPARE(lookup(name), record(reports[t].ownExpected[i]));
        }
    }
    for (int j = 0; j < kSharedNames; ++j) {
        // The first of the threads' registrations won; all saw the same.
        const QColor *winner = reports[0].sharedSeen[j];
        QVERIFY(winner);
        bool registeredByOne = false;
        for (int t = 0; t < kThreads; ++t) {
            QCOMPARE(reports[t].sharedSeen[j], winner);
            registeredByOne = registeredByOne || record((t + j) % kCategories) == winner;
        }
        QVERIFY(registeredByOne);
        QCOMPARE(lookup(mSharedNames[j]), winner);
        mRegistry->unregisterComp(mSharedNames[j]);
        QCOMPARE(lookup(mSharedNames[j]), kNone);
    }
    mRegistry->clearCompRegister();
    QCOMPARE(lookup(mOwnNames[0][1]), kNone);
}

CM_TEST_MAIN(TestRegisterStress)

#include "tst_register_stress.moc"
