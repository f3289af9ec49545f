// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// drawing-resources show: through the built executable with a fresh home,
// and its report in process, where the registry can be changed first.

#include "COMDrawingResources.h"
#include "builtin_keys.h"
#include "resources_state.h"
#include "show_command.h"
#include "test_main.h"
#include "tool_process.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace {

using cm_test::homeEntries;
using cm_test::runTool;
using cm_test::ToolRun;

struct LineTypeRow
{
    bool marked;
    QString key, displayText, colour, penStyle;
    int colourColumn;
};

struct CategoryRow
{
    bool marked;
    QString key, colour;
    int colourColumn;
};

// The report split into its two tables. Anything that does not fit the
// layout goes to problems, so a test can fail with the offending line.
struct ShowReport
{
    QList<LineTypeRow> lineTypes;
    QList<CategoryRow> categories;
    QString fileLine;
    QStringList problems;

    const LineTypeRow *lineType(const QString &key) const
    {
        for (const LineTypeRow &row : lineTypes) {
            if (row.key == key)
                return &row;
        }
        return nullptr;
    }
    const CategoryRow *category(const QString &key) const
    {
        for (const CategoryRow &row : categories) {
            if (row.key == key)
                return &row;
        }
        return nullptr;
    }
};

ShowReport parseShow(const QString &output)
{
    static const QRegularExpression lineRow(
        QStringLiteral("^([ *]) (\\S+) {2,}(\\S.*?) {2,}(#[0-9a-f]{6}|-|invalid) {2,}(\\S.*)$"));
    static const QRegularExpression categoryRow(
        QStringLiteral("^([ *]) (\\S+) {2,}(#[0-9a-f]{6}|-|invalid)$"));
    static const QRegularExpression lineHeader(
        QStringLiteral("^  KEY +DISPLAY TEXT +COLOUR +PEN STYLE$"));
    static const QRegularExpression categoryHeader(QStringLiteral("^  KEY +COLOUR$"));

    ShowReport report;
    QStringList lines = output.split(QLatin1Char('\n'));
    if (lines.isEmpty() || !lines.last().isEmpty())
        report.problems << QStringLiteral("output does not end in a line feed");
    else
        lines.removeLast();

    enum {
        Start,
        FileGap,
        LineTitle,
        LineHeader,
        LineRows,
        CategoryTitle,
        CategoryHeader,
        CategoryRows,
        Legend,
        End
    };
    int state = Start;
    for (const QString &line : qAsConst(lines)) {
        bool fits = false;
        switch (state) {
        case Start:
            fits = line.startsWith(QLatin1String("Resources file: "));
            report.fileLine = line;
            state = FileGap;
            break;
        case FileGap:
            fits = line.isEmpty();
            state = LineTitle;
            break;
        case LineTitle:
            fits = line == QLatin1String("Line types");
            state = LineHeader;
            break;
        case LineHeader:
            fits = lineHeader.match(line).hasMatch();
            state = LineRows;
            break;
        case LineRows:
            if (line.isEmpty()) {
                fits = true;
                state = CategoryTitle;
            } else if (const auto m = lineRow.match(line); m.hasMatch()) {
                fits = true;
                report.lineTypes << LineTypeRow {m.captured(1) == QLatin1String("*"),
                                                 m.captured(2),
                                                 m.captured(3),
                                                 m.captured(4),
                                                 m.captured(5),
                                                 int(m.capturedStart(4))};
            }
            break;
        case CategoryTitle:
            fits = line == QLatin1String("Categories");
            state = CategoryHeader;
            break;
        case CategoryHeader:
            fits = categoryHeader.match(line).hasMatch();
            state = CategoryRows;
            break;
        case CategoryRows:
            if (line.isEmpty()) {
                fits = true;
                state = Legend;
            } else if (const auto m = categoryRow.match(line); m.hasMatch()) {
                fits = true;
                report.categories << CategoryRow {m.captured(1) == QLatin1String("*"),
                                                  m.captured(2), m.captured(3),
                                                  int(m.capturedStart(3))};
            }
            break;
        case Legend:
            fits = line == QLatin1String("* differs from the built-in value, or has none");
            state = End;
            break;
        default:
            break;
        }
        if (!fits)
            report.problems << QStringLiteral("unexpected line: '%1'").arg(line);
    }
    if (state != End)
        report.problems << QStringLiteral("report ends early");
    return report;
}

