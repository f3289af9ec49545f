// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// Registry core: the instance, the current and built-in tables and their
// accessors, setCategoryColor, the resources path and the version text.
// Cases that depend on how the process's one registry was first built run
// in registry_probe, a process of their own.

#include "COMDrawingResources.h"
#include "builtin_keys.h"
#include "child_process.h"
#include "test_main.h"

#include <QSet>
#include <QTemporaryDir>

#include <pwd.h>
#include <unistd.h>

namespace {

using cm_test::builtInCategoryKeys;

struct ProbeResult
{
    int exitCode = -1;
    QString output;
    QString errors;
};

ProbeResult runProbe(const QStringList &arguments, const cm_test::ChildOptions &options)
{
    const cm_test::ChildRun run
        = cm_test::runChild(QStringLiteral(CM_REGISTRY_PROBE), arguments, options);
    ProbeResult result;
    if (!run.failure.isEmpty()) {
        result.errors = QStringLiteral("probe did not finish: ") + run.failure;
        return result;
    }
    result.exitCode = run.exitCode;
    result.output = QString::fromLocal8Bit(run.output);
    result.errors = QString::fromLocal8Bit(run.errors);
    return result;
}

} // namespace

class TestRegistry : public QObject
{
    Q_OBJECT

private:
    COMDrawingResources *registry = nullptr;

private slots:
    void initTestCase()
    {
        registry = COMDrawingResources::getInstance();
        QVERIFY(registry);
    }

    void getInstanceAlwaysGivesTheSameObject()
    {
        QCOMPARE(COMDrawingResources::getInstance(), registry);
        QCOMPARE(COMDrawingResources::getInstance(), registry);
        QVERIFY(!registry->parent());
    }

    void currentLineLooksAreCopiesOfTheBuiltInOnes()
    {
        const QStringList &keys = registry->getLineList();
        QCOMPARE(keys.size(), 16);
        for (const QString &key : keys) {
            const LINE_LOOK *current = registry->getLineLook(key);
            const LINE_LOOK *builtIn = registry->getDefaultLineLook(key);
            QVERIFY2(current && builtIn, qPrintable(key));
            QVERIFY2(current != builtIn, qPrintable(key));
            QCOMPARE(current->color, builtIn->color);
            QCOMPARE(current->penStyle, builtIn->penStyle);
            // Lookups hand out the stored record, not a fresh one.
            QCOMPARE(registry->getLineLook(key), current);
            QCOMPARE(registry->getDefaultLineLook(key), builtIn);
        }
    }

    void currentCategoryColoursAreCopiesOfTheBuiltInOnes()
    {
        for (const QString &key : builtInCategoryKeys()) {
            QColor *current = registry->getCategoryColor(key);
            QColor *builtIn = registry->getDefaultCategoryColor(key);
            QVERIFY2(current && builtIn, qPrintable(key));
            QVERIFY2(current != builtIn, qPrintable(key));
            QCOMPARE(*current, *builtIn);
            QCOMPARE(registry->getCategoryColor(key), current);
        }
    }

    void writingThroughTheCurrentColourChangesItInPlaceOnly()
    {
        const QString key = QStringLiteral("lib17");
        QColor *current = registry->getCategoryColor(key);
        QVERIFY(current);
        const QColor builtIn = *registry->getDefaultCategoryColor(key);
        const QColor saved = *current;

        current->setRgb(1, 2, 3);
        QCOMPARE(registry->getCategoryColor(key), current);
        QCOMPARE(*registry->getCategoryColor(key), QColor(1, 2, 3));
        QCOMPARE(*registry->getDefaultCategoryColor(key), builtIn);

        *current = saved;
    }

    void keysAreCaseSensitive_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("isLineType");
        QTest::addColumn<bool>("isCategory");

