// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// Writing the resources file: what a save may replace and what it keeps of
// the file it replaces. The device case runs in a child of its own, in a
// private mount namespace (tst_resources_file_processes).

#include "COMDrawingResources.h"
#include "resources_test_util.h"
#include "test_main.h"

#include <QDomDocument>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using cm_test::readBytes;
using cm_test::userResourcesPath;
using cm_test::writeBytes;

namespace {

const QByteArray oldText = "<RESOURCES VERSION=\"old\"/>\n";

// What stands at the user's path before a save.
enum class Place { Regular, LinkToRegular, LinkToFifo, Fifo, Directory, LinkToDirectory, Dangling };

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

bool isFifo(const QString &path)
{
    struct stat status;
    return ::lstat(encoded(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

} // namespace

Q_DECLARE_METATYPE(Place)

class TestResourcesWriter : public QObject
{
    Q_OBJECT

private:
    COMDrawingResources *registry = nullptr;
    QTemporaryDir elsewhere; // where links point

    QDomDocument newDocument()
    {
        QDomDocument doc;
        registry->initDocumentTree(doc, QStringLiteral("new"));
        return doc;
    }

    static void clearPath()
    {
        const QString path = userResourcesPath();
        QFileInfo info(path);
        if (info.isDir() && !info.isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }

private slots:
    void initTestCase()
    {
        registry = COMDrawingResources::getInstance();
        QVERIFY(elsewhere.isValid());
    }

    void cleanup() { clearPath(); }

    void replacesOnlyARegularFile_data()
    {
        QTest::addColumn<Place>("place");
        QTest::addColumn<bool>("written");
        QTest::newRow("regular file") << Place::Regular << true;
        QTest::newRow("link to a regular file") << Place::LinkToRegular << true;
        QTest::newRow("link to a FIFO") << Place::LinkToFifo << false;
        QTest::newRow("FIFO") << Place::Fifo << false;
        QTest::newRow("directory") << Place::Directory << false;
        QTest::newRow("link to a directory") << Place::LinkToDirectory << false;
        QTest::newRow("link that leads nowhere") << Place::Dangling << false;
    }

    void replacesOnlyARegularFile()
    {
        QFETCH(Place, place);
        QFETCH(bool, written);
        const QString path = userResourcesPath();
        QTemporaryDir away(elsewhere.filePath(QStringLiteral("XXXXXX")));
        QVERIFY(away.isValid());
        const QString target = away.filePath(QStringLiteral("target"));
        switch (place) {
        case Place::Regular:
            QVERIFY(writeBytes(path, oldText));
            break;
        case Place::LinkToRegular:
            QVERIFY(writeBytes(target, oldText));
            QVERIFY(QFile::link(target, path));
            break;
        case Place::LinkToFifo:
            QCOMPARE(::mkfifo(encoded(target).constData(), 0600), 0);
            QVERIFY(QFile::link(target, path));
            break;
        case Place::Fifo:
            QCOMPARE(::mkfifo(encoded(path).constData(), 0600), 0);
            break;
        case Place::Directory:
            QVERIFY(QDir().mkdir(path));
            break;
        case Place::LinkToDirectory:
            QVERIFY(QDir().mkdir(target));
            QVERIFY(QFile::link(target, path));
            break;
        case Place::Dangling:
            QVERIFY(QFile::link(target, path));
            break;
        }
        const QStringList homeBefore = QDir::home().entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

        QDomDocument doc = newDocument();
        QCOMPARE(registry->writeResourcesFile(doc), written);

        const QFileInfo info(path);
        switch (place) {
        case Place::Regular:
            QVERIFY(readBytes(path).contains("VERSION=\"new\""));
            break;
        case Place::LinkToRegular:
            // The link stays; its target holds the new text; nothing is left
            // beside either.
            QVERIFY(info.isSymLink());
            QCOMPARE(info.symLinkTarget(), QFileInfo(target).absoluteFilePath());
            QVERIFY(readBytes(target).contains("VERSION=\"new\""));
            QCOMPARE(QDir(away.path())
                         .entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                    | QDir::NoDotAndDotDot),
                     QStringList {QStringLiteral("target")});
            break;
        case Place::LinkToFifo:
            QVERIFY(info.isSymLink());
            QVERIFY(isFifo(target));
            break;
        case Place::Fifo:
            QVERIFY(isFifo(path));
            break;
        case Place::Directory:
            QVERIFY(info.isDir() && !info.isSymLink());
            break;
        case Place::LinkToDirectory:
            QVERIFY(info.isSymLink());
            QVERIFY(QFileInfo(target).isDir());
            break;
        case Place::Dangling:
            QVERIFY(info.isSymLink());
            QVERIFY(!QFileInfo::exists(target));
            break;
        }
        QCOMPARE(QDir::home().entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                        | QDir::NoDotAndDotDot),
                 homeBefore);
    }

    // A save keeps the replaced file's permissions, and its owner and group
    // where they are another's (only root can make them so).
    void keepsOwnerGroupAndPermissions_data()
    {
        QTest::addColumn<bool>("otherOwner");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("0600, own") << false << 0600 << false;
        QTest::newRow("0644, own") << false << 0644 << false;
        QTest::newRow("0600, another's") << true << 0600 << false;
        QTest::newRow("0640, another's, through a link") << true << 0640 << true;
    }

    void keepsOwnerGroupAndPermissions()
    {
        QFETCH(bool, otherOwner);
        QFETCH(int, mode);
        QFETCH(bool, throughLink);
        if (otherOwner && ::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        constexpr uid_t otherId = 65534;
        const QString path = userResourcesPath();
        const QString file = throughLink ? elsewhere.filePath(QStringLiteral("owned")) : path;
        QVERIFY(writeBytes(file, oldText));
        const QByteArray name = encoded(file);
        QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);
        if (otherOwner)
            QCOMPARE(::chown(name.constData(), otherId, otherId), 0);
        if (throughLink)
            QVERIFY(QFile::link(file, path));
        struct stat before;
        QCOMPARE(::stat(name.constData(), &before), 0);

        QDomDocument doc = newDocument();
        QVERIFY(registry->writeResourcesFile(doc));

        struct stat after;
        QCOMPARE(::stat(name.constData(), &after), 0);
        QVERIFY(readBytes(file).contains("VERSION=\"new\""));
        QVERIFY(after.st_ino != before.st_ino); // replaced, not written in place
        QCOMPARE(int(after.st_mode & 07777), mode);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        if (throughLink)
            QFile::remove(file);
    }
};

CM_TEST_MAIN(TestResourcesWriter)
#include "tst_resources_writer.moc"
