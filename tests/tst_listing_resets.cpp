// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// Listing the keys and the register, the built-in values through a const
// registry, the document edits that take temporaries, and resets in the
// registry and in a document: through the public header, as a host uses it.

#include "builtin_keys.h"
#include "test_main.h"

#include <COMDrawingResources.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QtTest>

namespace {

// The user's file at start-up: a built-in category and line type changed,
// two categories and a line type of its own.
const char kUserFile[] = R"(<!DOCTYPE RESOURCES>
<RESOURCES DOC_VERSION="1" VERSION="1">
 <CATEGORY_COLOR>
  <CATEGORY NAME="zz_added" R="1" G="2" B="3"/>
  <CATEGORY NAME="lib07" R="30" G="144" B="255"/>
  <CATEGORY NAME="aa_added" R="4" G="5" B="6"/>
 </CATEGORY_COLOR>
 <LINE_COLOR>
  <LINE NAME="steam" R="200" G="200" B="200" PEN_STYLE="3"/>
  <LINE NAME="hflow" R="0" G="128" B="128" PEN_STYLE="2"/>
 </LINE_COLOR>
</RESOURCES>
)";

QDomDocument parse(const char *text)
{
    QDomDocument doc;
    if (!doc.setContent(QByteArray(text)))
        qFatal("fixture is not well-formed");
    return doc;
}

// NAME of every entry named tag in the document, in document order.
QStringList names(const QDomDocument &doc, const QString &tag)
{
    QStringList found;
    const QDomNodeList entries = doc.elementsByTagName(tag);
    for (int i = 0; i < entries.size(); ++i)
        found << entries.at(i).toElement().attribute(QStringLiteral("NAME"));
    return found;
}

} // namespace

class TestListingResets : public QObject
{
    Q_OBJECT

