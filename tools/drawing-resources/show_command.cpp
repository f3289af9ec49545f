// drawing-resources show: the current line looks and category colours.

#include "show_command.h"

#include "commands.h"
#include "tool_common.h"

#include "COMDrawingResources.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QMap>
#include <QVector>

namespace drawing_resources {

struct ShowCommand
{
    Q_DECLARE_TR_FUNCTIONS(ShowCommand)
};

namespace {

struct Row
{
    bool marked;
    QStringList cells;
};

// Columns padded to their widest cell, two spaces apart; the first two
// characters hold the mark.
void writeTable(QTextStream &out, const QStringList &header, const QList<Row> &rows)
{
    QVector<int> widths(header.size());
    for (int i = 0; i < header.size(); ++i)
        widths[i] = header.at(i).size();
    for (const Row &row : rows) {
        for (int i = 0; i < row.cells.size(); ++i)
            widths[i] = qMax(widths[i], row.cells.at(i).size());
    }
    const auto writeRow = [&](bool marked, const QStringList &cells) {
        QString line = marked ? QStringLiteral("* ") : QStringLiteral("  ");
        for (int i = 0; i < cells.size(); ++i) {
            if (i + 1 < cells.size())
                line += cells.at(i).leftJustified(widths[i]) + QStringLiteral("  ");
            else
                line += cells.at(i);
        }
        out << line << '\n';
    };
    writeRow(false, header);
    for (const Row &row : rows)
        writeRow(row.marked, row.cells);
}

Row lineTypeRow(COMDrawingResources &registry, const QString &key)
{
    const LINE_LOOK *look = registry.getLineLook(key);
    const LINE_LOOK *builtIn = registry.getDefaultLineLook(key);
    const QString text = COMDrawingResources::getLineTypeDesc(key);
    if (!look)
        return {true, {key, text, QStringLiteral("-"), QStringLiteral("-")}};
    const bool differs = !builtIn || look->color.rgba() != builtIn->color.rgba()
        || look->penStyle != builtIn->penStyle;
    return {differs, {key, text, colourText(look->color), penStyleName(look->penStyle)}};
}

Row categoryRow(COMDrawingResources &registry, const QString &key)
{
    const QColor *colour = registry.getCategoryColor(key);
    const QColor *builtIn = registry.getDefaultCategoryColor(key);
    if (!colour)
        return {true, {key, QStringLiteral("-")}};
    const bool differs = !builtIn || colour->rgba() != builtIn->rgba();
    return {differs, {key, colourText(*colour)}};
}

} // namespace

void writeShowReport(QTextStream &out, COMDrawingResources &registry,
                     const QStringList &extraLineTypes, const QStringList &extraCategories)
{
    QStringList lineTypes = registry.getLineList();
    for (const QString &key : extraLineTypes) {
        if (!lineTypes.contains(key) && registry.getLineLook(key))
            lineTypes << key;
    }
    QList<Row> lineRows;
    for (const QString &key : qAsConst(lineTypes))
        lineRows << lineTypeRow(registry, key);

    // Key order, as the registry's tables iterate.
    QMap<QString, bool> categories;
    for (const QString &key : builtInCategoryKeys())
        categories.insert(key, true);
    for (const QString &key : extraCategories) {
        if (registry.getCategoryColor(key))
            categories.insert(key, true);
    }
    QList<Row> categoryRows;
    for (auto it = categories.cbegin(); it != categories.cend(); ++it)
        categoryRows << categoryRow(registry, it.key());

    out << "Line types\n";
    writeTable(out,
               {QStringLiteral("KEY"), QStringLiteral("DISPLAY TEXT"), QStringLiteral("COLOUR"),
                QStringLiteral("PEN STYLE")},
               lineRows);
    out << "\nCategories\n";
    writeTable(out, {QStringLiteral("KEY"), QStringLiteral("COLOUR")}, categoryRows);
    out << "\n* differs from the built-in value, or has none\n";
    out.flush();
}

int runShow(const QStringList &arguments)
{
    CommandLine commandLine(
        arguments,
        ShowCommand::tr(
            "Print every line type (key, display text, colour, pen style) in the order of the\n"
            "line list, and every category (key, colour) in key order, as the user's resources\n"
            "file leaves them. Rows marked * differ from the built-in value or have none."));
    commandLine.addFileOption(
        ShowCommand::tr("Lay FILE over the built-in values instead of the user's resources file."));
    const int parsed = commandLine.parse();
    if (parsed >= 0)
        return parsed;

    QString error;
    COMDrawingResources *const resources = registryWithFile(commandLine.file(), &error);
    if (!resources)
        return commandLine.usageError(error);
    COMDrawingResources &registry = *resources;
    // The registry has applied the user's file already; the file also names
    // the keys it added, which the registry cannot list.
    QStringList extraLineTypes;
    QStringList extraCategories;
    QDomDocument doc;
    if (registry.readResourcesFile(doc)) {
        extraLineTypes = entryNames(doc, QStringLiteral("LINE_COLOR"), QStringLiteral("LINE"));
        extraCategories
            = entryNames(doc, QStringLiteral("CATEGORY_COLOR"), QStringLiteral("CATEGORY"));
    }
    writeShowReport(standardOutput(), registry, extraLineTypes, extraCategories);
    return ExitSuccess;
}

} // namespace drawing_resources
