// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// Lookups of the registry and of the component register, each against the
// same lookups on plain QMaps that hold copies of the same tables.

#include "bench_support.h"

#include "COMDrawingResources.h"

#include <QMap>
#include <QMultiMap>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

using cm_bench::categoryKeys;
using cm_bench::lineTypeKeys;

using cm_bench::deepCopy;

QStringList portTypeKeys()
{
    QStringList keys = lineTypeKeys();
    keys.removeAll(QStringLiteral("undefined"));
    keys.append(QStringLiteral("sensor"));
    return keys;
}

// Keys that no table holds: a case variant, a near miss, the empty key.
QStringList missingKeys()
{
    return {"Signal", "HFLOW", "lib56", "", "no-such-key"};
}

// The keys to look up, in a fixed shuffled order, each a private copy.
std::vector<QString> queryKeys(const QStringList &present)
{
    std::vector<QString> keys;
    for (const QString &key : present + missingKeys())
        keys.push_back(deepCopy(key));
    std::mt19937 random(12345);
    std::shuffle(keys.begin(), keys.end(), random);
    return keys;
}

COMDrawingResources *registry()
{
    return COMDrawingResources::getInstance();
}

// Row 1: the three table lookups. The floor is the QMap<QString, T*> lookup
// alone, on a table built from the registry's own records, copied.

void BM_getLineLook(benchmark::State &state)
{
    COMDrawingResources *reg = registry();
    QMap<QString, LINE_LOOK *> floorTable;
    std::vector<std::unique_ptr<LINE_LOOK>> records;
    for (const QString &key : lineTypeKeys()) {
        const LINE_LOOK *look = reg->getLineLook(key);
        if (!look) {
            state.SkipWithError("a built-in line type has no look");
            return;
        }
        records.push_back(std::make_unique<LINE_LOOK>(*look));
        floorTable.insert(deepCopy(key), records.back().get());
    }
    const std::vector<QString> keys = queryKeys(lineTypeKeys());

    cm_bench::comparePaired(
        state, 100, std::int64_t(keys.size()),
        [&] {
            for (const QString &key : keys)
                benchmark::DoNotOptimize(reg->getLineLook(key));
        },
        [&] {
            for (const QString &key : keys)
                benchmark::DoNotOptimize(floorTable.value(key, nullptr));
        });
}

void BM_getCategoryColor(benchmark::State &state)
{
    COMDrawingResources *reg = registry();
    QMap<QString, QColor *> floorTable;
    std::vector<std::unique_ptr<QColor>> records;
    for (const QString &key : categoryKeys()) {
        const QColor *colour = reg->getCategoryColor(key);
        if (!colour) {
            state.SkipWithError("a built-in category has no colour");
            return;
        }
        records.push_back(std::make_unique<QColor>(*colour));
        floorTable.insert(deepCopy(key), records.back().get());
    }
    const std::vector<QString> keys = queryKeys(categoryKeys());

    cm_bench::comparePaired(
        state, 20, std::int64_t(keys.size()),
        [&] {
            for (const QString &key : keys)
                benchmark::DoNotOptimize(reg->getCategoryColor(key));
        },
        [&] {
            for (const QString &key : keys)
                benchmark::DoNotOptimize(floorTable.value(key, nullptr));
        });
}

// getColorForPortType answers a colour by value, black for a key without a
// look, so the floor does the same with what its lookup found.
void BM_getColorForPortType(benchmark::State &state)
{
    COMDrawingResources *reg = registry();
    QMap<QString, LINE_LOOK *> floorTable;
    std::vector<std::unique_ptr<LINE_LOOK>> records;
    for (const QString &key : lineTypeKeys()) {
        records.push_back(std::make_unique<LINE_LOOK>(*reg->getLineLook(key)));
        floorTable.insert(deepCopy(key), records.back().get());
    }
    const std::vector<QString> keys = queryKeys(portTypeKeys());

    cm_bench::comparePaired(
        state, 100, std::int64_t(keys.size()),
        [&] {
            for (const QString &key : keys) {
                QColor colour = reg->getColorForPortType(key);
                benchmark::DoNotOptimize(colour);
            }
        },
        [&] {
            for (const QString &key : keys) {
                const LINE_LOOK *look = floorTable.value(key, nullptr);
                QColor colour = look ? look->color : QColor(Qt::black);
                benchmark::DoNotOptimize(colour);
            }
        });
}

