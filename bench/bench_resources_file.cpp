// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// The resources file: loading and applying the user's file against a bare
// DOM parse of the same bytes, and how applying and editing documents grow
// with the number of entries.

#include "bench_support.h"

#include "COMDrawingResources.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QStringList>

#include <vector>

namespace {

using cm_bench::categoryKeys;
using cm_bench::lineTypeKeys;

QDomDocument resourcesDocument(const QStringList &categories, const QStringList &lineTypes)
{
    return cm_bench::resourcesDocument(cm_bench::indexedEntries(categories, lineTypes));
}

QString resourcesPath;
// The bytes of the realistic file, as written to resourcesPath.
QByteArray realisticFile;

COMDrawingResources *registry()
{
    return COMDrawingResources::getInstance();
}

// Row 4: the user's file (every built-in category and line type, 88
// entries) read from disk and applied, against QDomDocument::setContent of
// the same bytes from memory.
void BM_readAndApplyResourcesFile(benchmark::State &state)
{
    COMDrawingResources *reg = registry();
    {
        QDomDocument doc;
        if (!reg->readResourcesFile(doc)) {
            state.SkipWithError("readResourcesFile failed on the realistic file");
            return;
        }
    }
    // The registry took the file when it was built: "lib01", entry 1.
    const QColor *applied = reg->getCategoryColor(QStringLiteral("lib01"));
    if (!applied || *applied != QColor(37, 91, 53)) {
        state.SkipWithError("the realistic file was not applied");
        return;
    }

    cm_bench::comparePaired(
        state, 1, 1,
        [&] {
            QDomDocument doc;
            reg->readResourcesFile(doc);
            reg->setResources(doc);
        },
        [&] {
            QDomDocument doc;
            benchmark::DoNotOptimize(doc.setContent(realisticFile));
        });
}

QString manyCategoryName(int index)
{
    return QStringLiteral("category%1").arg(index, 6, 10, QLatin1Char('0'));
}

// Row 5: setResources on a document of n category entries. The names of a
// smaller document are those of the larger ones, so the table holds the
// largest n applied so far; an untimed first call adds the keys, and the
// timed ones replace their records. Its goal is its own growth; beside it,
// in alternating batches as for a floor, runs a bare walk that reads the
// same four attributes of every entry and keeps nothing: how much of the
// growth the document itself brings.
void BM_setResourcesGrowth(benchmark::State &state)
{
    COMDrawingResources *reg = registry();
    const int entries = int(state.range(0));
    // Built once per size, not once per repetition.
    static int builtEntries = 0;
    static QDomDocument doc;
    if (builtEntries != entries) {
        QStringList names;
        for (int i = 0; i < entries; ++i)
            names.append(manyCategoryName(i));
        doc = resourcesDocument(names, {});
        builtEntries = entries;
    }

    reg->setResources(doc);
    const QColor *applied = reg->getCategoryColor(manyCategoryName(entries - 1));
    if (!applied
        || *applied
            != QColor((entries - 1) * 37 % 256, (entries - 1) * 91 % 256,
                      (entries - 1) * 53 % 256)) {
        state.SkipWithError("setResources did not apply the category entries");
        return;
    }

    const QString section = QStringLiteral("CATEGORY_COLOR");
    const QString entry = QStringLiteral("CATEGORY");
    const QString name = QStringLiteral("NAME");
    const QString red = QStringLiteral("R");
    const QString green = QStringLiteral("G");
    const QString blue = QStringLiteral("B");
    cm_bench::comparePaired(
        state, 1, entries, [&] { reg->setResources(doc); },
        [&] {
            const QDomElement categories = doc.documentElement().firstChildElement(section);
            for (QDomElement e = categories.firstChildElement(entry); !e.isNull();
                 e = e.nextSiblingElement(entry)) {
                QColor colour(e.attribute(red).toInt(), e.attribute(green).toInt(),
                              e.attribute(blue).toInt());
                QString key = e.attribute(name);
                benchmark::DoNotOptimize(colour);
                benchmark::DoNotOptimize(key);
            }
        });
    state.counters["entries"] = entries;
}

// Row 6: a document of n distinct category entries built from a fresh one
// by n replaceCategoryColorEntry calls.
void BM_replaceCategoryColorEntryGrowth(benchmark::State &state)
{
    COMDrawingResources *reg = registry();
    const int entries = int(state.range(0));
    std::vector<QString> names;
    std::vector<QColor> colours;
    for (int i = 0; i < entries; ++i) {
        names.push_back(manyCategoryName(i));
        colours.emplace_back((i * 37) % 256, (i * 91) % 256, (i * 53) % 256);
    }

    // A small document first, so that a missing implementation shows
    // before seconds go into the large one.
    QDomDocument doc;
    reg->initDocumentTree(doc, QStringLiteral("bench"));
    for (int i = 0; i < 3; ++i)
        reg->replaceCategoryColorEntry(names[std::size_t(i % 2)], colours[std::size_t(i)], doc);
    if (doc.elementsByTagName(QStringLiteral("CATEGORY")).count() != 2) {
        state.SkipWithError("replaceCategoryColorEntry did not build the document");
        return;
    }

    cm_bench::measureGrowth(
        state, entries, [&] { reg->initDocumentTree(doc, QStringLiteral("bench")); },
        [&] {
            for (int i = 0; i < entries; ++i)
                reg->replaceCategoryColorEntry(names[std::size_t(i)], colours[std::size_t(i)], doc);
        });
    if (doc.elementsByTagName(QStringLiteral("CATEGORY")).count() != entries)
        state.SkipWithError("replaceCategoryColorEntry did not build the document");
}

// Fixed iteration counts; the ratio and the growth of setResources count as
// the medians over five repetitions. One repetition of the quadratic build
// takes seconds and is only reported, so it runs once.
BENCHMARK(BM_readAndApplyResourcesFile)
    ->Iterations(500)
    ->Repetitions(5)
    ->ReportAggregatesOnly()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_setResourcesGrowth)
    ->Arg(1000)
    ->Iterations(100)
    ->Repetitions(5)
    ->ReportAggregatesOnly()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_setResourcesGrowth)
    ->Arg(10000)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_setResourcesGrowth)
    ->Arg(100000)
    ->Iterations(4)
    ->Repetitions(5)
    ->ReportAggregatesOnly()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_replaceCategoryColorEntryGrowth)
    ->Arg(100)
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_replaceCategoryColorEntryGrowth)
    ->Arg(1000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_replaceCategoryColorEntryGrowth)
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The realistic file goes into the fresh home before the registry is built,
// so the registry's construction reads it too.
bool prepareHome(const QString &home)
{
    realisticFile = resourcesDocument(categoryKeys(), lineTypeKeys()).toByteArray(1);
    resourcesPath = home + QStringLiteral("/.ZEBResources");
    QFile file(resourcesPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(realisticFile) != realisticFile.size())
        return false;
    file.close();
    registry();
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    return cm_bench::runBenchmarks(argc, argv, prepareHome);
}
