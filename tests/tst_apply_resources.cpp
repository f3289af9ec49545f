// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// Laying a resources document over the current tables: which entries count,
// in what order, how attribute texts become values, which records are
// replaced and which change in place, and what is announced.

#include "COMDrawingResources.h"
#include "builtin_keys.h"
#include "resources_test_util.h"
#include "test_main.h"

#include <QDomDocument>
#include <QSignalSpy>

namespace {

using cm_test::builtInCategoryKeys;

// The current records and values of the given keys.
struct TableSnapshot
{
    QMap<QString, QPair<const QColor *, QColor>> categories;
    QMap<QString, QPair<const LINE_LOOK *, QPair<QColor, int>>> lines;

    static TableSnapshot take(const COMDrawingResources &registry, const QStringList &categoryKeys,
                              const QStringList &lineKeys)
    {
        TableSnapshot snapshot;
        for (const QString &key : categoryKeys) {
            const QColor *colour = registry.getCategoryColor(key);
            snapshot.categories.insert(key, {colour, colour ? *colour : QColor()});
        }
        for (const QString &key : lineKeys) {
            const LINE_LOOK *look = registry.getLineLook(key);
            snapshot.lines.insert(
                key,
                {look,
                 look ? qMakePair(look->color, int(look->penStyle)) : qMakePair(QColor(), -1)});
        }
        return snapshot;
    }

    bool operator==(const TableSnapshot &other) const
    {
        return categories == other.categories && lines == other.lines;
    }
};

// Spies on all three signals of the registry.
struct SignalSpies
{
    explicit SignalSpies(COMDrawingResources *registry)
        : resources(registry, &COMDrawingResources::signalResourcesChanged)
        , categoryResources(registry, &COMDrawingResources::signalCategoryResourcesChanged)
        , categoryColor(registry, &COMDrawingResources::signalCategoryColorChanged)
    { }
    QSignalSpy resources;
    QSignalSpy categoryResources;
    QSignalSpy categoryColor;
};

QDomDocument resourcesWith(const QString &body)
{
    return cm_test::documentFrom(
        QStringLiteral("<RESOURCES DOC_VERSION=\"1\" VERSION=\"t\">%1</RESOURCES>").arg(body));
}

} // namespace

