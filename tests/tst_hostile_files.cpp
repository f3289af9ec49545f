// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// Hostile and broken resources files. Each case builds the registry in a
// fresh process (resources_child), since a process reads the file once:
// the build must not crash, readResourcesFile must answer, and the tables
// must be either the built-in ones (file refused) or the file's (file
// applied). Prints the time and peak memory that each case took. Below
// them, the regressions of what these cases found.

#include "COMDrawingResources.h"
#include "child_process.h"
#include "encoded_text.h"
#include "resources_test_util.h"
#include "test_main.h"

#include <QDomDocument>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUuid>
#include <QXmlStreamReader>

#include <sys/stat.h>
#include <unistd.h>

using cm_test::readBytes;
using cm_test::userResourcesPath;
using cm_test::writeBytes;

namespace {

constexpr uid_t unprivilegedId = 65534;
// The largest file that readResourcesFile reads (documented in the header).
constexpr int sizeLimit = 1 << 20;

// The one entry that every hostile file carries besides its attack: the
// tables are the file's when it is there.
const QByteArray userEntry = "<CATEGORY NAME=\"usericon1\" R=\"10\" G=\"20\" B=\"30\"/>";
const QString userEntryKey
    = QStringLiteral("category ") + QString::fromLatin1(QByteArray("usericon1").toHex());
const QString userEntryValue = QStringLiteral("10,20,30,255");

struct Probe
{
    QString failure; // why the child did not finish cleanly; empty if it did
    int read = -1;
    QMap<QString, QString> tables; // "category|line KEY_HEX" -> value
    qint64 buildMs = -1;
    qint64 peakKb = -1;
    qint64 wallMs = -1;
};

Probe runChild(const QString &home, const QStringList &arguments, bool unprivileged = false)
{
    QStringList options {QStringLiteral("--measure")};
    if (unprivileged)
        options << QStringLiteral("--unprivileged");
    cm_test::ChildOptions childOptions;
    childOptions.home = home;
    const cm_test::ChildRun child
        = cm_test::runChild(QStringLiteral(CM_RESOURCES_CHILD), options + arguments, childOptions);
    Probe probe;
    if (!child.failure.isEmpty()) {
        probe.failure = child.failure;
        return probe;
    }
    probe.wallMs = child.wallMs;
    if (!child.succeeded()) {
        probe.failure = QStringLiteral("child crashed or failed (exit %1): %2")
                            .arg(child.exitCode)
                            .arg(QString::fromLocal8Bit(child.errors));
        return probe;
    }
    for (const QByteArray &line : child.output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        const QByteArray &word = words.first();
        if (word == "read")
            probe.read = words.value(1).toInt();
        else if (word == "category" || word == "line")
            probe.tables.insert(QString::fromLatin1(word + ' ' + words.value(1)),
                                QString::fromLatin1(words.value(2)));
        else if (word == "build-ms")
            probe.buildMs = words.value(1).toLongLong();
        else if (word == "peak-kb")
            probe.peakKb = words.value(1).toLongLong();
    }
    return probe;
}

Probe probeTables(const QString &home, bool unprivileged = false)
{
    return runChild(home, {QStringLiteral("tables")}, unprivileged);
}

QString resourcesPathIn(const QString &home)
{
    return QDir(home).filePath(QStringLiteral(".ZEBResources"));
}

QString keyOf(const QString &tableKey)
{
    const QString hex = tableKey.section(QLatin1Char(' '), 1);
    return hex == QLatin1String("-") ? QString()
                                     : QString::fromUtf8(QByteArray::fromHex(hex.toLatin1()));
}

// A resources file whose category section holds the user's entry and
// `inside`, after an optional document type declaration.
QByteArray resourcesFile(const QByteArray &doctype, const QByteArray &inside,
                         const QByteArray &rootAttributes = QByteArray())
{
    return doctype + "\n<RESOURCES DOC_VERSION=\"1\" VERSION=\"v\"" + rootAttributes
        + ">\n <CATEGORY_COLOR>\n  " + inside + "\n  " + userEntry
        + "\n </CATEGORY_COLOR>\n</RESOURCES>\n";
}

// The NAME of the first CATEGORY as Qt's stream parser, which reading uses
// on every Qt, reads it from the text.
QString nameAsParsed(const QByteArray &content)
{
    QDomDocument doc;
    QXmlStreamReader reader(content);
    reader.setNamespaceProcessing(false);
    doc.setContent(&reader, false);
    return doc.elementsByTagName(QStringLiteral("CATEGORY"))
        .item(0)
        .toElement()
        .attribute(QStringLiteral("NAME"));
}

QByteArray billionLaughs()
{
    QByteArray entities = "  <!ENTITY lol0 \"lol\">\n";
    for (int level = 1; level <= 9; ++level) {
        entities += "  <!ENTITY lol" + QByteArray::number(level) + " \"";
        for (int i = 0; i < 10; ++i)
            entities += "&lol" + QByteArray::number(level - 1) + ';';
        entities += "\">\n";
    }
    return resourcesFile(
        "<!DOCTYPE RESOURCES [\n" + entities + "]>",
        "<CATEGORY NAME=\"laughs\" R=\"1\" G=\"2\" B=\"3\" NOTE=\"&lol9;\"/>&lol9;",
        " NOTE=\"&lol9;\"");
}

// One entity of 64 KB, named 20,000 times: 1.3 GB once expanded, from a
// file of some 200 KB and with no nesting for a depth limit to catch.
QByteArray quadraticBlowUp()
{
    const QByteArray reference = "&big;";
    return resourcesFile("<!DOCTYPE RESOURCES [\n  <!ENTITY big \"" + QByteArray(65536, 'x')
                             + "\">\n]>",
                         "<CATEGORY NAME=\"blowup\" R=\"1\" G=\"2\" B=\"3\" NOTE=\""
                             + reference.repeated(20000) + "\"/>");
}

// Some 50 MB of entries, all the user's own.
QByteArray fiftyMegabytes()
{
    const QByteArray entry = "\n  " + userEntry;
    return resourcesFile("<!DOCTYPE RESOURCES>", entry.repeated(50 * 1000 * 1000 / entry.size()));
}

QByteArray deeplyNested(int levels)
{
    QByteArray open = "<a>";
    QByteArray close = "</a>";
    return resourcesFile("<!DOCTYPE RESOURCES>", open.repeated(levels) + close.repeated(levels));
}

// The text as UTF-7 that an XML declaration names, with every '<' written
// as "+ADw-": no markup left for a check that reads the bytes.
QByteArray inUtf7(const QByteArray &ascii)
{
    QByteArray text = ascii;
    return "<?xml version=\"1.0\" encoding=\"UTF-7\"?>" + text.replace("<", "+ADw-");
}

QByteArray inUtf16(const QByteArray &ascii)
{
    return cm_test::encoded(QString::fromLatin1(ascii), "UTF-16BE", cm_test::ByteOrderMark::With);
}

QByteArray binaryGarbage()
{
    QRandomGenerator random(5);
    QByteArray bytes(65536, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    return bytes;
}

enum class Setup { File, Directory, UnreadableFile, NamedPipe, EndlessDevice, LinkToFile };

// How readResourcesFile must answer.
enum Verdict { Refused = 0, Accepted = 1 };

struct CaseTiming
{
    QString name;
    QString read;
    qint64 buildMs;
    qint64 wallMs;
    qint64 peakKb;
};

} // namespace

Q_DECLARE_METATYPE(Setup)

class TestHostileFiles : public QObject
{
    Q_OBJECT

private:
    COMDrawingResources *registry = nullptr;
    QMap<QString, QString> builtIn;
    qint64 baselinePeakKb = 0;
    QList<CaseTiming> timings;
    QTemporaryDir secrets;
    QString marker;

