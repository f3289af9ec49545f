// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// getComponentColor, which the header calls thread-safe, against changes of
// the category table: setCategoryColor and setResources' category entries
// swap the record that a look-up reads. Readers on several threads look up
// components while the main thread changes their categories; every colour
// seen must be one that was set. Run under ThreadSanitizer too (label tsan),
// which reports the race itself.

#include "COMDrawingResources.h"
#include "test_main.h"

#include <QDomDocument>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

constexpr int kReaders = 4;
constexpr int kCategories = 8;
constexpr int kColourChanges = 3000;
constexpr int kDocumentChanges = 150;
// Every colour set has this blue, so that a torn or stale record shows.
constexpr int kMarkerBlue = 77;

QString category(int i)
{
    return QStringLiteral("race-category-%1").arg(i);
}

QString component(int i)
{
    return QStringLiteral("race-component-%1").arg(i);
}

} // namespace

class TestCategoryColourRace : public QObject
{
    Q_OBJECT

private slots:
    void lookupsRaceWithCategoryChanges()
    {
        COMDrawingResources *registry = COMDrawingResources::getInstance();
        for (int i = 0; i < kCategories; ++i) {
            registry->setCategoryColor(category(i), QColor(0, 0, kMarkerBlue));
            registry->registerComp(component(i), category(i));
        }

        std::atomic<bool> done {false};
        std::atomic<int> wrongColours {0};
        std::atomic<qint64> lookups {0};
        std::vector<std::thread> readers;
        for (int r = 0; r < kReaders; ++r) {
            readers.emplace_back([&, r] {
                qint64 mine = 0;
                for (int i = r; !done.load(std::memory_order_relaxed); ++i) {
                    const QColor *colour = registry->getComponentColor(component(i % kCategories));
                    if (!colour || colour->blue() != kMarkerBlue)
                        wrongColours.fetch_add(1);
                    ++mine;
                }
                lookups.fetch_add(mine);
            });
        }

        for (int i = 0; i < kColourChanges; ++i)
            registry->setCategoryColor(category(i % kCategories), QColor(i % 256, 0, kMarkerBlue));
        for (int n = 0; n < kDocumentChanges; ++n) {
            QDomDocument doc;
            registry->initDocumentTree(doc, QStringLiteral("race"));
            for (int i = 0; i < kCategories; ++i) {
                QString key = category(i);
                QColor colour(n % 256, 1, kMarkerBlue);
                registry->replaceCategoryColorEntry(key, colour, doc);
            }
            registry->setResources(doc);
        }
        done = true;
        for (std::thread &reader : readers)
            reader.join();

        qInfo("%lld look-ups during %d colour and %d document changes", qint64(lookups.load()),
              kColourChanges, kDocumentChanges);
        QVERIFY(lookups.load() > 0);
        QCOMPARE(wrongColours.load(), 0);
        // The last document's colours are the ones looked up now.
        for (int i = 0; i < kCategories; ++i)
            QCOMPARE(*registry->getComponentColor(component(i)),
                     QColor((kDocumentChanges - 1) % 256, 1, kMarkerBlue));
    }
};

CM_TEST_MAIN(TestCategoryColourRace)
#include "tst_category_colour_race.moc"