// Row 2: getComponentColor with n names registered, against the same two
// lookups (name to category, category to colour) on copies of both tables
// without the lock. Names go in in a shuffled order, on both sides alike.
// Each pass looks up the same 1,000 registered names, drawn at random, plus
// a few missing ones: as many lookups at every n, so that the growth is that
// of one lookup in a larger tree, caches and all.

constexpr int kComponentQueries = 1000;

struct ComponentTables
{
    int size = -1;
    QMultiMap<QString, QString> floorRegister;
    QMap<QString, QColor *> floorColours;
    std::vector<std::unique_ptr<QColor>> records;
    std::vector<QString> queries;
};

QString componentName(int index)
{
    return QStringLiteral("component_%1").arg(index, 7, 10, QLatin1Char('0'));
}

// Refills the register and the floor's copies when the size changes.
ComponentTables &componentTables(int size)
{
    static ComponentTables tables;
    if (tables.size == size)
        return tables;

    COMDrawingResources *reg = registry();
    const QStringList categories = categoryKeys();
    tables = ComponentTables();
    tables.size = size;
    for (const QString &key : categories) {
        tables.records.push_back(std::make_unique<QColor>(*reg->getCategoryColor(key)));
        tables.floorColours.insert(deepCopy(key), tables.records.back().get());
    }

    std::vector<int> order(std::size_t(size), 0);
    for (int i = 0; i < size; ++i)
        order[std::size_t(i)] = i;
    std::mt19937 random(2024);
    std::shuffle(order.begin(), order.end(), random);

    reg->clearCompRegister();
    for (int index : order) {
        const QString category = categories.at(index % categories.size());
        reg->registerComp(componentName(index), deepCopy(category));
        tables.floorRegister.insert(componentName(index), deepCopy(category));
    }

    std::uniform_int_distribution<int> pick(0, size - 1);
    for (int i = 0; i < kComponentQueries; ++i)
        tables.queries.push_back(componentName(pick(random)));
    for (const QString &missing :
         {QStringLiteral("component_x"), QStringLiteral("Component_0000001"), QStringLiteral(""),
          QStringLiteral("zzz")})
        tables.queries.push_back(missing);
    std::shuffle(tables.queries.begin(), tables.queries.end(), random);
    return tables;
}

void BM_getComponentColor(benchmark::State &state)
{
    COMDrawingResources *reg = registry();
    ComponentTables &tables = componentTables(int(state.range(0)));
    if (!reg->getComponentColor(componentName(0))) {
        state.SkipWithError("a registered component has no colour");
        return;
    }
    const std::vector<QString> &queries = tables.queries;
    const QMultiMap<QString, QString> &floorRegister = tables.floorRegister;
    const QMap<QString, QColor *> &floorColours = tables.floorColours;

    cm_bench::comparePaired(
        state, 1, std::int64_t(queries.size()),
        [&] {
            for (const QString &name : queries)
                benchmark::DoNotOptimize(reg->getComponentColor(name));
        },
        [&] {
            for (const QString &name : queries) {
                const auto primary = floorRegister.constFind(name);
                QColor *colour = primary == floorRegister.cend()
                    ? nullptr
                    : floorColours.value(primary.value(), nullptr);
                benchmark::DoNotOptimize(colour);
            }
        });
}

// Fixed iteration counts, so that a repetition is one run of a few hundred
// milliseconds; the medians over five repetitions are what counts.
BENCHMARK(BM_getLineLook)->Iterations(2000)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_getCategoryColor)->Iterations(2000)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_getColorForPortType)->Iterations(2000)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_getComponentColor)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(300)
    ->Repetitions(5)
    ->ReportAggregatesOnly()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return cm_bench::runBenchmarks(argc, argv, [](const QString &) {
        registry();
        return true;
    });
}