    // Makes a home for the case in `home` and probes the registry built there.
    Probe buildIn(QTemporaryDir &home, Setup setup, const QByteArray &content)
    {
        const QString path = resourcesPathIn(home.path());
        switch (setup) {
        case Setup::File:
            if (!writeBytes(path, content))
                qFatal("cannot write the hostile file");
            break;
        case Setup::Directory:
            QDir(home.path()).mkdir(QStringLiteral(".ZEBResources"));
            break;
        case Setup::UnreadableFile:
            if (!writeBytes(path, resourcesFile("<!DOCTYPE RESOURCES>", QByteArray())))
                qFatal("cannot write the unreadable file");
            if (chmod(QFile::encodeName(path).constData(), 0) != 0)
                qFatal("chmod failed");
            // Root reads every file: the child drops to an ordinary user that
            // owns the home and the file.
            if (geteuid() == 0
                && (chown(QFile::encodeName(home.path()).constData(), unprivilegedId,
                          unprivilegedId)
                        != 0
                    || chown(QFile::encodeName(path).constData(), unprivilegedId, unprivilegedId)
                        != 0))
                qFatal("chown failed");
            return probeTables(home.path(), true);
        case Setup::NamedPipe:
            if (mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
                qFatal("mkfifo failed");
            break;
        case Setup::EndlessDevice:
            if (!QFile::link(QStringLiteral("/dev/zero"), path))
                qFatal("cannot link /dev/zero");
            break;
        case Setup::LinkToFile:
            if (!writeBytes(home.filePath(QStringLiteral("elsewhere")), content)
                || !QFile::link(home.filePath(QStringLiteral("elsewhere")), path))
                qFatal("cannot link the file");
            break;
        }
        return probeTables(home.path());
    }

    // The built-in tables with the entries of a file applied: the user's
    // entry, and `others` set to 1,2,3.
    QMap<QString, QString> filesTables(const QStringList &others) const
    {
        QMap<QString, QString> tables = builtIn;
        tables.insert(userEntryKey, userEntryValue);
        for (const QString &name : others)
            tables.insert(QStringLiteral("category ")
                              + (name.isEmpty() ? QStringLiteral("-")
                                                : QString::fromLatin1(name.toUtf8().toHex())),
                          QStringLiteral("1,2,3,255"));
        return tables;
    }

    void record(const Probe &probe)
    {
        const QString function = QString::fromLatin1(QTest::currentTestFunction());
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        timings << CaseTiming {function == QLatin1String("registryBuildsOnAHostileFile")
                                   ? tag
                                   : function + QLatin1String(": ") + tag,
                               QString::number(probe.read), probe.buildMs, probe.wallMs,
                               probe.peakKb};
    }

private slots:
    void initTestCase()
    {
        registry = COMDrawingResources::getInstance();
        QVERIFY(registry);
        QVERIFY(secrets.isValid());
        marker = QStringLiteral("cm-secret-") + QUuid::createUuid().toString(QUuid::Id128);

        QTemporaryDir emptyHome;
        QVERIFY(emptyHome.isValid());
        const Probe probe = probeTables(emptyHome.path());
        QVERIFY2(probe.failure.isEmpty(), qPrintable(probe.failure));
        QCOMPARE(probe.read, 0);
        builtIn = probe.tables;
        baselinePeakKb = probe.peakKb;
        // The probe sees the built-in tables whole.
        QVERIFY(builtIn.contains(userEntryKey));
        QVERIFY(builtIn.value(userEntryKey) != userEntryValue);
        QCOMPARE(builtIn.size(), registry->getLineList().size() + 72);
        timings << CaseTiming {QStringLiteral("no file (baseline)"), QStringLiteral("0"),
                               probe.buildMs, probe.wallMs, probe.peakKb};
    }

    void cleanupTestCase()
    {
        qInfo("%-70s %4s %9s %9s %9s", "case", "read", "build ms", "wall ms", "peak MB");
        for (const CaseTiming &t : qAsConst(timings))
            qInfo("%-70s %4s %9lld %9lld %9.1f", qPrintable(t.name), qPrintable(t.read), t.buildMs,
                  t.wallMs, double(t.peakKb) / 1024.0);
    }

    void registryBuildsOnAHostileFile_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("verdict");

        QTest::newRow("plain file (control)")
            << Setup::File << resourcesFile("<!DOCTYPE RESOURCES>", QByteArray()) << int(Accepted);
        QTest::newRow("billion laughs") << Setup::File << billionLaughs() << int(Refused);
        QTest::newRow("quadratic blow-up") << Setup::File << quadraticBlowUp() << int(Refused);
        // Refused without being read: the DOM would cost some 2.5 GB.
        QTest::newRow("50 MB of entries") << Setup::File << fiftyMegabytes() << int(Refused);
        QTest::newRow("100,000 levels deep") << Setup::File << deeplyNested(100000) << int(Refused);
        QTest::newRow("binary garbage") << Setup::File << binaryGarbage() << int(Refused);
        QTest::newRow("empty file") << Setup::File << QByteArray() << int(Refused);
        // XML allows no NUL, though Qt's parser lets one through.
        QTest::newRow("NUL byte") << Setup::File
                                  << resourcesFile("<!DOCTYPE RESOURCES>",
                                                   QByteArray("<X/>\0<Y/>", 9))
                                  << int(Refused);
        QTest::newRow("a directory") << Setup::Directory << QByteArray() << int(Refused);
        QTest::newRow("unreadable file") << Setup::UnreadableFile << QByteArray() << int(Refused);
    }

