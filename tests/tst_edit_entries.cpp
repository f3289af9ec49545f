// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// Editing single entries of a resources document: where new sections and
// entries go, which entry a key matches, what an updated entry keeps, and
// that nothing beyond the document changes.

#include "COMDrawingResources.h"
#include "resources_test_util.h"
#include "test_main.h"

#include <QDomDocument>
#include <QSignalSpy>

using cm_test::childTags;
using cm_test::dump;

namespace {

QList<QDomElement> elementsNamed(const QDomDocument &doc, const QString &tag)
{
    QList<QDomElement> elements;
    const QDomNodeList nodes = doc.elementsByTagName(tag);
    for (int i = 0; i < nodes.count(); ++i)
        elements << nodes.at(i).toElement();
    return elements;
}

// Entries of the first section, one nested and one in a second section;
// the comments name each CATEGORY's index in document order.
const char *const matchingFixture
    = "<RESOURCES DOC_VERSION=\"1\" VERSION=\"t\">"
      " <CATEGORY_COLOR>"
      "  <CATEGORY NAME=\"usericon1\" R=\"1\" G=\"1\" B=\"1\" NOTE=\"own\"/>" // 0
      "  <CATEGORY R=\"2\" G=\"2\" B=\"2\"/>"                                 // 1
      "  <GROUP><CATEGORY NAME=\"nested\" R=\"3\" G=\"3\" B=\"3\"/></GROUP>"  // 2
      "  <CATEGORY NAME=\"usericon1\" R=\"4\" G=\"4\" B=\"4\"/>"              // 3
      "  <CATEGORY NAME=\"\" R=\"5\" G=\"5\" B=\"5\"/>"                       // 4
      " </CATEGORY_COLOR>"
      " <CATEGORY_COLOR><CATEGORY NAME=\"second\" R=\"6\" G=\"6\" B=\"6\"/></CATEGORY_COLOR>" // 5
      "</RESOURCES>";

} // namespace

