// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// getComponentColor, which the header calls thread-safe, against changes of
// the category table: setCategoryColor and setResources' category entries
// swap the record that a look-up reads. Readers on several threads look up
// components while the main thread changes their categories; every colour
// seen must be one that was set. Run under ThreadSanitizer too (label tsan),
// which reports the race itself.

#include "COMDrawingResources.h"
#include "reader_race.h"
#include "test_main.h"

#include <QDomDocument>
#include <QtTest>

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

        const cm_test::RaceOutcome outcome = cm_test::raceReadersWith(
            kReaders,
            [&](int i) {
                const QColor *colour = registry->getComponentColor(component(i % kCategories));
                return !colour || colour->blue() != kMarkerBlue ? 1 : 0;
            },
            [&] {
                for (int i = 0; i < kColourChanges; ++i)
                    registry->setCategoryColor(category(i % kCategories),
                                               QColor(i % 256, 0, kMarkerBlue));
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
            });

        qInfo("%lld look-ups during %d colour and %d document changes", outcome.lookups,
              kColourChanges, kDocumentChanges);
        QVERIFY(outcome.lookups > 0);
        QCOMPARE(outcome.wrong, 0);
        // The last document's colours are the ones looked up now.
        for (int i = 0; i < kCategories; ++i)
            QCOMPARE(*registry->getComponentColor(component(i)),
                     QColor((kDocumentChanges - 1) % 256, 1, kMarkerBlue));
    }
};

CM_TEST_MAIN(TestCategoryColourRace)
#include "tst_category_colour_race.moc"
