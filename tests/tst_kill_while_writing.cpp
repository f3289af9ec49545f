// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// A resources file that is being replaced when its writer dies is never
// lost: a child rewrites the file in a loop (documents A and B in turn) and
// is killed with SIGKILL at a random moment, again and again; after every
// kill the file must hold A or B whole.

#include "COMDrawingResources.h"
#include "builtin_keys.h"
#include "child_process.h"
#include "resources_test_util.h"
#include "test_main.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <signal.h>

namespace {

constexpr int kills = 200;
constexpr int maxDelayUs = 5000;

// A realistic document: every built-in category and line type, coloured
// from the seed.
QDomDocument fullDocument(COMDrawingResources *registry, const QString &version, int seed)
{
    QDomDocument doc;
    registry->initDocumentTree(doc, version);
    const QStringList categories = cm_test::builtInCategoryKeys();
    int n = seed;
    for (QString category : qAsConst(categories)) {
        QColor colour(n % 256, (n * 7) % 256, (n * 13) % 256);
        registry->replaceCategoryColorEntry(category, colour, doc);
        ++n;
    }
    for (const QString &line : registry->getLineList()) {
        QColor colour((n * 3) % 256, (n * 5) % 256, n % 256);
        registry->replaceLineColorEntry(line, colour, Qt::PenStyle(n % 6), doc);
        ++n;
    }
    return doc;
}

QString canonical(const QDomDocument &doc)
{
    return doc.doctype().name() + QLatin1Char('|') + cm_test::dump(doc);
}

} // namespace

class TestKillWhileWriting : public QObject
{
    Q_OBJECT

private slots:
    void killedWriterLeavesTheOldOrTheNewDocument()
    {
        COMDrawingResources *registry = COMDrawingResources::getInstance();
        QTemporaryDir documents;
        QVERIFY(documents.isValid());
        const QDomDocument a = fullDocument(registry, QStringLiteral("A"), 0);
        const QDomDocument b = fullDocument(registry, QStringLiteral("B"), 100);
        const QString pathA = documents.filePath(QStringLiteral("a.xml"));
        const QString pathB = documents.filePath(QStringLiteral("b.xml"));
        QVERIFY(cm_test::writeBytes(pathA, a.toString(1).toUtf8()));
        QVERIFY(cm_test::writeBytes(pathB, b.toString(1).toUtf8()));
        const QString canonicalA = canonical(a);
        const QString canonicalB = canonical(b);
        QVERIFY(canonicalA != canonicalB);

        QDomDocument first = a;
        QVERIFY(registry->writeResourcesFile(first));

        // The child writes into this process's own (fresh) home.
        cm_test::ChildOptions options;
        options.home = QDir::homePath();
        options.timeoutMs = 10000;
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);

        int foundA = 0;
        int foundB = 0;
        QElapsedTimer clock;
        clock.start();
        for (int kill = 0; kill < kills; ++kill) {
            cm_test::Child writer(options);
            QProcess &child = writer.process();
            QVERIFY2(writer.start(QStringLiteral(CM_RESOURCES_CHILD),
                                  {QStringLiteral("rewrite-loop"), pathA, pathB}),
                     qPrintable(child.errorString()));
            while (!child.canReadLine() && child.state() == QProcess::Running)
                child.waitForReadyRead(10000);
            QVERIFY2(child.readLine() == "ready\n",
                     qPrintable(QString::fromLocal8Bit(child.readAllStandardError())));

            QThread::usleep(random.bounded(maxDelayUs + 1));
            QCOMPARE(::kill(pid_t(child.processId()), SIGKILL), 0);
            QVERIFY(child.waitForFinished(10000));
            // Killed, not given up: the loop ran until the signal.
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);

            QDomDocument doc;
            QVERIFY2(registry->readResourcesFile(doc),
                     qPrintable(QStringLiteral("kill %1 (seed %2): the file does not parse")
                                    .arg(kill)
                                    .arg(seed)));
            const QString found = canonical(doc);
            QVERIFY2(found == canonicalA || found == canonicalB,
                     qPrintable(
                         QStringLiteral("kill %1 (seed %2): neither A nor B").arg(kill).arg(seed)));
            ++(found == canonicalA ? foundA : foundB);
        }

        // A kill between the naming of the temporary file and its rename
        // leaves that file behind. Counted, never removed: the temporary home
        // goes whole at the end of the run.
        QStringList strays
            = QDir(QDir::homePath())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        strays.removeAll(QStringLiteral(".ZEBResources"));
        qInfo("%d kills in %lld ms (seed %u): %d left A, %d left B; %d stray temporary files",
              kills, clock.elapsed(), seed, foundA, foundB, int(strays.size()));
    }
};

CM_TEST_MAIN(TestKillWhileWriting)
#include "tst_kill_while_writing.moc"
