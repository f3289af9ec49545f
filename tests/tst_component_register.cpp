// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// Component register: component name to category, the primary entry
// deciding, removal, and the colour looked up through the category table.

#include "COMDrawingResources.h"
#include "registry_internals.h"
#include "test_main.h"

#include <QAtomicInt>

#include <thread>
#include <vector>

class TestComponentRegister : public QObject
{
    Q_OBJECT

private:
    COMDrawingResources *registry = nullptr;

    QColor *colourOf(const char *category) const
    {
        return registry->getCategoryColor(QString::fromLatin1(category));
    }

private slots:
    void initTestCase()
    {
        registry = COMDrawingResources::getInstance();
        QVERIFY(registry);
        // The cases below need categories of different colours.
        QVERIFY(colourOf("lib01") && colourOf("lib08") && colourOf("lib20"));
        QVERIFY(*colourOf("lib01") != *colourOf("lib08"));
    }

    void init() { registry->clearCompRegister(); }

    void unregisteredNameHasNoColour()
    {
        QVERIFY(!registry->getComponentColor(QStringLiteral("never-registered")));
        QVERIFY(!registry->getComponentColor(QString()));
    }

    void registeredNameGivesTheCategorysOwnRecord()
    {
        registry->registerComp(QStringLiteral("pump"), QStringLiteral("lib08"));
        QCOMPARE(registry->getComponentColor(QStringLiteral("pump")), colourOf("lib08"));
    }

    void emptyNameIsNeverRegistered()
    {
        registry->registerComp(QString(), QStringLiteral("lib01"));
        registry->registerComp(QStringLiteral(""), QStringLiteral("lib08"));
        QVERIFY(!registry->getComponentColor(QString()));
        QVERIFY(!registry->getComponentColor(QStringLiteral("")));
    }

    void firstRegistrationDecides()
    {
        const QString name = QStringLiteral("valve");
        registry->registerComp(name, QStringLiteral("lib01"));
        registry->registerComp(name, QStringLiteral("lib08"));
        QCOMPARE(registry->getComponentColor(name), colourOf("lib01"));
        registry->registerComp(name, QStringLiteral("lib20"));
        registry->registerComp(name, QStringLiteral("lib08"));
        QCOMPARE(registry->getComponentColor(name), colourOf("lib01"));
    }

    // The register leans on two rules of QMultiMap that Qt 5 and Qt 6 share:
    // insert puts a key's new entry in front of its older ones, and find
    // gives the first. Each later category then stands right behind the
    // primary, ahead of the older ones.
    void laterEntriesStandBehindThePrimaryNewestFirst()
    {
        const QString name = QStringLiteral("ordered");
        for (const char *category : {"lib01", "lib02", "lib03", "lib04"})
            registry->registerComp(name, QString::fromLatin1(category));
        registry->registerComp(QStringLiteral("other"), QStringLiteral("lib05"));

        const QMultiMap<QString, QString> &entries = cm_test::compRegister(*registry);
        QCOMPARE(entries.values(name),
                 (QStringList {QStringLiteral("lib01"), QStringLiteral("lib04"),
                               QStringLiteral("lib03"), QStringLiteral("lib02")}));
        QCOMPARE(entries.constFind(name).value(), QStringLiteral("lib01"));
        QCOMPARE(entries.size(), 5);
        QCOMPARE(registry->getComponentColor(name), colourOf("lib01"));
    }

    void unregisterRemovesEveryEntryOfTheName()
    {
        const QString name = QStringLiteral("valve");
        registry->registerComp(name, QStringLiteral("lib01"));
        registry->registerComp(name, QStringLiteral("lib08"));
        registry->registerComp(name, QStringLiteral("lib01"));
        registry->unregisterComp(name);
        QVERIFY(!registry->getComponentColor(name));

        // A later registration decides afresh.
        registry->registerComp(name, QStringLiteral("lib08"));
        QCOMPARE(registry->getComponentColor(name), colourOf("lib08"));
    }

    void samePairTwiceGoesWithOneUnregister()
    {
        const QString name = QStringLiteral("valve");
        registry->registerComp(name, QStringLiteral("lib01"));
        registry->registerComp(name, QStringLiteral("lib01"));
        registry->unregisterComp(name);
        QVERIFY(!registry->getComponentColor(name));
    }

    void unregisteringAnotherNameChangesNothing()
    {
        registry->registerComp(QStringLiteral("valve"), QStringLiteral("lib01"));
        registry->unregisterComp(QStringLiteral("pump"));
        registry->unregisterComp(QStringLiteral("Valve"));
        registry->unregisterComp(QString());
        QCOMPARE(registry->getComponentColor(QStringLiteral("valve")), colourOf("lib01"));
    }