    COMDrawingResources *registry = nullptr;

private slots:
    void initTestCase()
    {
        QFile file(QDir::homePath() + QStringLiteral("/.ZEBResources"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(kUserFile) > 0);
        file.close();
        registry = COMDrawingResources::getInstance();
        QVERIFY(registry);
        QVERIFY(registry->getCategoryColor(QStringLiteral("zz_added")));
    }

    // Each test starts from the built-in values with the user's file over them.
    void init()
    {
        registry->resetResources();
        registry->setResources(parse(kUserFile));
    }

    void listsBuiltinKeysThenAddedOnes()
    {
        const QStringList categories = registry->getCategoryKeys();
        const QStringList builtin = cm_test::builtInCategoryKeys();
        QCOMPARE(categories.size(), builtin.size() + 2);
        // The built-in ones in definition order, not key order.
        QCOMPARE(categories.first(), QStringLiteral("lines"));
        QCOMPARE(categories.at(1), QStringLiteral("lib01"));
        auto sortedBuiltin = categories.mid(0, builtin.size());
        sortedBuiltin.sort();
        auto expected = builtin;
        expected.sort();
        QCOMPARE(sortedBuiltin, expected);
        QCOMPARE(categories.mid(builtin.size()),
                 (QStringList {QStringLiteral("aa_added"), QStringLiteral("zz_added")}));

        const QStringList lineTypes = registry->getLineTypeKeys();
        QCOMPARE(lineTypes.mid(0, registry->getLineList().size()), registry->getLineList());
        QCOMPARE(lineTypes.mid(registry->getLineList().size()),
                 QStringList {QStringLiteral("steam")});
        for (const QString &key : lineTypes)
            QVERIFY2(registry->getLineLook(key), qPrintable(key));
        for (const QString &key : categories)
            QVERIFY2(registry->getCategoryColor(key), qPrintable(key));
    }

    void constRegistryGivesBuiltinValues()
    {
        const COMDrawingResources &view = *registry;
        const QColor *lib07 = view.getBuiltinCategoryColor(QStringLiteral("lib07"));
        QVERIFY(lib07);
        QCOMPARE(lib07, registry->getDefaultCategoryColor(QStringLiteral("lib07")));
        QVERIFY(*lib07 != *view.getCategoryColor(QStringLiteral("lib07")));
        QVERIFY(!view.getBuiltinCategoryColor(QStringLiteral("aa_added")));

        const LINE_LOOK *hflow = view.getBuiltinLineLook(QStringLiteral("hflow"));
        QVERIFY(hflow);
        QCOMPARE(hflow, registry->getDefaultLineLook(QStringLiteral("hflow")));
        QCOMPARE(hflow->color, QColor(0, 0, 255));
        QCOMPARE(view.getLineLook(QStringLiteral("hflow"))->penStyle, Qt::DashLine);
        QVERIFY(!view.getBuiltinLineLook(QStringLiteral("steam")));
    }

    void listsTheComponentRegister()
    {
        registry->clearCompRegister();
        QVERIFY(registry->getRegisteredComponents().isEmpty());
        registry->registerComp(QStringLiteral("Valve_01"), QStringLiteral("lib13"));
        registry->registerComp(QStringLiteral("Pump"), QStringLiteral("lib02"));
        // A later registration queues behind the first, which decides.
        registry->registerComp(QStringLiteral("Valve_01"), QStringLiteral("lib07"));
        QCOMPARE(registry->getRegisteredComponents(),
                 (QStringList {QStringLiteral("Pump"), QStringLiteral("Valve_01")}));
        QCOMPARE(registry->getComponentCategory(QStringLiteral("Valve_01")),
                 QStringLiteral("lib13"));
        QCOMPARE(registry->getComponentCategory(QStringLiteral("Pump")), QStringLiteral("lib02"));
        QVERIFY(registry->getComponentCategory(QStringLiteral("Motor")).isNull());
        registry->unregisterComp(QStringLiteral("Valve_01"));
        QVERIFY(registry->getComponentCategory(QStringLiteral("Valve_01")).isNull());
        QCOMPARE(registry->getRegisteredComponents(), QStringList {QStringLiteral("Pump")});
        registry->clearCompRegister();
    }

    void editsTakeTemporariesAndConstValues()
    {
        QDomDocument doc;
        registry->initDocumentTree(doc, QStringLiteral("1"));
        registry->replaceCategoryColorEntry(QStringLiteral("lib13"), QColor(1, 2, 3), doc);
        const QColor colour(4, 5, 6);
        const QString key = QStringLiteral("lib13");
        registry->replaceCategoryColorEntry(key, colour, doc);
        registry->replaceLineColorEntry(QStringLiteral("hflow"), QColor(7, 8, 9), Qt::DotLine, doc);
        QCOMPARE(names(doc, QStringLiteral("CATEGORY")), QStringList {key});
        QCOMPARE(names(doc, QStringLiteral("LINE")), QStringList {QStringLiteral("hflow")});

        const QDomDocument applied = doc;
        registry->setResources(applied);
        QCOMPARE(*registry->getCategoryColor(key), colour);
        QCOMPARE(registry->getLineLook(QStringLiteral("hflow"))->color, QColor(7, 8, 9));
        QCOMPARE(registry->getLineLook(QStringLiteral("hflow"))->penStyle, Qt::DotLine);
    }

    void removesEveryEntryOfAKeyFromADocument_data()
    {
        QTest::addColumn<bool>("category");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QStringList>("left");

        QTest::newRow("category, repeated")
            << true << QStringLiteral("lib07") << 2
            << QStringList {QStringLiteral("lib01"), QStringLiteral("lib07")};
        QTest::newRow("category, absent")
            << true << QStringLiteral("lib55") << 0
            << QStringList {QStringLiteral("lib07"), QStringLiteral("lib01"),
                            QStringLiteral("lib07"), QStringLiteral("lib07")};
        QTest::newRow("line type") << false << QStringLiteral("hflow") << 1 << QStringList {};
    }

    void removesEveryEntryOfAKeyFromADocument()
    {
        QFETCH(bool, category);
        QFETCH(QString, key);
        QFETCH(int, removed);
        QFETCH(QStringList, left);

        // The second category section is one that setResources ignores; it
        // is left as it is.
        QDomDocument doc = parse(R"(<RESOURCES>
 <CATEGORY_COLOR>
  <CATEGORY NAME="lib07" R="1" G="1" B="1"/>
  <CATEGORY NAME="lib01" R="1" G="1" B="1"/>
  <CATEGORY NAME="lib07" R="2" G="2" B="2"><EXTRA/></CATEGORY>
 </CATEGORY_COLOR>
 <LINE_COLOR><LINE NAME="hflow" R="1" G="1" B="1" PEN_STYLE="1"/></LINE_COLOR>
 <CATEGORY_COLOR><CATEGORY NAME="lib07" R="3" G="3" B="3"/></CATEGORY_COLOR>
</RESOURCES>)");
        const int count = category ? registry->removeCategoryColorEntries(key, doc)
                                   : registry->removeLineColorEntries(key, doc);
        QCOMPARE(count, removed);
        QCOMPARE(names(doc, category ? QStringLiteral("CATEGORY") : QStringLiteral("LINE")), left);

        QDomDocument null;
        QCOMPARE(registry->removeCategoryColorEntries(key, null), 0);
    }

    void resetsACategory()
    {
        const QColor builtin = *registry->getBuiltinCategoryColor(QStringLiteral("lib07"));
        QColor *before = registry->getCategoryColor(QStringLiteral("lib07"));
        const QColor user = *before;
        QVERIFY(user != builtin);

        QVERIFY(registry->resetCategoryColor(QStringLiteral("lib07")));
        QCOMPARE(*registry->getCategoryColor(QStringLiteral("lib07")), builtin);
        // As with setCategoryColor: a new record, the old one keeps its colour.
        QCOMPARE(*before, user);
        QVERIFY(!registry->resetCategoryColor(QStringLiteral("lib07")));

        // A category without a built-in colour leaves the table.
        QColor *added = registry->getCategoryColor(QStringLiteral("aa_added"));
        QVERIFY(registry->resetCategoryColor(QStringLiteral("aa_added")));
        QVERIFY(!registry->getCategoryColor(QStringLiteral("aa_added")));
        QVERIFY(!registry->getCategoryKeys().contains(QStringLiteral("aa_added")));
        QCOMPARE(*added, QColor(4, 5, 6));
        QVERIFY(!registry->resetCategoryColor(QStringLiteral("aa_added")));
        QVERIFY(!registry->resetCategoryColor(QStringLiteral("no_such_key")));

        // A component of a category that left has no colour.
        registry->registerComp(QStringLiteral("Stray"), QStringLiteral("zz_added"));
        QVERIFY(registry->getComponentColor(QStringLiteral("Stray")));
        QVERIFY(registry->resetCategoryColor(QStringLiteral("zz_added")));
        QVERIFY(!registry->getComponentColor(QStringLiteral("Stray")));
        registry->clearCompRegister();
    }

    void resetsALineType()
    {
        const LINE_LOOK *look = registry->getLineLook(QStringLiteral("hflow"));
        QVERIFY(registry->resetLineLook(QStringLiteral("hflow")));
        // In place, as a document changes it.
        QCOMPARE(registry->getLineLook(QStringLiteral("hflow")), look);
        QCOMPARE(look->color, registry->getBuiltinLineLook(QStringLiteral("hflow"))->color);
        QCOMPARE(look->penStyle, registry->getBuiltinLineLook(QStringLiteral("hflow"))->penStyle);
        QVERIFY(!registry->resetLineLook(QStringLiteral("hflow")));

        const LINE_LOOK *steam = registry->getLineLook(QStringLiteral("steam"));
        QVERIFY(registry->resetLineLook(QStringLiteral("steam")));
        QVERIFY(!registry->getLineLook(QStringLiteral("steam")));
        QVERIFY(!registry->getLineTypeKeys().contains(QStringLiteral("steam")));
        QCOMPARE(steam->color, QColor(200, 200, 200));
    }

    void resetsEverything()
    {
        registry->resetResources();
        QCOMPARE(registry->getCategoryKeys().size(), cm_test::builtInCategoryKeys().size());
        for (const QString &key : registry->getCategoryKeys())
            QCOMPARE(*registry->getCategoryColor(key), *registry->getBuiltinCategoryColor(key));
        QCOMPARE(registry->getLineTypeKeys(), registry->getLineList());
        for (const QString &key : registry->getLineTypeKeys()) {
            QCOMPARE(registry->getLineLook(key)->color, registry->getBuiltinLineLook(key)->color);
            QCOMPARE(registry->getLineLook(key)->penStyle,
                     registry->getBuiltinLineLook(key)->penStyle);
        }
    }
};

CM_TEST_MAIN(TestListingResets)
#include "tst_listing_resets.moc"
