// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// What the fuzz targets in fuzz/ found, each kept from coming back.

#include "COMDrawingResources.h"
#include "encoded_text.h"
#include "resources_test_util.h"
#include "test_main.h"

#include <QDomDocument>

#include <climits>
#include <type_traits>

using cm_test::ByteOrderMark;
using cm_test::encoded;
using cm_test::readBytes;
using cm_test::userResourcesPath;
using cm_test::writeBytes;

class TestFuzzFindings : public QObject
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

    // Found by glyph_images: an int outside 0..3 made a PORT_FACE that the
    // type could not hold, undefined behaviour in the host's own call.
    void anyIntIsAPortFace_data()
    {
        static_assert(std::is_same<std::underlying_type_t<PORT_FACE>, int>::value,
                      "a host may pass any int as a face");
        QTest::addColumn<int>("face");
        QTest::newRow("INT_MIN") << INT_MIN;
        QTest::newRow("-1") << -1;
        QTest::newRow("4") << 4;
        QTest::newRow("INT_MAX") << INT_MAX;
    }

    void anyIntIsAPortFace()
    {
        QFETCH(int, face);
        const PORT_FACE portFace = PORT_FACE(face);
        const QString key = QStringLiteral("remote");
        QCOMPARE(COMDrawingResources::GetBitmapForPort(key, portFace, Qt::white, Qt::black),
                 COMDrawingResources::GetBitmapForPortType(key, Qt::white, Qt::black));
    }

    // Found by resources_file: a file read in the encoding its XML
    // declaration names was written back as UTF-8 under that same
    // declaration, so the next read turned "Grün" into "GrÃ¼n".
    void fileInAnotherEncodingKeepsItsTextWhenWrittenBack_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("read");
        const QString green = QStringLiteral("Gr\u00fcn \u00e6");
        const auto document = [](const char *declaration, const QString &key) {
            return QString::fromLatin1(declaration)
                + QStringLiteral("\n<RESOURCES DOC_VERSION=\"1\" VERSION=\"v\">\n"
                                 " <CATEGORY_COLOR>\n  <CATEGORY NAME=\"%1\" R=\"1\" G=\"2\" "
                                 "B=\"3\"/>\n </CATEGORY_COLOR>\n</RESOURCES>\n")
                      .arg(key);
        };
        const QString euro = QStringLiteral("\u20ac uro");
        const QByteArray latin1 = encoded(
            document("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", green), "ISO-8859-1");
        const QByteArray windows1252 = encoded(
            document("<?xml version='1.0' encoding='windows-1252'?>", euro), "windows-1252");
        QTest::newRow("ISO-8859-1") << latin1 << green << true;
        QTest::newRow("windows-1252, single quotes") << windows1252 << euro << true;
        // Qt writes this declaration back as encoding='ISO'8859-1': no XML.
        // No encoding name holds a quote; the stream parser, which reading
        // uses on every Qt, refuses it (Qt 5's old DOM parser read it).
        const QString plain = QStringLiteral("usericon1");
        const QByteArray quoted
            = document("<?xml version=\"1.0\" encoding=\"ISO'8859-1\" standalone='yes'?>", plain)
                  .toUtf8();
        QTest::newRow("quote in the declaration") << quoted << plain << false;
        const QByteArray utf16
            = encoded(document("<?xml version=\"1.0\" encoding=\"UTF-16\"?>", green), "UTF-16",
                      ByteOrderMark::With);
        QTest::newRow("UTF-16") << utf16 << green << true;
    }

    void fileInAnotherEncodingKeepsItsTextWhenWrittenBack()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, name);
        QFETCH(bool, read);
        QVERIFY(writeBytes(userResourcesPath(), file));
        const auto entryName = [](const QDomDocument &doc) {
            return doc.elementsByTagName(QStringLiteral("CATEGORY"))
                .item(0)
                .toElement()
                .attribute(QStringLiteral("NAME"));
        };

        QDomDocument doc;
        QCOMPARE(registry->readResourcesFile(doc), read);
        if (!read)
            return;
        QCOMPARE(entryName(doc), name);
        QVERIFY(registry->writeResourcesFile(doc));

        const QByteArray written = readBytes(userResourcesPath());
        QVERIFY(written.startsWith("<?xml version='1.0' encoding='UTF-8'?>\n"));
        QVERIFY(written.contains("NAME=\"" + name.toUtf8() + '"'));
        QDomDocument readBack;
        QVERIFY(registry->readResourcesFile(readBack));
        QCOMPARE(entryName(readBack), name);
    }

    // Found by resources_file: Qt's parser lets in characters that XML does
    // not allow. A lone surrogate came out of the written UTF-8 file as
    // "?", a key the document never held; U+FFFF stops the parser.
    void characterThatXmlForbidsIsNeitherReadNorWritten_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("read");
        const auto entry = [](const QString &name) {
            return QStringLiteral(
                       "<RESOURCES><CATEGORY_COLOR><CATEGORY NAME=\"%1\" R=\"1\" G=\"2\" "
                       "B=\"3\"/></CATEGORY_COLOR></RESOURCES>")
                .arg(name);
        };
        QTest::newRow("lone surrogate in UTF-16")
            << encoded(entry(QChar(0xd800)), "UTF-16", ByteOrderMark::With) << false;
        QTest::newRow("&#xD800;") << entry(QStringLiteral("&#xD800;")).toUtf8() << false;
        QTest::newRow("&#0;") << entry(QStringLiteral("&#0;")).toUtf8() << false;
        QTest::newRow("&#x1;") << entry(QStringLiteral("&#x1;")).toUtf8() << false;
        QTest::newRow("&#xFFFF;") << entry(QStringLiteral("&#xFFFF;")).toUtf8() << false;
        QTest::newRow("surrogate pair in UTF-16")
            << encoded(entry(QStringLiteral("\U0001F600")), "UTF-16", ByteOrderMark::With) << true;
        QTest::newRow("&#x1F600;") << entry(QStringLiteral("&#x1F600;")).toUtf8() << true;
        QTest::newRow("tab, line feed") << entry(QStringLiteral("&#9;&#10;")).toUtf8() << true;
    }

    void characterThatXmlForbidsIsNeitherReadNorWritten()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, read);
        QVERIFY(writeBytes(userResourcesPath(), file));
        QDomDocument doc;
        QCOMPARE(registry->readResourcesFile(doc), read);
        if (!read)
            return;
        // What was read is written, and reads back the same.
        QVERIFY(registry->writeResourcesFile(doc));
        QDomDocument readBack;
        QVERIFY(registry->readResourcesFile(readBack));
        QCOMPARE(cm_test::dump(readBack), cm_test::dump(doc));
    }

    void documentWithACharacterThatXmlForbidsIsNotWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("lone surrogate") << QString(QChar(0xdc00));
        QTest::newRow("NUL") << QString(QChar(0));
        QTest::newRow("U+FFFE") << QString(QChar(0xfffe));
    }

    void documentWithACharacterThatXmlForbidsIsNotWritten()
    {
        QFETCH(QString, name);
        const QByteArray previous = "<RESOURCES/>";
        QVERIFY(writeBytes(userResourcesPath(), previous));
        QDomDocument doc;
        registry->initDocumentTree(doc, QStringLiteral("v"));
        QColor colour(1, 2, 3);
        QString key = QStringLiteral("key") + name;
        registry->replaceCategoryColorEntry(key, colour, doc);
        QVERIFY(!registry->writeResourcesFile(doc));
        QCOMPARE(readBytes(userResourcesPath()), previous);
    }
};

CM_TEST_MAIN(TestFuzzFindings)
#include "tst_fuzz_findings.moc"
