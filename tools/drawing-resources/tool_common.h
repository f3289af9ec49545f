#ifndef DRAWING_RESOURCES_TOOL_COMMON_H
#define DRAWING_RESOURCES_TOOL_COMMON_H

// Helpers shared by the subcommands.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QTextStream>

class COMDrawingResources;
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
QStringList entryNames(const QDomDocument &doc, const QString &sectionTag, const QString &entryTag);

// "#rrggbb".
QString colourText(const QColor &colour);
// Qt's name of a pen style ("DashDotLine"), or its number when it has none.
QString penStyleName(Qt::PenStyle penStyle);

// Reads exactly "#rrggbb" (hex digits in either case); false for anything
// else, where the library's DeserializeColor would read a colour regardless.
bool parseColourText(const QString &text, QColor *colour);
// Pen styles 0 to 6, by number or by Qt's name in any letter case
// ("DashDotLine", "dashdotline"); false for anything else.
bool parsePenStyle(const QString &text, Qt::PenStyle *penStyle);
// "NoPen, SolidLine, ..., CustomDashLine": the names parsePenStyle takes.
QString penStyleNames();

// The candidate nearest to key by edit distance, letter case counting
// least; empty when there are no candidates.
QString nearestKey(const QString &key, const QStringList &candidates);

// $HOME/.ZEBResources, the file the registry reads and writes.
QString userResourcesPath();

// The registry with the built-in values and resourcesFile laid over them,
// as if it were the user's file; the user's own file plays no part. An
// empty resourcesFile gives the registry of the user's file. The registry
// reads its file once, when it is built, so this must come before any
// other getInstance(). Null, with the reason in *error, when resourcesFile
// cannot be read.
COMDrawingResources *registryWithFile(const QString &resourcesFile, QString *error);

// The parser's help text with the usage line naming "drawing-resources ..."
// instead of the executable's path.
QString helpText(const QCommandLineParser &parser, const QString &programName);

} // namespace drawing_resources

#endif
