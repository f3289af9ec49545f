// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// getInstance()'s first call from many threads at once, in many fresh
// processes: the test runs itself as each child, where sixteen threads are
// released together into the process's first getInstance().
//
// The executable defines the host's GetHOMEDir() and exports it, so the
// library binds to this one: the constructor asks it once, which counts the
// constructions. In some children the answer is held back for a moment, so
// that the threads arrive while the construction is under way; in the others
// they meet it wherever they happen to.

#include "COMDrawingResources.h"
#include "child_process.h"
#include "test_main.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QTextStream>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

constexpr int kChildren = 20;
constexpr int kThreads = 16;
const char kChildVariable[] = "CM_GETINSTANCE_CHILD";

std::atomic<int> homeDirCalls {0};
std::atomic<int> constructionDelayMs {0};

// Run in a child: the race, reported as one line of facts for the parent.
void raceFirstCalls(int delayMs)
{
    constructionDelayMs = delayMs;
    std::atomic<int> ready {0};
    std::atomic<bool> go {false};
    std::vector<COMDrawingResources *> seen(kThreads, nullptr);
    std::vector<int> lineCounts(kThreads, -1);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            ++ready;
            while (!go.load())
                std::this_thread::yield();
            COMDrawingResources *registry = COMDrawingResources::getInstance();
            seen[i] = registry;
            // Reading a table right away: a thread let through before the
            // construction ended would see it unfinished (and ThreadSanitizer
            // would see the race).
            if (registry)
                lineCounts[i] = registry->getLineList().size();
        });
    }
    while (ready.load() < kThreads)
        std::this_thread::yield();
    go = true;
    for (std::thread &thread : threads)
        thread.join();

    COMDrawingResources *later = COMDrawingResources::getInstance();
    const int lineCount = later->getLineList().size();
    QSet<COMDrawingResources *> distinct;
    int completeLists = 0;
    for (int i = 0; i < kThreads; ++i) {
        distinct.insert(seen[i]);
        if (lineCounts[i] == lineCount)
            ++completeLists;
    }
    QTextStream(stdout) << "first-call race:"
                        << " constructions=" << homeDirCalls.load()
                        << " distinct=" << distinct.size()
                        << " null=" << (distinct.contains(nullptr) ? 1 : 0)
                        << " later-same=" << (distinct.contains(later) ? 1 : 0)
                        << " complete-lists=" << completeLists << " lines=" << lineCount << '\n';
}

} // namespace

// The library's call binds here rather than to zeb_info's definition.
__attribute__((visibility("default"))) QString GetHOMEDir()
{
    ++homeDirCalls;
    if (const int delay = constructionDelayMs.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    return QDir::homePath();
}

class TestGetInstanceStress : public QObject
{
    Q_OBJECT

private slots:
    void firstCallFromManyThreads();
};

void TestGetInstanceStress::firstCallFromManyThreads()
{
    if (qEnvironmentVariableIsSet(kChildVariable)) {
        raceFirstCalls(qEnvironmentVariableIntValue(kChildVariable));
        return;
    }

    const QRegularExpression report(QStringLiteral(
        "first-call race: constructions=(\\d+) distinct=(\\d+) null=(\\d+) later-same=(\\d+) "
        "complete-lists=(\\d+) lines=(\\d+)"));
    for (int child = 0; child < kChildren; ++child) {
        // Every fourth child holds nothing back.
        const int delayMs = (child % 4) * 5;
        cm_test::ChildOptions options;
        options.environment.insert(QString::fromLatin1(kChildVariable), QString::number(delayMs));
        options.forwardErrors = true;
        const cm_test::ChildRun run
            = cm_test::runChild(QCoreApplication::applicationFilePath(),
                                {QStringLiteral("firstCallFromManyThreads")}, options);
        QVERIFY2(run.started, qPrintable(run.failure));
        if (!run.failure.isEmpty())
            QFAIL(qPrintable(QStringLiteral("child %1 did not finish (deadlock?)").arg(child)));
        const QString output = QString::fromLocal8Bit(run.output);
        QVERIFY2(run.succeeded(),
                 qPrintable(QStringLiteral("child %1 failed:\n%2").arg(child).arg(output)));
        const QRegularExpressionMatch facts = report.match(output);
        QVERIFY2(
            facts.hasMatch(),
            qPrintable(QStringLiteral("child %1 reported nothing:\n%2").arg(child).arg(output)));
        const QString context = QStringLiteral("child %1: %2").arg(child).arg(facts.captured(0));
        QVERIFY2(facts.captured(1).toInt() == 1, qPrintable(context));        // one construction
        QVERIFY2(facts.captured(2).toInt() == 1, qPrintable(context));        // one pointer
        QVERIFY2(facts.captured(3).toInt() == 0, qPrintable(context));        // never null
        QVERIFY2(facts.captured(4).toInt() == 1, qPrintable(context));        // the instance
        QVERIFY2(facts.captured(5).toInt() == kThreads, qPrintable(context)); // built for all
        QVERIFY2(facts.captured(6).toInt() > 0, qPrintable(context));
    }
}

CM_TEST_MAIN(TestGetInstanceStress)

#include "tst_getinstance_stress.moc"