        QTest::newRow("signal") << "signal" << true << false;
        QTest::newRow("Signal") << "Signal" << false << false;
        QTest::newRow("SIGNAL") << "SIGNAL" << false << false;
        QTest::newRow("meca2D") << "meca2D" << true << false;
        QTest::newRow("meca2d") << "meca2d" << false << false;
        QTest::newRow("signal, leading space") << " signal" << false << false;
        QTest::newRow("signal, trailing space") << "signal " << false << false;
        QTest::newRow("lines") << "lines" << false << true;
        QTest::newRow("Lines") << "Lines" << false << false;
        QTest::newRow("LIB01") << "LIB01" << false << false;
        QTest::newRow("lib1") << "lib1" << false << false;
        QTest::newRow("Usericon1") << "Usericon1" << false << false;
        QTest::newRow("empty") << "" << false << false;
    }

    void keysAreCaseSensitive()
    {
        QFETCH(QString, key);
        QFETCH(bool, isLineType);
        QFETCH(bool, isCategory);

        QCOMPARE(registry->getLineLook(key) != nullptr, isLineType);
        QCOMPARE(registry->getDefaultLineLook(key) != nullptr, isLineType);
        QCOMPARE(registry->getCategoryColor(key) != nullptr, isCategory);
        QCOMPARE(registry->getDefaultCategoryColor(key) != nullptr, isCategory);
    }

    void colourForPortType_data()
    {
        QTest::addColumn<QString>("portType");
        QTest::addColumn<QColor>("expected");

        QTest::newRow("hflow") << "hflow" << QColor(0, 0, 255);
        QTest::newRow("pflow") << "pflow" << QColor(139, 19, 79);
        QTest::newRow("meca2D") << "meca2D" << QColor(0, 130, 0);
        // Port types without a line look come out opaque black.
        QTest::newRow("sensor") << "sensor" << QColor(Qt::black);
        QTest::newRow("Hflow") << "Hflow" << QColor(Qt::black);
        QTest::newRow("empty") << "" << QColor(Qt::black);
        QTest::newRow("category key") << "lines" << QColor(Qt::black);
    }

    void colourForPortType()
    {
        QFETCH(QString, portType);
        QFETCH(QColor, expected);

        const QColor colour = registry->getColorForPortType(portType);
        QCOMPARE(colour, expected);
        QCOMPARE(colour.alpha(), 255);
    }

    void colourForPortTypeIsTheCurrentLineColour()
    {
        for (const QString &key : registry->getLineList())
            QCOMPARE(registry->getColorForPortType(key), registry->getLineLook(key)->color);
    }

    void setCategoryColorAddsAKeyToTheCurrentTableOnly()
    {
        const QString key = QStringLiteral("tst-new-category");
        QVERIFY(!registry->getCategoryColor(key));

        registry->setCategoryColor(key, QColor(12, 34, 56));

        QVERIFY(registry->getCategoryColor(key));
        QCOMPARE(*registry->getCategoryColor(key), QColor(12, 34, 56));
        QVERIFY(!registry->getDefaultCategoryColor(key));
    }

    void setCategoryColorStoresANewRecordEachTime()
    {
        const QString key = QStringLiteral("lib07");
        QColor *builtIn = registry->getDefaultCategoryColor(key);
        const QColor builtInValue = *builtIn;
        QColor *first = registry->getCategoryColor(key);
        QVERIFY(first);
        const QColor firstValue = *first;

        registry->setCategoryColor(key, QColor(1, 2, 3));
        QColor *second = registry->getCategoryColor(key);
        QVERIFY(second && second != first && second != builtIn);
        QCOMPARE(*second, QColor(1, 2, 3));
        // The pointer handed out before still holds the old colour.
        QCOMPARE(*first, firstValue);

        // The same colour again still gives a new record.
        registry->setCategoryColor(key, QColor(1, 2, 3));
        QColor *third = registry->getCategoryColor(key);
        QVERIFY(third && third != second && third != first);
        QCOMPARE(*third, QColor(1, 2, 3));
        QCOMPARE(*second, QColor(1, 2, 3));
        QCOMPARE(*first, firstValue);

        QCOMPARE(registry->getDefaultCategoryColor(key), builtIn);
        QCOMPARE(*builtIn, builtInValue);

        registry->setCategoryColor(key, builtInValue);
        QCOMPARE(*registry->getCategoryColor(key), builtInValue);
    }

    void setCategoryColorStoresACopy_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QColor>("colour");

        QTest::newRow("existing key") << "usericon3" << QColor(10, 20, 30);
        QTest::newRow("new key") << "tst-copied-category" << QColor(10, 20, 30);
        QTest::newRow("alpha kept") << "tst-translucent-category" << QColor(10, 20, 30, 100);
    }

    void setCategoryColorStoresACopy()
    {
        QFETCH(QString, key);
        QFETCH(QColor, colour);

        QColor *builtIn = registry->getDefaultCategoryColor(key);
        const QColor builtInValue = builtIn ? *builtIn : QColor();
        QColor callers = colour;
        registry->setCategoryColor(key, callers);
        callers.setRgb(200, 201, 202);

        QColor *stored = registry->getCategoryColor(key);
        QVERIFY(stored && stored != &callers);
        QCOMPARE(*stored, colour);
        QCOMPARE(stored->alpha(), colour.alpha());

        if (builtIn) {
            QCOMPARE(*builtIn, builtInValue);
            registry->setCategoryColor(key, builtInValue);
        }
    }

    void versionTextIsEmpty()
    {
        const char *version = GetDLLVersion_color_management();
        QVERIFY(version);
        QCOMPARE(version[0], '\0');
        // A constant owned by the module: the same text every call.
        QCOMPARE(GetDLLVersion_color_management(), version);
    }

    void resourcesPathFollowsTheHomeDirectory_data()
    {
        // "@" stands for a fresh temporary folder, which is also the child's
        // working directory. "fromHome" rows set HOME and let zeb_info
        // answer; the others hand the library GetHOMEDir()'s text as is.
        QTest::addColumn<bool>("fromHome");
        QTest::addColumn<QString>("homeDir");
        QTest::addColumn<QString>("expected");

        QTest::newRow("HOME without trailing slash") << true << "@/u"
                                                     << "@/u/.ZEBResources";
        QTest::newRow("HOME with trailing slash") << true << "@/u/"
                                                  << "@/u/.ZEBResources";
        QTest::newRow("home dir without trailing slash") << false << "@/u"
                                                         << "@/u/.ZEBResources";
        QTest::newRow("home dir with trailing slash") << false << "@/u/"
                                                      << "@/u/.ZEBResources";
        QTest::newRow("relative home dir") << false << "rel/u"
                                           << "@/rel/u/.ZEBResources";
        QTest::newRow("empty home dir") << false << ""
                                        << "@/.ZEBResources";
    }

    void resourcesPathFollowsTheHomeDirectory()
    {
        QFETCH(bool, fromHome);
        QFETCH(QString, homeDir);
        QFETCH(QString, expected);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString base = QDir(folder.path()).canonicalPath();
        homeDir.replace(QLatin1Char('@'), base);
        expected.replace(QLatin1Char('@'), base);

        cm_test::ChildOptions options;
        options.workingDirectory = base;
        options.unset << QStringLiteral("PROBE_HOME_DIR");
        if (fromHome) {
            options.home = homeDir;
        } else {
            // HOME still points into the folder, away from the real home.
            options.home = base + QStringLiteral("/unused-home");
            options.environment.insert(QStringLiteral("PROBE_HOME_DIR"), homeDir);
        }
        const ProbeResult result = runProbe({QStringLiteral("resources-path")}, options);
        QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
        QCOMPARE(result.output, expected + QLatin1Char('\n'));
    }

    // Without HOME, QDir::homePath() says "/"; the user database knows the
    // home (as root, a save would otherwise make /.ZEBResources).
    void resourcesPathWithoutHomeComesFromTheUserDatabase_data()
    {
        QTest::addColumn<bool>("unset");
        QTest::newRow("HOME unset") << true;
        QTest::newRow("HOME empty") << false;
    }

    void resourcesPathWithoutHomeComesFromTheUserDatabase()
    {
        QFETCH(bool, unset);
        const passwd *user = ::getpwuid(::getuid());
        if (!user || !user->pw_dir || user->pw_dir[0] != '/')
            CM_SKIP("the user database has no home for this user");
        cm_test::ChildOptions options;
        options.unset << QStringLiteral("PROBE_HOME_DIR");
        if (unset)
            options.unset << QStringLiteral("HOME");
        else
            options.environment.insert(QStringLiteral("HOME"), QString());
        // Only the path is asked for: nothing is read or written there.
        const ProbeResult result = runProbe({QStringLiteral("resources-path")}, options);
        QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
        const QString home = QDir::cleanPath(QFile::decodeName(user->pw_dir));
        QCOMPARE(result.output, QDir(home).filePath(QStringLiteral(".ZEBResources")) + '\n');
    }

    void concurrentFirstCallsBuildOneInstance()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        cm_test::ChildOptions options;
        options.home = home.path();
        options.unset << QStringLiteral("PROBE_HOME_DIR");

        const ProbeResult result
            = runProbe({QStringLiteral("first-call-race"), QStringLiteral("32")}, options);
        QVERIFY2(result.exitCode == 0, qPrintable(result.errors));

        QMap<QString, QString> seen;
        for (const QString &line : result.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList pair = line.split(QLatin1Char(' '));
            QCOMPARE(pair.size(), 2);
            seen.insert(pair.at(0), pair.at(1));
        }
        QCOMPARE(seen.value(QStringLiteral("constructions")), QStringLiteral("1"));
        QCOMPARE(seen.value(QStringLiteral("distinct-pointers")), QStringLiteral("1"));
        QCOMPARE(seen.value(QStringLiteral("null-pointers")), QStringLiteral("0"));
        QCOMPARE(seen.value(QStringLiteral("later-call-same")), QStringLiteral("1"));
        QCOMPARE(seen.value(QStringLiteral("member-same")), QStringLiteral("1"));
    }
};

CM_TEST_MAIN(TestRegistry)
#include "tst_registry.moc"