QString penStyleName(Qt::PenStyle style)
{
    switch (style) {
    case Qt::SolidLine:
        return QStringLiteral("SolidLine");
    case Qt::DashDotLine:
        return QStringLiteral("DashDotLine");
    case Qt::DotLine:
        return QStringLiteral("DotLine");
    default:
        return QString::number(int(style));
    }
}

bool columnsAligned(const ShowReport &report)
{
    for (const LineTypeRow &row : report.lineTypes) {
        if (row.colourColumn != report.lineTypes.first().colourColumn)
            return false;
    }
    for (const CategoryRow &row : report.categories) {
        if (row.colourColumn != report.categories.first().colourColumn)
            return false;
    }
    return true;
}

} // namespace

class TestToolShow : public QObject
{
    Q_OBJECT

private:
    COMDrawingResources *registry = nullptr;

    // Every category key with a built-in colour, in the order that show,
    // list-keys and render use: "lines", the libraries, the user icon sets,
    // the supercomponent sets.
    QStringList builtInCategoryKeys() const
    {
        QStringList keys {QStringLiteral("lines")};
        for (int i = 1; i <= 55; ++i)
            keys << QStringLiteral("lib%1").arg(i, 2, 10, QLatin1Char('0'));
        for (int i = 1; i <= 6; ++i)
            keys << QStringLiteral("usericon%1").arg(i);
        keys << QStringLiteral("supercomponent");
        for (int i = 1; i <= 9; ++i)
            keys << QStringLiteral("supercomponent%1").arg(i);
        // The same keys as the library's own table, in this order.
        QStringList sorted = keys;
        QStringList expected = cm_test::builtInCategoryKeys();
        std::sort(sorted.begin(), sorted.end());
        std::sort(expected.begin(), expected.end());
        return sorted == expected ? keys : QStringList();
    }

private slots:
    void initTestCase()
    {
        // This process's registry has built-in values only: the reference.
        registry = COMDrawingResources::getInstance();
        QVERIFY(registry);
    }

    void showWithoutResourcesFileListsTheBuiltInValues()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const ToolRun run = runTool({QStringLiteral("show")}, home.path());
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        QCOMPARE(run.errors, QString());

        const ShowReport report = parseShow(run.output);
        QVERIFY2(report.problems.isEmpty(), qPrintable(report.problems.join(QLatin1Char('\n'))));
        QVERIFY(columnsAligned(report));

        QStringList lineKeys;
        for (const LineTypeRow &row : report.lineTypes) {
            lineKeys << row.key;
            const LINE_LOOK *builtIn = registry->getDefaultLineLook(row.key);
            QVERIFY2(builtIn, qPrintable(row.key));
            QVERIFY2(!row.marked, qPrintable(row.key));
            QCOMPARE(row.displayText, COMDrawingResources::getLineTypeDesc(row.key));
            QCOMPARE(row.colour, builtIn->color.name());
            QCOMPARE(row.penStyle, penStyleName(builtIn->penStyle));
        }
        QCOMPARE(lineKeys, registry->getLineList());

        QStringList categoryKeys;
        for (const CategoryRow &row : report.categories) {
            categoryKeys << row.key;
            const QColor *builtIn = registry->getDefaultCategoryColor(row.key);
            QVERIFY2(builtIn, qPrintable(row.key));
            QVERIFY2(!row.marked, qPrintable(row.key));
            QCOMPARE(row.colour, builtIn->name());
        }
        QCOMPARE(categoryKeys, builtInCategoryKeys());

