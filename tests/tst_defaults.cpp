// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// Built-in defaults: the sixteen line types (looks, display texts, order)
// and the 72 category colours, checked against tables written out here on
// their own rather than taken from the library.

#include "COMDrawingResources.h"
#include "registry_internals.h"
#include "test_main.h"

#include <QCoreApplication>
#include <QSet>
#include <QTranslator>

#include <cstring>
#include <iterator>

namespace {

struct ExpectedLineType
{
    const char *key;
    const char *displayText;
    int red, green, blue;
    Qt::PenStyle penStyle;
};

// In definition order, which is also the order of the line list.
// clang-format off
const ExpectedLineType kExpectedLineTypes[] = {
    {"signal",    "Signal",              255,   0,   0, Qt::DashDotLine},
    {"lshaft",    "Linear shaft",          0, 175,   0, Qt::DashDotLine},
    {"meca2D",    "Planar shaft",          0, 130,   0, Qt::DashDotLine},
    {"rshaft",    "Rotary shaft",          0, 175,   0, Qt::DashDotLine},
    {"hflow",     "Hydraulic pipe",        0,   0, 255, Qt::SolidLine},
    {"pflow",     "Pneumatic pipe",      139,  19,  79, Qt::SolidLine},
    {"thermal",   "Thermal",             139,  69,  19, Qt::DashDotLine},
    {"elect",     "Electrical",          127,   0, 127, Qt::DashDotLine},
    {"elect3p",   "Electrical 3 phases", 127,   0, 127, Qt::DashDotLine},
    {"electroch", "Electrochemical",     175,  97,   2, Qt::SolidLine},
    {"magnet",    "Magnetical",          127,   0, 127, Qt::DashDotLine},
    {"rope",      "Rope",                  0, 175,   0, Qt::DashDotLine},
    {"undefined", "Not yet defined",       0,   0,   0, Qt::DashDotLine},
    {"geocom",    "Geometrical",          39,  29, 225, Qt::DashDotLine},
    {"bus",       "Bus",                 255,   0,   0, Qt::SolidLine},
    {"remote",    "Remote",              255,   0,   0, Qt::SolidLine},
};

struct ExpectedCategory
{
    const char *key;
    int red, green, blue;
};

const ExpectedCategory kExpectedCategories[] = {
    {"lines",            92,  92,  92},
    {"lib01",             0,   0, 255},
    {"lib02",             0,   0, 255},
    {"lib03",             0,   0, 255},
    {"lib04",             0, 175,   0},
    {"lib05",            25, 143, 145},
    {"lib06",           204,  51,  51},
    {"lib07",           204,  51,  51},
    {"lib08",           255,   0,   0},
    {"lib09",           255,   0,   0},
    {"lib10",           255,   0,   0},
    {"lib11",           142,  35,  35},
    {"lib12",           243,  62, 150},
    {"lib13",           139,  19,  79},
    {"lib14",           139,  19,  79},
    {"lib15",           139,  19,  79},
    {"lib16",           139,  69,  19},
    {"lib17",             0, 128, 160},
    {"lib18",           160, 128,  64},
    {"lib19",           255, 140,   0},
    {"lib20",           255, 140,   0},
    {"lib21",           255, 140,   0},
    {"lib22",           126, 126, 126},
    {"lib23",           107, 142,  35},
    {"lib24",            35,  35, 117},
    {"lib25",           238,  92,  66},
    {"lib26",           149,   0, 200},
    {"lib27",           149,   0, 200},
    {"lib28",           127,   0, 127},
    {"lib29",           170,   0, 255},
    {"lib30",             0, 170, 127},
    {"lib31",             0, 170, 127},
    {"lib32",             0,   0, 127},
    {"lib33",            85, 170, 255},
    {"lib34",             0, 130,   0},
    {"lib35",             0,  66,  99},
    {"lib36",             0,  66,  99},
    {"lib37",            39,  29, 225},
    {"lib38",            39,  29, 225},
    {"usericon1",       139,  32, 139},
    {"usericon2",       233, 150, 122},
    {"usericon3",       148,   0, 211},
    {"usericon4",        47,  47, 100},
    {"usericon5",       255,   0, 255},
    {"usericon6",       239, 132, 239},
    {"supercomponent",   80, 159, 105},
    {"supercomponent1", 255,   0,   0},
    {"supercomponent2", 233, 150, 122},
    {"supercomponent3", 148,   0, 211},
    {"supercomponent4",  47,  47, 100},
    {"supercomponent5", 255,   0, 255},
    {"supercomponent6", 239, 132, 239},
    {"supercomponent7", 243,  62, 150},
    {"supercomponent8", 139,  58,  98},
    {"supercomponent9",  80, 159, 105},
    {"lib39",            25, 143, 145},
    {"lib40",            25, 143, 145},
    {"lib41",            25, 143, 145},
    {"lib42",            85,  85, 127},
    {"lib43",             0, 175, 175},
    {"lib44",           170,   0, 255},
    {"lib45",             0, 113,  68},
    {"lib46",           190,   0, 255},
    {"lib47",             0, 175,   0},
    {"lib48",             0,  90,  75},
    {"lib49",           170, 124,   7},
    {"lib50",           166,   0,   0},
    {"lib51",           170,   0, 255},
    {"lib52",           140,  40, 225},
    {"lib53",           170,   0, 200},
    {"lib54",           106,  41, 225},
    {"lib55",            85,   0, 255},
};
// clang-format on

// Answers every text of one context with a marked copy and writes down what
// it was asked.
class MarkingTranslator : public QTranslator
{
public:
    struct Request
    {
        QString context;
        QString sourceText;
        bool hasDisambiguation;
        int n;
    };