    void registryBuildsOnAHostileFile()
    {
        QFETCH(Setup, setup);
        QFETCH(QByteArray, content);
        QFETCH(int, verdict);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        // Whatever the child did to its home, it can go again.
        const auto restore
            = qScopeGuard([&home] { chmod(QFile::encodeName(home.path()).constData(), 0700); });

        const Probe probe = buildIn(home, setup, content);
        QVERIFY2(probe.failure.isEmpty(), qPrintable(probe.failure));
        record(probe);
        QCOMPARE(probe.read, verdict);
        QCOMPARE(probe.tables, verdict == Accepted ? filesTables({}) : builtIn);
        // Refused unread: no more memory than for no file at all.
        if (content.size() > sizeLimit)
            QVERIFY2(probe.peakKb < baselinePeakKb + 16 * 1024,
                     qPrintable(QStringLiteral("peak %1 kB").arg(probe.peakKb)));
    }

    void externalEntityStaysOutside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("verdict");
        // Categories besides the user's entry that the file sets to 1,2,3.
        QTest::addColumn<QStringList>("others");
        const QByteArray secretEntry = QFile::encodeName(secrets.filePath(QStringLiteral("entry")));
        const QByteArray secretDtd = QFile::encodeName(secrets.filePath(QStringLiteral("dtd")));
        QTest::newRow("general entity in content") << resourcesFile(
            "<!DOCTYPE RESOURCES [\n  <!ENTITY ext SYSTEM \"file://" + secretEntry + "\">\n]>",
            "&ext;") << int(Refused) << QStringList();
        QTest::newRow("relative system id")
            << resourcesFile("<!DOCTYPE RESOURCES [\n  <!ENTITY ext SYSTEM \"../"
                                 + QFileInfo(secrets.path()).fileName().toUtf8() + "/entry\">\n]>",
                             "&ext;")
            << int(Refused) << QStringList();
        // The document type is not fetched, and the reference it would
        // resolve stays unresolved: Qt 5's parser leaves the name empty,
        // Qt 6's keeps the reference as its text. The parser decides.
        const QByteArray externalType
            = resourcesFile("<!DOCTYPE RESOURCES SYSTEM \"file://" + secretDtd + "\">",
                            "<CATEGORY NAME=\"&leak;\" R=\"1\" G=\"2\" B=\"3\"/>");
        QTest::newRow("external document type")
            << externalType << int(Accepted) << QStringList {nameAsParsed(externalType)};
        QTest::newRow("parameter entity")
            << resourcesFile("<!DOCTYPE RESOURCES [\n  <!ENTITY % ext SYSTEM \"file://" + secretDtd
                                 + "\">\n  %ext;\n]>",
                             "<CATEGORY NAME=\"&leak;\" R=\"1\" G=\"2\" B=\"3\"/>")
            << int(Refused) << QStringList();
    }

