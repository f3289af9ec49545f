#ifndef DRAWING_RESOURCES_TOOL_COMMON_H
#define DRAWING_RESOURCES_TOOL_COMMON_H

// Helpers shared by the subcommands.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QTextStream>

class QCommandLineParser;
class QDomDocument;

namespace drawing_resources {

QTextStream &standardOutput();
QTextStream &standardError();

// The category keys that come with the host: "lines", "lib01".."lib55",
// "usericon1".."usericon6", "supercomponent", "supercomponent1".."9". The
// library offers no way to list its tables, so the tool knows them as any
// host does.
QStringList builtInCategoryKeys();

// The NAME attributes of the entries of one section of a resources
// document, in document order and without repeats: the section is the first
// element named sectionTag, the entries every entryTag element below it.
QStringList entryNames(const QDomDocument &doc, const QString &sectionTag,
                       const QString &entryTag);

// "#rrggbb".
QString colourText(const QColor &colour);
// Qt's name of a pen style ("DashDotLine"), or its number when it has none.
QString penStyleName(Qt::PenStyle penStyle);

// The parser's help text with the usage line naming "drawing-resources ..."
// instead of the executable's path.
QString helpText(const QCommandLineParser &parser, const QString &programName);

} // namespace drawing_resources

#endif