        // A few rows as a person reads them.
        const LineTypeRow *hflow = report.lineType(QStringLiteral("hflow"));
        QVERIFY(hflow);
        QCOMPARE(hflow->displayText, QStringLiteral("Hydraulic pipe"));
        QCOMPARE(hflow->colour, QStringLiteral("#0000ff"));
        QCOMPARE(hflow->penStyle, QStringLiteral("SolidLine"));
        const LineTypeRow *elect3p = report.lineType(QStringLiteral("elect3p"));
        QVERIFY(elect3p);
        QCOMPARE(elect3p->displayText, QStringLiteral("Electrical 3 phases"));
        QCOMPARE(elect3p->penStyle, QStringLiteral("DashDotLine"));
        QCOMPARE(report.category(QStringLiteral("lines"))->colour, QStringLiteral("#5c5c5c"));
        QCOMPARE(report.category(QStringLiteral("lib55"))->colour, QStringLiteral("#5500ff"));

        // Showing writes nothing into the home folder.
        QCOMPARE(homeEntries(home), QStringList());
    }

    void showMarksWhatTheResourcesFileChanged()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QFile file(home.filePath(QStringLiteral(".ZEBResources")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // lib08 and signal repeat their built-in values; mycat and myline
        // have none.
        file.write("<!DOCTYPE RESOURCES>\n"
                   "<RESOURCES DOC_VERSION=\"1\" VERSION=\"t\">\n"
                   " <CATEGORY_COLOR>\n"
                   "  <CATEGORY NAME=\"lib07\" R=\"1\" G=\"2\" B=\"3\"/>\n"
                   "  <CATEGORY NAME=\"mycat\" R=\"4\" G=\"5\" B=\"6\"/>\n"
                   "  <CATEGORY NAME=\"lib08\" R=\"255\" G=\"0\" B=\"0\"/>\n"
                   " </CATEGORY_COLOR>\n"
                   " <LINE_COLOR>\n"
                   "  <LINE NAME=\"hflow\" R=\"0\" G=\"0\" B=\"255\" PEN_STYLE=\"3\"/>\n"
                   "  <LINE NAME=\"signal\" R=\"255\" G=\"0\" B=\"0\" PEN_STYLE=\"4\"/>\n"
                   "  <LINE NAME=\"myline\" R=\"9\" G=\"9\" B=\"9\" PEN_STYLE=\"2\"/>\n"
                   " </LINE_COLOR>\n"
                   "</RESOURCES>\n");
        file.close();

        const ToolRun run = runTool({QStringLiteral("show")}, home.path());
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        const ShowReport report = parseShow(run.output);
        QVERIFY2(report.problems.isEmpty(), qPrintable(report.problems.join(QLatin1Char('\n'))));
        QVERIFY(columnsAligned(report));

        QStringList lineKeys = registry->getLineList();
        lineKeys << QStringLiteral("myline");
        QStringList keys;
        QStringList marked;
        for (const LineTypeRow &row : report.lineTypes) {
            keys << row.key;
            if (row.marked)
                marked << row.key;
        }
        QCOMPARE(keys, lineKeys);
        QCOMPARE(marked, (QStringList {"hflow", "myline"}));
        QCOMPARE(report.lineType(QStringLiteral("hflow"))->penStyle, QStringLiteral("DotLine"));
        const LineTypeRow *myline = report.lineType(QStringLiteral("myline"));
        QCOMPARE(myline->displayText, QStringLiteral("myline"));
        QCOMPARE(myline->colour, QStringLiteral("#090909"));
        QCOMPARE(myline->penStyle, QStringLiteral("DashLine"));

        marked.clear();
        for (const CategoryRow &row : report.categories) {
            if (row.marked)
                marked << row.key;
        }
        QCOMPARE(marked, (QStringList {"lib07", "mycat"}));
        QCOMPARE(report.categories.size(), 73);
        QCOMPARE(report.category(QStringLiteral("lib07"))->colour, QStringLiteral("#010203"));
        QCOMPARE(report.category(QStringLiteral("mycat"))->colour, QStringLiteral("#040506"));
    }

    void reportMarksWhatDiffersFromTheBuiltInValues()
    {
        // Stand-ins for what a resources file would have changed.
        const QColor lib07 = *registry->getCategoryColor(QStringLiteral("lib07"));
        const QColor lib08 = *registry->getCategoryColor(QStringLiteral("lib08"));
        registry->setCategoryColor(QStringLiteral("lib07"), QColor(1, 2, 3));
        registry->setCategoryColor(QStringLiteral("lib08"), lib08); // new record, same value
        registry->setCategoryColor(QStringLiteral("tst-extra"), QColor(4, 5, 6));
        // Line looks only change through a document; the records are the
        // registry's own and not const, so the test writes them directly.
        auto *hflow = const_cast<LINE_LOOK *>(registry->getLineLook(QStringLiteral("hflow")));
        auto *signal = const_cast<LINE_LOOK *>(registry->getLineLook(QStringLiteral("signal")));
        const LINE_LOOK hflowSaved = *hflow;
        const LINE_LOOK signalSaved = *signal;
        hflow->penStyle = Qt::DotLine;
        signal->color.setRgb(7, 8, 9);

        // A file that names the keys: the registry holds no value for the
        // tst-no-such ones.
        cm_tool::LayeredFile file;
        file.path = QStringLiteral("stand-in.xml");
        file.read.outcome = cm_tool::ResourcesRead::Read;
        QVERIFY(file.read.document.setContent(QStringLiteral(
            "<RESOURCES><CATEGORY_COLOR><CATEGORY NAME='tst-extra'/><CATEGORY NAME='lib07'/>"
            "<CATEGORY NAME='tst-extra'/><CATEGORY NAME='tst-no-such-category'/></CATEGORY_COLOR>"
            "<LINE_COLOR><LINE NAME='signal'/><LINE NAME='tst-no-such-line'/></LINE_COLOR>"
            "</RESOURCES>")));
        QString text;
        QTextStream out(&text);
        cm_tool::writeShowReport(out, cm_tool::resourcesState(*registry, file));

        registry->setCategoryColor(QStringLiteral("lib07"), lib07);
        *hflow = hflowSaved;
        *signal = signalSaved;

        const ShowReport report = parseShow(text);
        QVERIFY2(report.problems.isEmpty(), qPrintable(report.problems.join(QLatin1Char('\n'))));
        QVERIFY(columnsAligned(report));

        // Known extra keys are not repeated, unknown ones left out.
        QCOMPARE(report.lineTypes.size(), 16);
        QStringList marked;
        for (const LineTypeRow &row : report.lineTypes) {
            if (row.marked)
                marked << row.key;
        }
        QCOMPARE(marked, (QStringList {"signal", "hflow"}));
        QCOMPARE(report.lineType(QStringLiteral("hflow"))->penStyle, QStringLiteral("DotLine"));
        QCOMPARE(report.lineType(QStringLiteral("hflow"))->colour, QStringLiteral("#0000ff"));
        QCOMPARE(report.lineType(QStringLiteral("signal"))->colour, QStringLiteral("#070809"));

        QStringList expectedKeys = builtInCategoryKeys();
        expectedKeys << QStringLiteral("tst-extra");
        QStringList keys;
        marked.clear();
        for (const CategoryRow &row : report.categories) {
            keys << row.key;
            if (row.marked)
                marked << row.key;
        }
        QCOMPARE(keys, expectedKeys);
        QCOMPARE(marked, (QStringList {"lib07", "tst-extra"}));
        QCOMPARE(report.category(QStringLiteral("lib07"))->colour, QStringLiteral("#010203"));
        QCOMPARE(report.category(QStringLiteral("tst-extra"))->colour, QStringLiteral("#040506"));
    }
};

CM_TEST_MAIN(TestToolShow)
#include "tst_tool_show.moc"
