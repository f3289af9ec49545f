// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// The legibility check and the suggestion's search over the built-in line
// looks (and, for the check, the built-in categories), as the tool runs
// them. There is no floor: the figure to watch is that a suggestion stays
// well under a second.

#include "bench_support.h"

#include "COMDrawingResources.h"
#include "COMLegibility.h"

namespace {

using namespace COMLegibility;

void BM_Analyse(benchmark::State &state)
{
    COMDrawingResources &registry = *COMDrawingResources::getInstance();
    const QVector<LineEntry> lines = lineEntries(registry);
    const QVector<CategoryEntry> categories = categoryEntries(registry, cm_bench::categoryKeys());
    for (auto _ : state) {
        const Report report = analyse(lines, categories);
        benchmark::DoNotOptimize(report.findings.size());
    }
}

void BM_SuggestLineColours(benchmark::State &state)
{
    Options options;
    options.background = state.range(0) ? QColor(Qt::black) : QColor(Qt::white);
    const QVector<LineEntry> lines = lineEntries(*COMDrawingResources::getInstance());
    for (auto _ : state) {
        const Suggestion suggestion = suggestLineColors(lines, options);
        benchmark::DoNotOptimize(suggestion.totalChange);
    }
}

BENCHMARK(BM_Analyse)->Repetitions(5)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SuggestLineColours)
    ->ArgName("black")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return cm_bench::runBenchmarks(argc, argv, nullptr);
}