    void externalEntityStaysOutside()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, verdict);
        QFETCH(QStringList, others);
        // What a resolved entity would bring in: an entry and a declaration
        // that both carry the marker.
        QVERIFY(writeBytes(secrets.filePath(QStringLiteral("entry")),
                           "<CATEGORY NAME=\"" + marker.toUtf8() + "\" R=\"1\" G=\"2\" B=\"3\"/>"
                               + marker.toUtf8()));
        QVERIFY(writeBytes(secrets.filePath(QStringLiteral("dtd")),
                           "<!ENTITY leak \"" + marker.toUtf8() + "\">"));
        QVERIFY(!content.contains(marker.toUtf8()));
        QTemporaryDir home(QDir(secrets.path()).filePath(QStringLiteral("../cm-home-XXXXXX")));
        QVERIFY(home.isValid());

        const Probe probe = buildIn(home, Setup::File, content);
        QVERIFY2(probe.failure.isEmpty(), qPrintable(probe.failure));
        record(probe);
        for (auto it = probe.tables.cbegin(); it != probe.tables.cend(); ++it)
            QVERIFY2(!keyOf(it.key()).contains(marker), qPrintable(keyOf(it.key())));
        QCOMPARE(probe.read, verdict);
        QCOMPARE(probe.tables, verdict == Accepted ? filesTables(others) : builtIn);

        const Probe written = runChild(home.path(), {QStringLiteral("write-back")});
        QVERIFY2(written.failure.isEmpty(), qPrintable(written.failure));
        QVERIFY(!readBytes(resourcesPathIn(home.path())).contains(marker.toUtf8()));
    }

    // Regression: the 50 MB file took 9 s and 2.2 GB to load.
    void fileLargerThanTheLimitIsNotRead_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("at the limit") << sizeLimit << true;
        QTest::newRow("a byte above") << sizeLimit + 1 << false;
    }

    void fileLargerThanTheLimitIsNotRead()
    {
        QFETCH(int, size);
        QFETCH(bool, read);
        // The user's entry, padded to the size by a comment.
        const QByteArray file = resourcesFile("<!DOCTYPE RESOURCES>", "<!---->");
        const int at = file.indexOf("<!--") + 4;
        const QByteArray content
            = file.left(at) + QByteArray(size - file.size(), 'x') + file.mid(at);
        QCOMPARE(content.size(), size);
        QVERIFY(writeBytes(userResourcesPath(), content));

        QDomDocument doc;
        QCOMPARE(registry->readResourcesFile(doc), read);
        QCOMPARE(doc.isNull(), !read);
    }

    // Regression: a file written above the limit would be refused at the
    // next start, and every entry in it lost.
    void documentLargerThanTheLimitIsNotWritten_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("written");
        QTest::newRow("at the limit") << sizeLimit << true;
        QTest::newRow("a byte above") << sizeLimit + 1 << false;
    }

    void documentLargerThanTheLimitIsNotWritten()
    {
        QFETCH(int, size);
        QFETCH(bool, written);
        const QByteArray previous = resourcesFile("<!DOCTYPE RESOURCES>", QByteArray());
        QVERIFY(writeBytes(userResourcesPath(), previous));

        QDomDocument doc;
        registry->initDocumentTree(doc, QStringLiteral("big"));
        const int bare = doc.toString(1).toUtf8().size();
        // NOTE="..." adds its value and 8 bytes.
        doc.documentElement().setAttribute(QStringLiteral("NOTE"),
                                           QString(size - bare - 8, QLatin1Char('x')));
        QCOMPARE(doc.toString(1).toUtf8().size(), size);

        QCOMPARE(registry->writeResourcesFile(doc), written);
        const QByteArray onDisk = readBytes(userResourcesPath());
        QCOMPARE(onDisk.size(), written ? size : previous.size());
        QDomDocument readBack;
        QVERIFY(registry->readResourcesFile(readBack));
        if (written)
            QCOMPARE(cm_test::dump(readBack), cm_test::dump(doc));
        else
            QCOMPARE(onDisk, previous);
    }

    // A document built deeper than reading takes would lose every entry
    // at the next start, and its serialising recurses per level.
    void documentDeeperThanTheLimitIsNotWritten_data()
    {
        QTest::addColumn<int>("levels");
        QTest::addColumn<bool>("written");
        QTest::newRow("at the limit") << 256 << true;
        QTest::newRow("a level deeper") << 257 << false;
        QTest::newRow("10,000 levels") << 10000 << false;
    }

    void documentDeeperThanTheLimitIsNotWritten()
    {
        QFETCH(int, levels);
        QFETCH(bool, written);
        const QByteArray previous = resourcesFile("<!DOCTYPE RESOURCES>", QByteArray());
        QVERIFY(writeBytes(userResourcesPath(), previous));

        QDomDocument doc;
        registry->initDocumentTree(doc, QStringLiteral("deep"));
        QDomElement parent = doc.documentElement();
        for (int level = 2; level <= levels; ++level)
            parent = parent.appendChild(doc.createElement(QStringLiteral("a"))).toElement();

        QCOMPARE(registry->writeResourcesFile(doc), written);
        QDomDocument readBack;
        QVERIFY(registry->readResourcesFile(readBack));
        if (written)
            QCOMPARE(cm_test::dump(readBack), cm_test::dump(doc));
        else
            QCOMPARE(readBytes(userResourcesPath()), previous);
    }

    // Regression: a named pipe blocked the start-up for good, and /dev/zero
    // was read until memory ran out.
    void onlyARegularFileIsRead_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<int>("verdict");
        QTest::newRow("named pipe") << Setup::NamedPipe << int(Refused);
        QTest::newRow("link to an endless device") << Setup::EndlessDevice << int(Refused);
        QTest::newRow("directory") << Setup::Directory << int(Refused);
        QTest::newRow("link to a regular file") << Setup::LinkToFile << int(Accepted);
    }

    void onlyARegularFileIsRead()
    {
        QFETCH(Setup, setup);
        QFETCH(int, verdict);
        QTemporaryDir home;
        QVERIFY(home.isValid());

        const Probe probe
            = buildIn(home, setup, resourcesFile("<!DOCTYPE RESOURCES>", QByteArray()));
        QVERIFY2(probe.failure.isEmpty(), qPrintable(probe.failure));
        record(probe);
        QCOMPARE(probe.read, verdict);
        QCOMPARE(probe.tables, verdict == Accepted ? filesTables({}) : builtIn);
    }

    // Regression: one entity of 64 KB named 20,000 times in a file of 200 KB
    // made the start-up throw std::bad_alloc, whatever the encoding.
    void entitiesAreNeverExpanded_data()
    {
        QTest::addColumn<QByteArray>("content");
        const QByteArray blowUp = quadraticBlowUp();
        QTest::newRow("UTF-8") << blowUp;
        QTest::newRow("UTF-16") << inUtf16(blowUp);
        QTest::newRow("UTF-7") << inUtf7(blowUp);
        QTest::newRow("declared by a parameter entity")
            << resourcesFile("<!DOCTYPE RESOURCES [\n  <!ENTITY % declare \"&#60;!ENTITY big '"
                                 + QByteArray(65536, 'x') + "'>\">\n  %declare;\n]>",
                             "<CATEGORY NAME=\"blowup\" R=\"1\" G=\"2\" B=\"3\" NOTE=\""
                                 + QByteArray("&big;").repeated(20000) + "\"/>");
    }

    void entitiesAreNeverExpanded()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir home;
        QVERIFY(home.isValid());

        const Probe probe = buildIn(home, Setup::File, content);
        QVERIFY2(probe.failure.isEmpty(), qPrintable(probe.failure));
        record(probe);
        QCOMPARE(probe.read, 0);
        QCOMPARE(probe.tables, builtIn);
    }

    // Regression: the depth check read the bytes, the parser the text they
    // encode; in UTF-7 the nesting was invisible to the check and 100,000
    // levels overflowed the parser's stack.
    void depthIsCheckedOnTheTextTheParserReads_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("verdict");
        // The undeclared entity stops the strict reader at once. No end
        // tags, to stay below the size limit: the parser recurses before it
        // finds the text cut short.
        const QByteArray deep = resourcesFile("", "&unknown;" + QByteArray("<a>").repeated(100000));
        QTest::newRow("UTF-7, 100,000 levels") << inUtf7(deep) << int(Refused);
        QTest::newRow("UTF-16, 100,000 levels") << inUtf16(deep) << int(Refused);
        QTest::newRow("UTF-7, shallow")
            << inUtf7(resourcesFile("", "<a><a/></a>")) << int(Accepted);
        // Regression: a '[' or a quote in a processing instruction of the
        // internal subset blinded the markup scan that guarded the depth,
        // and 6,000 levels overflowed the stack in toString() at every
        // start-up; without the character reference, at the first save.
        const QByteArray levels
            = QByteArray("<a>").repeated(6000) + QByteArray("</a>").repeated(6000);
        QTest::newRow("'[' in the subset's instruction, 6,000 levels")
            << resourcesFile("<!DOCTYPE R [<?x [?>]>", levels, " A=\"&#65;\"") << int(Refused);
        QTest::newRow("the same without a reference")
            << resourcesFile("<!DOCTYPE R [<?x [?>]>", levels) << int(Refused);
        QTest::newRow("a quote in the subset's instruction, 6,000 levels")
            << resourcesFile("<!DOCTYPE R [<?x \" ?>]>", levels, " A=\"&#65;\"") << int(Refused);
    }

    void depthIsCheckedOnTheTextTheParserReads()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, verdict);
        QTemporaryDir home;
        QVERIFY(home.isValid());

        const Probe probe = buildIn(home, Setup::File, content);
        QVERIFY2(probe.failure.isEmpty(), qPrintable(probe.failure));
        record(probe);
        QCOMPARE(probe.read, verdict);
        QCOMPARE(probe.tables, verdict == Accepted ? filesTables({}) : builtIn);

        // The first save survives too, and keeps a refused file as it was.
        const Probe saved = runChild(home.path(), {QStringLiteral("write-back")});
        QVERIFY2(saved.failure.isEmpty(), qPrintable(saved.failure));
        if (verdict == Refused)
            QCOMPARE(readBytes(resourcesPathIn(home.path())), content);
    }
};

CM_TEST_MAIN(TestHostileFiles)
#include "tst_hostile_files.moc"