    explicit MarkingTranslator(const char *context)
        : mContext(context)
    { }

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override
    {
        requests.append({QString::fromUtf8(context), QString::fromUtf8(sourceText),
                         disambiguation != nullptr, n});
        if (!context || std::strcmp(context, mContext) != 0)
            return QString();
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }

    mutable QList<Request> requests;

private:
    const char *mContext;
};

// Installs a translator for as long as the object lives.
class InstalledTranslator
{
public:
    explicit InstalledTranslator(QTranslator &translator)
        : mTranslator(translator)
    {
        QCoreApplication::installTranslator(&mTranslator);
    }
    ~InstalledTranslator() { QCoreApplication::removeTranslator(&mTranslator); }
    InstalledTranslator(const InstalledTranslator &) = delete;
    InstalledTranslator &operator=(const InstalledTranslator &) = delete;

private:
    QTranslator &mTranslator;
};

bool isOpaqueRgb(const QColor &colour, int red, int green, int blue)
{
    return colour.isValid() && colour.spec() == QColor::Rgb && colour.red() == red
        && colour.green() == green && colour.blue() == blue && colour.alpha() == 255;
}

} // namespace

class TestDefaults : public QObject
{
    Q_OBJECT

private slots:
    // These first cases run while the process has no registry: display texts
    // must not need one.
    void displayTextsNeedNoInstance()
    {
        QVERIFY(!cm_test::instanceMember());
        for (const ExpectedLineType &row : kExpectedLineTypes) {
            QCOMPARE(COMDrawingResources::getLineTypeDesc(QString::fromLatin1(row.key)),
                     QString::fromLatin1(row.displayText));
        }
        QVERIFY(!cm_test::instanceMember());
    }

    void displayTextsAreTranslatedInTheClassContext()
    {
        MarkingTranslator translator("COMDrawingResources");
        {
            InstalledTranslator installed(translator);
            // Installing asks for the application's own texts; only what
            // follows counts.
            translator.requests.clear();
            QCOMPARE(COMDrawingResources::getLineTypeDesc(QStringLiteral("elect3p")),
                     QStringLiteral("<Electrical 3 phases>"));
            QCOMPARE(translator.requests.size(), 1);
            const MarkingTranslator::Request request = translator.requests.first();
            QCOMPARE(request.context, QStringLiteral("COMDrawingResources"));
            QCOMPARE(request.sourceText, QStringLiteral("Electrical 3 phases"));
            QVERIFY(!request.hasDisambiguation);
            QCOMPARE(request.n, -1);

            // Keys that are no line type come back as given, untranslated.
            translator.requests.clear();
            QCOMPARE(COMDrawingResources::getLineTypeDesc(QStringLiteral("sensor")),
                     QStringLiteral("sensor"));
            QCOMPARE(COMDrawingResources::getLineTypeDesc(QStringLiteral("Signal")),
                     QStringLiteral("Signal"));
            QVERIFY(translator.requests.isEmpty());
        }
        // Removing the translator takes effect on the next call.
        QCOMPARE(COMDrawingResources::getLineTypeDesc(QStringLiteral("elect3p")),
                 QStringLiteral("Electrical 3 phases"));
        QVERIFY(!cm_test::instanceMember());
    }

