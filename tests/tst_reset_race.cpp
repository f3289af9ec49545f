// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// The thread-safe register calls against resets, which change the category
// table as setCategoryColor does and take the same lock: readers look up
// components, their categories and the key list while the main thread sets
// colours and resets them (a built-in key gets its built-in colour back, a
// key of its own leaves the table). Every colour seen must be one that was
// set. Run under ThreadSanitizer too (label tsan).

#include "test_main.h"

#include <COMDrawingResources.h>

#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

constexpr int kReaders = 4;
constexpr int kRounds = 1500;
// Every colour set has this blue; built-in colours are told by their key.
constexpr int kMarkerBlue = 77;

QString builtinKey(int i)
{
    return QStringLiteral("lib%1").arg(i + 1, 2, 10, QLatin1Char('0'));
}

QString ownKey(int i)
{
    return QStringLiteral("own-category-%1").arg(i);
}

} // namespace

class TestResetRace : public QObject
{
    Q_OBJECT

private slots:
    void lookupsRaceWithResets()
    {
        COMDrawingResources *registry = COMDrawingResources::getInstance();
        constexpr int keys = 4;
        QList<QColor> builtin;
        for (int i = 0; i < keys; ++i) {
            builtin << *registry->getBuiltinCategoryColor(builtinKey(i));
            QVERIFY(builtin.last().blue() != kMarkerBlue);
            registry->registerComp(QStringLiteral("builtin-%1").arg(i), builtinKey(i));
            registry->registerComp(QStringLiteral("own-%1").arg(i), ownKey(i));
        }

        std::atomic<bool> done {false};
        std::atomic<int> wrong {0};
        std::atomic<qint64> lookups {0};
        std::vector<std::thread> readers;
        for (int r = 0; r < kReaders; ++r) {
            readers.emplace_back([&, r] {
                qint64 mine = 0;
                for (int i = r; !done.load(std::memory_order_relaxed); ++i) {
                    const int k = i % keys;
                    const QColor *b
                        = registry->getComponentColor(QStringLiteral("builtin-%1").arg(k));
                    if (!b || (b->blue() != kMarkerBlue && *b != builtin.at(k)))
                        wrong.fetch_add(1);
                    const QColor *o = registry->getComponentColor(QStringLiteral("own-%1").arg(k));
                    if (o && o->blue() != kMarkerBlue)
                        wrong.fetch_add(1);
                    if (registry->getComponentCategory(QStringLiteral("own-%1").arg(k))
                        != ownKey(k))
                        wrong.fetch_add(1);
                    if (i % 64 == 0 && registry->getCategoryKeys().size() < 72)
                        wrong.fetch_add(1);
                    ++mine;
                }
                lookups.fetch_add(mine);
            });
        }

        for (int n = 0; n < kRounds; ++n) {
            const int k = n % keys;
            registry->setCategoryColor(builtinKey(k), QColor(n % 256, 0, kMarkerBlue));
            registry->setCategoryColor(ownKey(k), QColor(n % 256, 0, kMarkerBlue));
            if (n % 3 == 0) {
                registry->resetCategoryColor(builtinKey(k));
                registry->resetCategoryColor(ownKey(k));
            } else if (n % 50 == 0) {
                registry->resetResources();
            }
        }
        done = true;
        for (std::thread &reader : readers)
            reader.join();

        QVERIFY(lookups.load() > 0);
        QCOMPARE(wrong.load(), 0);
        registry->resetResources();
        for (int i = 0; i < keys; ++i) {
            QCOMPARE(*registry->getComponentColor(QStringLiteral("builtin-%1").arg(i)),
                     builtin.at(i));
            QVERIFY(!registry->getComponentColor(QStringLiteral("own-%1").arg(i)));
        }
    }
};

CM_TEST_MAIN(TestResetRace)
#include "tst_reset_race.moc"
