// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// The legibility functions from several threads at once, the first calls
// (which build the LittleCMS tables) included: every thread gets what one
// thread alone gets. Also run under ThreadSanitizer.

#include "test_main.h"

#include <COMLegibility.h>

#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

using namespace COMLegibility;

class TestLegibilityThreads : public QObject
{
    Q_OBJECT

private slots:
    void concurrentCalls();
};

namespace {

// A small palette of the shapes the check sees: a clash, a red-green pair,
// a pale line.
QVector<LineEntry> palette()
{
    return {{QStringLiteral("a"), QColor(0x7f, 0x00, 0x7f), Qt::DashDotLine},
            {QStringLiteral("b"), QColor(0x7f, 0x00, 0x7f), Qt::DashDotLine},
            {QStringLiteral("c"), QColor(0xff, 0x00, 0x00), Qt::SolidLine},
            {QStringLiteral("d"), QColor(0x00, 0xaf, 0x00), Qt::SolidLine},
            {QStringLiteral("e"), QColor(0xff, 0xff, 0x80), Qt::DashLine}};
}

struct Result
{
    QVector<double> values;
    QVector<QRgb> suggested;
    QRgb simulated = 0;
};

Result compute()
{
    Result result;
    const Report report = analyse(palette(),
                                  {{QStringLiteral("x"), QColor(0xcc, 0x33, 0x33)},
                                   {QStringLiteral("y"), QColor(0x00, 0x82, 0x00)}});
    for (const Finding &finding : report.findings)
        result.values << finding.value;
    for (const LineEntry &line : suggestLineColors(palette()).lines)
        result.suggested << line.color.rgb();
    result.simulated = simulate(QColor(0x12, 0x9a, 0x3c), Vision::Tritanopia).rgb();
    return result;
}

} // namespace

void TestLegibilityThreads::concurrentCalls()
{
    constexpr int kThreads = 4;
    std::vector<Result> results(kThreads);
    std::atomic<int> ready {0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&results, &ready, i] {
            // Start together, so that the first calls race.
            ++ready;
            while (ready.load() < kThreads)
                std::this_thread::yield();
            results[std::size_t(i)] = compute();
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    const Result alone = compute();
    QVERIFY(!alone.values.isEmpty());
    for (const Result &result : results) {
        QCOMPARE(result.values, alone.values);
        QCOMPARE(result.suggested, alone.suggested);
        QCOMPARE(result.simulated, alone.simulated);
    }
}

CM_TEST_MAIN(TestLegibilityThreads)
#include "tst_legibility_threads.moc"