    // Q_OBJECT gives the class tr and, up to Qt 5, trUtf8; hosts call both,
    // so the class offers both on every Qt, with the same signature.
    void bothTranslationFunctionsTranslateInTheClassContext()
    {
        using TranslationFunction = QString (*)(const char *, const char *, int);
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        const TranslationFunction functions[]
            = {&COMDrawingResources::tr, &COMDrawingResources::trUtf8};
        QT_WARNING_POP

        MarkingTranslator translator("COMDrawingResources");
        InstalledTranslator installed(translator);
        for (const TranslationFunction translate : functions) {
            translator.requests.clear();
            QCOMPARE(translate("Rope", "noun", 2), QStringLiteral("<Rope>"));
            QCOMPARE(translator.requests.size(), 1);
            const MarkingTranslator::Request request = translator.requests.first();
            QCOMPARE(request.context, QStringLiteral("COMDrawingResources"));
            QCOMPARE(request.sourceText, QStringLiteral("Rope"));
            QVERIFY(request.hasDisambiguation);
            QCOMPARE(request.n, 2);
        }
        QVERIFY(!cm_test::instanceMember());
    }

    void displayTextsIgnoreOtherContexts()
    {
        MarkingTranslator translator("QObject");
        InstalledTranslator installed(translator);
        translator.requests.clear();
        QCOMPARE(COMDrawingResources::getLineTypeDesc(QStringLiteral("hflow")),
                 QStringLiteral("Hydraulic pipe"));
        // Asked in the class's context, which this translator doesn't serve.
        QCOMPARE(translator.requests.size(), 1);
        QCOMPARE(translator.requests.first().context, QStringLiteral("COMDrawingResources"));
    }

    void displayTextOfAKeyThatIsNoLineType_data()
    {
        QTest::addColumn<QString>("key");

        QTest::newRow("port type sensor") << "sensor";
        QTest::newRow("capitals") << "HFLOW";
        QTest::newRow("capital first letter") << "Elect";
        QTest::newRow("prefix of elect3p and electroch") << "electr";
        QTest::newRow("trailing space") << "elect ";
        QTest::newRow("leading space") << " elect";
        QTest::newRow("display text") << "Signal";
        QTest::newRow("category key") << "lines";
        QTest::newRow("empty") << "";
    }

    void displayTextOfAKeyThatIsNoLineType()
    {
        QFETCH(QString, key);
        QCOMPARE(COMDrawingResources::getLineTypeDesc(key), key);
    }

    // From here on the registry exists.
    void lineTypes_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("displayText");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<Qt::PenStyle>("penStyle");