class TestEditEntries : public QObject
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

    void categoryEntryIsAddedOnceThenChanged()
    {
        QDomDocument doc;
        registry->initDocumentTree(doc, QStringLiteral("v"));
        QString key = QStringLiteral("usericon2");
        QColor first(1, 2, 3);
        registry->replaceCategoryColorEntry(key, first, doc);
        QCOMPARE(dump(doc.documentElement()),
                 QStringLiteral("RESOURCES[DOC_VERSION=1,VERSION=v](CATEGORY_COLOR[](CATEGORY[B=3,"
                                "G=2,NAME=usericon2,R=1]()))"));

        QColor second(40, 50, 60, 70);
        registry->replaceCategoryColorEntry(key, second, doc);
        QCOMPARE(dump(doc.documentElement()),
                 QStringLiteral("RESOURCES[DOC_VERSION=1,VERSION=v](CATEGORY_COLOR[](CATEGORY[B=60,"
                                "G=50,NAME=usericon2,R=40]()))"));
    }

    void lineEntryIsAddedOnceThenChanged()
    {
        QDomDocument doc;
        registry->initDocumentTree(doc, QStringLiteral("v"));
        QColor first(1, 2, 3);
        registry->replaceLineColorEntry(QStringLiteral("signal"), first, Qt::DashDotLine, doc);
        QCOMPARE(dump(doc.documentElement()),
                 QStringLiteral("RESOURCES[DOC_VERSION=1,VERSION=v](LINE_COLOR[](LINE[B=3,G=2,NAME="
                                "signal,PEN_STYLE=4,R=1]()))"));

        QColor second(7, 8, 9);
        registry->replaceLineColorEntry(QStringLiteral("signal"), second, Qt::NoPen, doc);
        QCOMPARE(dump(doc.documentElement()),
                 QStringLiteral("RESOURCES[DOC_VERSION=1,VERSION=v](LINE_COLOR[](LINE[B=9,G=8,NAME="
                                "signal,PEN_STYLE=0,R=7]()))"));
    }

    void sectionsStandInTheOrderFirstNeeded_data()
    {
        QTest::addColumn<bool>("lineFirst");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("line first")
            << true
            << QStringList {QStringLiteral("NOTE"), QStringLiteral("LINE_COLOR"),
                            QStringLiteral("CATEGORY_COLOR")};
        QTest::newRow("category first")
            << false
            << QStringList {QStringLiteral("NOTE"), QStringLiteral("CATEGORY_COLOR"),
                            QStringLiteral("LINE_COLOR")};
    }

    void sectionsStandInTheOrderFirstNeeded()
    {
        QFETCH(bool, lineFirst);
        QFETCH(QStringList, expected);
        QDomDocument doc = cm_test::documentFrom(QStringLiteral("<RESOURCES><NOTE/></RESOURCES>"));
        QString category = QStringLiteral("usericon1");
        QColor colour(1, 2, 3);
        if (lineFirst)
            registry->replaceLineColorEntry(QStringLiteral("signal"), colour, Qt::SolidLine, doc);
        registry->replaceCategoryColorEntry(category, colour, doc);
        registry->replaceLineColorEntry(QStringLiteral("hflow"), colour, Qt::SolidLine, doc);
        QCOMPARE(childTags(doc.documentElement()), expected);
    }

    void keyMatchesTheFirstEntryOfTheFirstSection_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("changed"); // index of the CATEGORY changed, -1: a new one appended

        QTest::newRow("exact name, first of two") << QStringLiteral("usericon1") << 0;
        QTest::newRow("nested deeper in the section") << QStringLiteral("nested") << 2;
        QTest::newRow("empty key, NAME missing first") << QString() << 1;
        QTest::newRow("letter case differs") << QStringLiteral("UserIcon1") << -1;
        QTest::newRow("prefix of a name") << QStringLiteral("usericon") << -1;
        QTest::newRow("name only in a later section") << QStringLiteral("second") << -1;
    }

    void keyMatchesTheFirstEntryOfTheFirstSection()
    {
        QFETCH(QString, key);
        QFETCH(int, changed);
        QDomDocument doc = cm_test::documentFrom(QString::fromLatin1(matchingFixture));
        QVERIFY(!doc.isNull());
        const QList<QDomElement> entries = elementsNamed(doc, QStringLiteral("CATEGORY"));
        QStringList before;
        for (const QDomElement &entry : entries)
            before << dump(entry);

        QColor colour(9, 9, 9);
        registry->replaceCategoryColorEntry(key, colour, doc);

        QList<QDomElement> after = elementsNamed(doc, QStringLiteral("CATEGORY"));
        if (changed < 0) {
            // Appended to the first section; everything else as it was.
            QCOMPARE(after.size(), entries.size() + 1);
            const QDomElement added = after.takeAt(5);
            QVERIFY(added.parentNode() == doc.documentElement().firstChildElement());
            QVERIFY(added.nextSibling().isNull());
            QCOMPARE(dump(added), QStringLiteral("CATEGORY[B=9,G=9,NAME=%1,R=9]()").arg(key));
        }
        QCOMPARE(after.size(), entries.size());
        for (int i = 0; i < entries.size(); ++i) {
            QVERIFY(after.at(i) == entries.at(i)); // same node, same place
            if (i != changed) {
                QCOMPARE(dump(after.at(i)), before.at(i));
                continue;
            }
            // Only the colour changes; NAME and the entry's own attributes stay.
            QDomElement expected = cm_test::documentFrom(QString::fromLatin1(matchingFixture))
                                       .elementsByTagName(QStringLiteral("CATEGORY"))
                                       .at(i)
                                       .toElement();
            expected.setAttribute(QStringLiteral("R"), 9);
            expected.setAttribute(QStringLiteral("G"), 9);
            expected.setAttribute(QStringLiteral("B"), 9);
            QCOMPARE(dump(after.at(i)), dump(expected));
        }
    }

    void changedEntryKeepsItsOwnAttributes()
    {
        QDomDocument doc = cm_test::documentFrom(
            QStringLiteral("<RESOURCES><LINE_COLOR><LINE NAME=\"rope\" R=\"1\" G=\"1\" B=\"1\" "
                           "PEN_STYLE=\"1\" WIDTH=\"3\"/></LINE_COLOR></RESOURCES>"));
        QColor colour(2, 3, 4);
        registry->replaceLineColorEntry(QStringLiteral("rope"), colour, Qt::DotLine, doc);
        QCOMPARE(
            dump(doc.documentElement()),
            QStringLiteral(
                "RESOURCES[](LINE_COLOR[](LINE[B=4,G=3,NAME=rope,PEN_STYLE=3,R=2,WIDTH=3]()))"));
    }

    void invalidColourIsWrittenAsBlack()
    {
        QDomDocument doc;
        registry->initDocumentTree(doc, QStringLiteral("v"));
        QString key = QStringLiteral("usericon5");
        QColor invalid;
        registry->replaceCategoryColorEntry(key, invalid, doc);
        QCOMPARE(dump(doc.documentElement().firstChildElement()),
                 QStringLiteral("CATEGORY_COLOR[](CATEGORY[B=0,G=0,NAME=usericon5,R=0]())"));
    }

    void defaultConstructedDocumentStaysEmpty()
    {
        QDomDocument doc;
        QString key = QStringLiteral("usericon1");
        QColor colour(1, 2, 3);
        registry->replaceCategoryColorEntry(key, colour, doc);
        registry->replaceLineColorEntry(QStringLiteral("signal"), colour, Qt::SolidLine, doc);
        QVERIFY(doc.isNull());
        QVERIFY(!doc.hasChildNodes());
        QVERIFY(doc.toString().isEmpty());
    }

    void editingChangesNothingButTheDocument()
    {
        QDomDocument onDisk;
        registry->initDocumentTree(onDisk, QStringLiteral("disk"));
        QVERIFY(registry->writeResourcesFile(onDisk));
        const QByteArray fileBefore = cm_test::readBytes(cm_test::userResourcesPath());

        const QColor *categoryBefore = registry->getCategoryColor(QStringLiteral("usericon6"));
        const QColor categoryValue = *categoryBefore;
        const LINE_LOOK *lineBefore = registry->getLineLook(QStringLiteral("pflow"));
        const LINE_LOOK lineValue = *lineBefore;
        QSignalSpy resources(registry, &COMDrawingResources::signalResourcesChanged);
        QSignalSpy categoryResources(registry,
                                     &COMDrawingResources::signalCategoryResourcesChanged);
        QSignalSpy categoryColor(registry, &COMDrawingResources::signalCategoryColorChanged);

        QDomDocument doc;
        QVERIFY(registry->readResourcesFile(doc));
        QString key = QStringLiteral("usericon6");
        QColor colour(11, 12, 13);
        for (int round = 0; round < 2; ++round) {
            registry->replaceCategoryColorEntry(key, colour, doc);
            registry->replaceLineColorEntry(QStringLiteral("pflow"), colour, Qt::DashLine, doc);
        }

        QCOMPARE(registry->getCategoryColor(QStringLiteral("usericon6")), categoryBefore);
        QCOMPARE(*categoryBefore, categoryValue);
        QCOMPARE(registry->getLineLook(QStringLiteral("pflow")), lineBefore);
        QCOMPARE(lineBefore->color, lineValue.color);
        QCOMPARE(lineBefore->penStyle, lineValue.penStyle);
        QCOMPARE(cm_test::readBytes(cm_test::userResourcesPath()), fileBefore);
        QCOMPARE(resources.count(), 0);
        QCOMPARE(categoryResources.count(), 0);
        QCOMPARE(categoryColor.count(), 0);
    }
};

CM_TEST_MAIN(TestEditEntries)
#include "tst_edit_entries.moc"