    void namesAreCaseSensitive()
    {
        registry->registerComp(QStringLiteral("Valve"), QStringLiteral("lib01"));
        QCOMPARE(registry->getComponentColor(QStringLiteral("Valve")), colourOf("lib01"));
        QVERIFY(!registry->getComponentColor(QStringLiteral("valve")));
        QVERIFY(!registry->getComponentColor(QStringLiteral("VALVE")));

        // A name differing in case is a name of its own.
        registry->registerComp(QStringLiteral("valve"), QStringLiteral("lib08"));
        QCOMPARE(registry->getComponentColor(QStringLiteral("valve")), colourOf("lib08"));
        QCOMPARE(registry->getComponentColor(QStringLiteral("Valve")), colourOf("lib01"));
    }

    void categoryWithoutColourGivesNullUntilItGetsOne()
    {
        const QString category = QStringLiteral("tst-uncoloured");
        QVERIFY(!registry->getCategoryColor(category));
        registry->registerComp(QStringLiteral("valve"), category);
        registry->registerComp(QStringLiteral("pipe"), QString());
        QVERIFY(!registry->getComponentColor(QStringLiteral("valve")));
        QVERIFY(!registry->getComponentColor(QStringLiteral("pipe")));

        registry->setCategoryColor(category, QColor(9, 8, 7));
        QColor *colour = registry->getComponentColor(QStringLiteral("valve"));
        QVERIFY(colour);
        QCOMPARE(colour, registry->getCategoryColor(category));
        QCOMPARE(*colour, QColor(9, 8, 7));
    }

    void colourIsLookedUpOnEveryCall()
    {
        const QString name = QStringLiteral("valve");
        const QColor saved = *colourOf("lib20");
        registry->registerComp(name, QStringLiteral("lib20"));
        QColor *before = registry->getComponentColor(name);
        QVERIFY(before);

        registry->setCategoryColor(QStringLiteral("lib20"), QColor(1, 2, 3));
        QColor *after = registry->getComponentColor(name);
        QVERIFY(after && after != before);
        QCOMPARE(after, colourOf("lib20"));
        QCOMPARE(*after, QColor(1, 2, 3));
        QCOMPARE(*before, saved);

        registry->setCategoryColor(QStringLiteral("lib20"), saved);
    }

    void clearRemovesEveryName()
    {
        registry->registerComp(QStringLiteral("valve"), QStringLiteral("lib01"));
        registry->registerComp(QStringLiteral("pump"), QStringLiteral("lib08"));
        registry->registerComp(QStringLiteral("pump"), QStringLiteral("lib01"));
        registry->clearCompRegister();
        QVERIFY(!registry->getComponentColor(QStringLiteral("valve")));
        QVERIFY(!registry->getComponentColor(QStringLiteral("pump")));

        registry->registerComp(QStringLiteral("pump"), QStringLiteral("lib01"));
        QCOMPARE(registry->getComponentColor(QStringLiteral("pump")), colourOf("lib01"));
    }

    void concurrentUseKeepsEachThreadsView()
    {
        // A sanity run: every thread works on names of its own and on one
        // shared name whose primary entry is fixed before they start.
        const QString shared = QStringLiteral("shared");
        registry->registerComp(shared, QStringLiteral("lib01"));
        QColor *sharedColour = colourOf("lib01");
        const char *categories[] = {"lib01", "lib08", "lib20", "lines"};
        const int threadCount = 8;
        const int rounds = 2000;
        QAtomicInt faults;

        std::vector<std::thread> threads;
        for (int t = 0; t < threadCount; ++t) {
            threads.emplace_back([&, t] {
                const QString own = QStringLiteral("own-%1").arg(t);
                const QString category = QString::fromLatin1(categories[t % 4]);
                QColor *expected = registry->getCategoryColor(category);
                for (int i = 0; i < rounds; ++i) {
                    registry->registerComp(own, category);
                    registry->registerComp(shared, category);
                    if (registry->getComponentColor(own) != expected)
                        faults.ref();
                    if (registry->getComponentColor(shared) != sharedColour)
                        faults.ref();
                    registry->unregisterComp(own);
                    if (registry->getComponentColor(own))
                        faults.ref();
                }
            });
        }
        for (std::thread &thread : threads)
            thread.join();

        QCOMPARE(faults.loadRelaxed(), 0);
        QCOMPARE(registry->getComponentColor(shared), sharedColour);
        registry->unregisterComp(shared);
        QVERIFY(!registry->getComponentColor(shared));
    }
};

CM_TEST_MAIN(TestComponentRegister)
#include "tst_component_register.moc"