class TestApplyResources : public QObject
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

    void freshDocumentChangesNothing()
    {
        const TableSnapshot before
            = TableSnapshot::take(*registry, builtInCategoryKeys(), registry->getLineList());
        SignalSpies spies(registry);
        QDomDocument doc;
        registry->initDocumentTree(doc, QStringLiteral("v"));
        registry->setResources(doc);
        QVERIFY(TableSnapshot::take(*registry, builtInCategoryKeys(), registry->getLineList())
                == before);
        QCOMPARE(spies.categoryResources.count(), 0);
    }

    void categoryEntry_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QColor>("expected");

        QTest::newRow("built-in key")
            << QStringLiteral("usericon1")
            << QStringLiteral("NAME=\"usericon1\" R=\"10\" G=\"20\" B=\"30\"")
            << QColor(10, 20, 30);
        QTest::newRow("key without a built-in colour")
            << QStringLiteral("own-category")
            << QStringLiteral("NAME=\"own-category\" R=\"1\" G=\"2\" B=\"3\"") << QColor(1, 2, 3);
        QTest::newRow("components at their limits")
            << QStringLiteral("usericon2")
            << QStringLiteral("NAME=\"usericon2\" R=\"0\" G=\"255\" B=\"0\"") << QColor(0, 255, 0);
        QTest::newRow("G missing")
            << QStringLiteral("usericon3") << QStringLiteral("NAME=\"usericon3\" R=\"10\" B=\"30\"")
            << QColor(10, 0, 30);
        QTest::newRow("not a number")
            << QStringLiteral("usericon3")
            << QStringLiteral("NAME=\"usericon3\" R=\"ten\" G=\"20\" B=\"30\"")
            << QColor(0, 20, 30);
        QTest::newRow("hexadecimal is not read")
            << QStringLiteral("usericon3")
            << QStringLiteral("NAME=\"usericon3\" R=\"0x1f\" G=\"20\" B=\"30\"")
            << QColor(0, 20, 30);
        // White space around a number is skipped, Unicode white space too,
        // as Qt 5's QString::toInt skips it (Qt 6's would read 0).
        QTest::newRow("no-break space before R")
            << QStringLiteral("usericon5")
            << QStringLiteral("NAME=\"usericon5\" R=\"&#160;200\" G=\" 20 \" B=\"30&#160;\"")
            << QColor(200, 20, 30);
        QTest::newRow("other Unicode spaces")
            << QStringLiteral("usericon5")
            << QStringLiteral("NAME=\"usericon5\" R=\"&#x2003;1&#x3000;\" G=\"&#x2028;2\" "
                              "B=\"&#x85;3&#x202f;\"")
            << QColor(1, 2, 3);
        QTest::newRow("zero-width space is no white space")
            << QStringLiteral("usericon5")
            << QStringLiteral("NAME=\"usericon5\" R=\"&#x200b;200\" G=\"20\" B=\"30\"")
            << QColor(0, 20, 30);
        // Out of range: an invalid colour, stored and announced all the same.
        QTest::newRow("R 300") << QStringLiteral("usericon4")
                               << QStringLiteral("NAME=\"usericon4\" R=\"300\" G=\"20\" B=\"30\"")
                               << QColor();
        QTest::newRow("B -1") << QStringLiteral("usericon4")
                              << QStringLiteral("NAME=\"usericon4\" R=\"10\" G=\"20\" B=\"-1\"")
                              << QColor();
        QTest::newRow("NAME missing")
            << QString() << QStringLiteral("R=\"4\" G=\"5\" B=\"6\"") << QColor(4, 5, 6);
    }

    void categoryEntry()
    {
        QFETCH(QString, key);
        QFETCH(QString, attributes);
        QFETCH(QColor, expected);

        const QColor *before = registry->getCategoryColor(key);
        const QColor valueBefore = before ? *before : QColor();
        const QColor *defaultBefore = registry->getDefaultCategoryColor(key);
        const QColor defaultValue = defaultBefore ? *defaultBefore : QColor();

        SignalSpies spies(registry);
        QDomDocument doc = resourcesWith(
            QStringLiteral("<CATEGORY_COLOR><CATEGORY %1/></CATEGORY_COLOR>").arg(attributes));
        QVERIFY(!doc.isNull());
        registry->setResources(doc);

        const QColor *after = registry->getCategoryColor(key);
        QVERIFY(after);
        QVERIFY(after != before);
        QCOMPARE(*after, expected);
        if (expected.isValid())
            QCOMPARE(after->alpha(), 255);
        if (before)
            QCOMPARE(*before, valueBefore);
        QCOMPARE(registry->getDefaultCategoryColor(key), defaultBefore);
        if (defaultBefore)
            QCOMPARE(*defaultBefore, defaultValue);

        QCOMPARE(spies.categoryResources.count(), 1);
        QCOMPARE(spies.categoryResources.at(0).at(0).toString(), key);
        QCOMPARE(spies.categoryResources.at(0).at(1).value<QColor>(), expected);
        QCOMPARE(spies.resources.count(), 0);
        QCOMPARE(spies.categoryColor.count(), 0);
    }

    void onlyTheFirstSectionCountsInDocumentOrder()
    {
        QDomDocument doc = resourcesWith(
            QStringLiteral("<CATEGORY NAME=\"order-outside\" R=\"9\" G=\"9\" B=\"9\"/>"
                           "<GROUP>"
                           " <CATEGORY_COLOR>"
                           "  <CATEGORY NAME=\"order-a\" R=\"1\" G=\"0\" B=\"0\"/>"
                           "  <WRAPPER><CATEGORY NAME=\"order-b\" R=\"2\" G=\"0\" B=\"0\">"
                           "   <CATEGORY NAME=\"order-c\" R=\"3\" G=\"0\" B=\"0\"/>"
                           "  </CATEGORY></WRAPPER>"
                           "  <CATEGORY NAME=\"order-a\" R=\"4\" G=\"0\" B=\"0\"/>"
                           " </CATEGORY_COLOR>"
                           "</GROUP>"
                           "<CATEGORY_COLOR><CATEGORY NAME=\"order-second\" R=\"9\" G=\"9\" "
                           "B=\"9\"/></CATEGORY_COLOR>"
                           "<LINE_COLOR><CATEGORY NAME=\"order-in-lines\" R=\"9\" G=\"9\" "
                           "B=\"9\"/></LINE_COLOR>"));
        QVERIFY(!doc.isNull());

        // A receiver connected directly finds each entry applied when it is
        // announced, and the later ones not yet.
        QStringList seen;
        const QMetaObject::Connection connection = connect(
            registry, &COMDrawingResources::signalCategoryResourcesChanged,
            [&](const QString &name, const QColor &colour) {
                const QColor *current = registry->getCategoryColor(name);
                seen << QStringLiteral("%1 %2 %3")
                            .arg(name)
                            .arg(colour.red())
                            .arg(current && *current == colour ? QStringLiteral("applied")
                                                               : QStringLiteral("not applied"));
            });
        registry->setResources(doc);
        disconnect(connection);

        QCOMPARE(seen,
                 (QStringList {
                     QStringLiteral("order-a 1 applied"), QStringLiteral("order-b 2 applied"),
                     QStringLiteral("order-c 3 applied"), QStringLiteral("order-a 4 applied")}));
        QCOMPARE(*registry->getCategoryColor(QStringLiteral("order-a")), QColor(4, 0, 0));
        QVERIFY(!registry->getCategoryColor(QStringLiteral("order-outside")));
        QVERIFY(!registry->getCategoryColor(QStringLiteral("order-second")));
        QVERIFY(!registry->getCategoryColor(QStringLiteral("order-in-lines")));
    }

    void lineEntry_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("penStyle");

        QTest::newRow("dashed signal")
            << QStringLiteral("signal")
            << QStringLiteral("NAME=\"signal\" R=\"1\" G=\"2\" B=\"3\" PEN_STYLE=\"2\"")
            << QColor(1, 2, 3) << int(Qt::DashLine);
        QTest::newRow("PEN_STYLE missing")
            << QStringLiteral("hflow") << QStringLiteral("NAME=\"hflow\" R=\"4\" G=\"5\" B=\"6\"")
            << QColor(4, 5, 6) << int(Qt::NoPen);
        QTest::newRow("PEN_STYLE past Qt's styles")
            << QStringLiteral("thermal")
            << QStringLiteral("NAME=\"thermal\" R=\"4\" G=\"5\" B=\"6\" PEN_STYLE=\"9\"")
            << QColor(4, 5, 6) << 9;
        // A Qt::PenStyle holds no more than its mask.
        QTest::newRow("PEN_STYLE no pen style can hold")
            << QStringLiteral("elect")
            << QStringLiteral("NAME=\"elect\" R=\"4\" G=\"5\" B=\"6\" PEN_STYLE=\"100\"")
            << QColor(4, 5, 6) << int(Qt::NoPen);
        QTest::newRow("colour out of range")
            << QStringLiteral("magnet")
            << QStringLiteral("NAME=\"magnet\" R=\"256\" G=\"5\" B=\"6\" PEN_STYLE=\"1\"")
            << QColor() << int(Qt::SolidLine);
        QTest::newRow("no-break spaces around PEN_STYLE")
            << QStringLiteral("pflow")
            << QStringLiteral("NAME=\"pflow\" R=\"4\" G=\"5\" B=\"6\" PEN_STYLE=\"&#160;3&#160;\"")
            << QColor(4, 5, 6) << int(Qt::DotLine);
        QTest::newRow("line type without a look")
            << QStringLiteral("own-line")
            << QStringLiteral("NAME=\"own-line\" R=\"7\" G=\"8\" B=\"9\" PEN_STYLE=\"3\"")
            << QColor(7, 8, 9) << int(Qt::DotLine);
    }

    void lineEntry()
    {
        QFETCH(QString, key);
        QFETCH(QString, attributes);
        QFETCH(QColor, colour);
        QFETCH(int, penStyle);

        const LINE_LOOK *before = registry->getLineLook(key);
        const QStringList lineList = registry->getLineList();
        QStringList others = lineList;
        others.removeAll(key);
        const TableSnapshot othersBefore
            = TableSnapshot::take(*registry, builtInCategoryKeys(), others);
        const LINE_LOOK *defaultBefore = registry->getDefaultLineLook(key);

        SignalSpies spies(registry);
        QDomDocument doc
            = resourcesWith(QStringLiteral("<LINE_COLOR><LINE %1/></LINE_COLOR>").arg(attributes));
        QVERIFY(!doc.isNull());
        registry->setResources(doc);

        const LINE_LOOK *after = registry->getLineLook(key);
        QVERIFY(after);
        if (before)
            QCOMPARE(after, before); // changed in place
        QCOMPARE(after->color, colour);
        QCOMPARE(int(after->penStyle), penStyle);
        QCOMPARE(registry->getDefaultLineLook(key), defaultBefore);
        QCOMPARE(registry->getLineList(), lineList);
        QVERIFY(TableSnapshot::take(*registry, builtInCategoryKeys(), others) == othersBefore);
        QCOMPARE(spies.categoryResources.count(), 0);
        QCOMPARE(spies.resources.count(), 0);
        QCOMPARE(spies.categoryColor.count(), 0);
    }

    void lineEntriesOfTheFirstSectionInDocumentOrder()
    {
        QDomDocument doc = resourcesWith(QStringLiteral(
            "<LINE NAME=\"rope\" R=\"9\" G=\"9\" B=\"9\" PEN_STYLE=\"5\"/>"
            "<LINE_COLOR>"
            " <LINE NAME=\"bus\" R=\"1\" G=\"1\" B=\"1\" PEN_STYLE=\"1\"/>"
            " <GROUP><LINE NAME=\"remote\" R=\"2\" G=\"2\" B=\"2\" PEN_STYLE=\"2\"/></GROUP>"
            " <LINE NAME=\"bus\" R=\"3\" G=\"3\" B=\"3\" PEN_STYLE=\"3\"/>"
            "</LINE_COLOR>"
            "<LINE_COLOR><LINE NAME=\"geocom\" R=\"9\" G=\"9\" B=\"9\" "
            "PEN_STYLE=\"5\"/></LINE_COLOR>"));
        QVERIFY(!doc.isNull());
        const TableSnapshot untouched = TableSnapshot::take(
            *registry, {}, {QStringLiteral("rope"), QStringLiteral("geocom")});
        registry->setResources(doc);

        QCOMPARE(registry->getLineLook(QStringLiteral("bus"))->color, QColor(3, 3, 3));
        QCOMPARE(registry->getLineLook(QStringLiteral("bus"))->penStyle, Qt::DotLine);
        QCOMPARE(registry->getLineLook(QStringLiteral("remote"))->color, QColor(2, 2, 2));
        QCOMPARE(registry->getLineLook(QStringLiteral("remote"))->penStyle, Qt::DashLine);
        QVERIFY(
            TableSnapshot::take(*registry, {}, {QStringLiteral("rope"), QStringLiteral("geocom")})
            == untouched);
    }
};

CM_TEST_MAIN(TestApplyResources)
#include "tst_apply_resources.moc"