        for (const ExpectedLineType &row : kExpectedLineTypes) {
            QTest::newRow(row.key)
                << QString::fromLatin1(row.key) << QString::fromLatin1(row.displayText) << row.red
                << row.green << row.blue << row.penStyle;
        }
    }

    void lineTypes()
    {
        QFETCH(QString, key);
        QFETCH(QString, displayText);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(Qt::PenStyle, penStyle);

        COMDrawingResources *registry = COMDrawingResources::getInstance();
        const LINE_LOOK *builtIn = registry->getDefaultLineLook(key);
        QVERIFY(builtIn);
        QVERIFY2(isOpaqueRgb(builtIn->color, red, green, blue),
                 qPrintable(builtIn->color.name(QColor::HexArgb)));
        QCOMPARE(builtIn->penStyle, penStyle);

        const LINE_LOOK *current = registry->getLineLook(key);
        QVERIFY(current && current != builtIn);
        QVERIFY(isOpaqueRgb(current->color, red, green, blue));
        QCOMPARE(current->penStyle, penStyle);

        QCOMPARE(COMDrawingResources::getLineTypeDesc(key), displayText);
    }

    void lineListIsInDefinitionOrder()
    {
        QStringList expected;
        for (const ExpectedLineType &row : kExpectedLineTypes)
            expected << QString::fromLatin1(row.key);

        COMDrawingResources *registry = COMDrawingResources::getInstance();
        QCOMPARE(registry->getLineList(), expected);
        QCOMPARE(&registry->getLineList(), &registry->getLineList());
    }

    void everyLineTypeHasRecordsOfItsOwn()
    {
        // Types that share a look (elect, elect3p, magnet...) still get one
        // record each, in each table.
        COMDrawingResources *registry = COMDrawingResources::getInstance();
        QSet<const LINE_LOOK *> records;
        for (const ExpectedLineType &row : kExpectedLineTypes) {
            records.insert(registry->getDefaultLineLook(QString::fromLatin1(row.key)));
            records.insert(registry->getLineLook(QString::fromLatin1(row.key)));
        }
        records.remove(nullptr);
        QCOMPARE(records.size(), 2 * int(std::size(kExpectedLineTypes)));
    }

    void keysThatAreNoLineType_data()
    {
        QTest::addColumn<QString>("key");

        QTest::newRow("port type sensor") << "sensor";
        QTest::newRow("capital first letter") << "Signal";
        QTest::newRow("meca2d") << "meca2d";
        QTest::newRow("category key") << "lines";
        QTest::newRow("empty") << "";
    }

    void keysThatAreNoLineType()
    {
        QFETCH(QString, key);
        COMDrawingResources *registry = COMDrawingResources::getInstance();
        QVERIFY(!registry->getDefaultLineLook(key));
        QVERIFY(!registry->getLineLook(key));
    }

    void categoryColours_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");

        for (const ExpectedCategory &row : kExpectedCategories)
            QTest::newRow(row.key)
                << QString::fromLatin1(row.key) << row.red << row.green << row.blue;
    }

    void categoryColours()
    {
        QFETCH(QString, key);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);

        COMDrawingResources *registry = COMDrawingResources::getInstance();
        QColor *builtIn = registry->getDefaultCategoryColor(key);
        QVERIFY(builtIn);
        QVERIFY2(isOpaqueRgb(*builtIn, red, green, blue),
                 qPrintable(builtIn->name(QColor::HexArgb)));

        QColor *current = registry->getCategoryColor(key);
        QVERIFY(current && current != builtIn);
        QVERIFY(isOpaqueRgb(*current, red, green, blue));
    }

    void everyCategoryHasRecordsOfItsOwn()
    {
        // 72 keys share 45 colours, but no two keys share a record.
        COMDrawingResources *registry = COMDrawingResources::getInstance();
        QSet<const QColor *> records;
        QSet<QRgb> colours;
        for (const ExpectedCategory &row : kExpectedCategories) {
            records.insert(registry->getDefaultCategoryColor(QString::fromLatin1(row.key)));
            records.insert(registry->getCategoryColor(QString::fromLatin1(row.key)));
            colours.insert(qRgb(row.red, row.green, row.blue));
        }
        records.remove(nullptr);
        QCOMPARE(records.size(), 2 * int(std::size(kExpectedCategories)));
        QCOMPARE(int(std::size(kExpectedCategories)), 72);
        QCOMPARE(colours.size(), 45);
    }

    void keysThatAreNoCategory_data()
    {
        QTest::addColumn<QString>("key");

        QTest::newRow("usericon without number") << "usericon";
        QTest::newRow("LINES") << "LINES";
        QTest::newRow("Lines") << "Lines";
        QTest::newRow("line-type key hflow") << "hflow";
        QTest::newRow("lib00") << "lib00";
        QTest::newRow("lib1") << "lib1";
        QTest::newRow("lib56") << "lib56";
        QTest::newRow("usericon7") << "usericon7";
        QTest::newRow("supercomponent0") << "supercomponent0";
        QTest::newRow("supercomponent10") << "supercomponent10";
        QTest::newRow("empty") << "";
    }

    void keysThatAreNoCategory()
    {
        QFETCH(QString, key);
        COMDrawingResources *registry = COMDrawingResources::getInstance();
        QVERIFY(!registry->getDefaultCategoryColor(key));
        QVERIFY(!registry->getCategoryColor(key));
    }
};

CM_TEST_MAIN(TestDefaults)
#include "tst_defaults.moc"
