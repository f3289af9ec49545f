// drawing-resources set-category, set-line and reset: edit the user's
// resources file through the library's own document operations.

#include "commands.h"
#include "tool_common.h"

#include "COMDrawingResources.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>
#include <QFileInfo>

namespace drawing_resources {

struct EditCommands
{
    Q_DECLARE_TR_FUNCTIONS(EditCommands)
};

namespace {

const char kCategorySection[] = "CATEGORY_COLOR";
const char kCategoryEntry[] = "CATEGORY";
const char kLineSection[] = "LINE_COLOR";
const char kLineEntry[] = "LINE";

QString documentVersion()
{
    return QStringLiteral("drawing-resources " DRAWING_RESOURCES_VERSION);
}

// The user's file as a document, or a new one when there is none. A file
// the library cannot read is not replaced: what it holds would be lost.
bool loadUserDocument(COMDrawingResources &registry, const QStringList &arguments,
                      QDomDocument *doc)
{
    const QString path = userResourcesPath();
    if (!QFileInfo::exists(path)) {
        registry.initDocumentTree(*doc, documentVersion());
        return true;
    }
    if (registry.readResourcesFile(*doc))
        return true;
    standardError() << arguments.value(0) << ": " << path
                    << " cannot be read as a resources file (see 'drawing-resources check'); "
                       "it is left unchanged\n";
    return false;
}

bool storeUserDocument(COMDrawingResources &registry, const QStringList &arguments,
                       QDomDocument &doc)
{
    if (registry.writeResourcesFile(doc))
        return true;
    standardError() << arguments.value(0) << ": cannot write " << userResourcesPath() << '\n';
    return false;
}

// The entries named key below the first section, in document order.
QList<QDomElement> entriesNamed(const QDomDocument &doc, const QString &sectionTag,
                                const QString &entryTag, const QString &key)
{
    QList<QDomElement> entries;
    const QDomElement section = doc.elementsByTagName(sectionTag).item(0).toElement();
    if (section.isNull())
        return entries;
    const QDomNodeList nodes = section.elementsByTagName(entryTag);
    for (int i = 0; i < nodes.size(); ++i) {
        const QDomElement entry = nodes.item(i).toElement();
        if (entry.attribute(QStringLiteral("NAME")) == key)
            entries << entry;
    }
    return entries;
}

int removeEntries(const QList<QDomElement> &entries)
{
    for (QDomElement entry : entries)
        entry.parentNode().removeChild(entry);
    return entries.size();
}

// The library changes the first entry of a name; a later one would still
// win when the file is applied, so it has to go.
int removeLaterEntries(const QDomDocument &doc, const QString &sectionTag, const QString &entryTag,
                       const QString &key)
{
    return removeEntries(entriesNamed(doc, sectionTag, entryTag, key).mid(1));
}

QString removedText(int removed, const char *one, const char *more)
{
    if (removed == 0)
        return QString();
    return QStringLiteral(" (removed %1 %2)")
        .arg(removed)
        .arg(QLatin1String(removed == 1 ? one : more));
}

QString lookText(const LINE_LOOK *look)
{
    return look ? colourText(look->color) + QLatin1Char(' ') + penStyleName(look->penStyle)
                : QStringLiteral("-");
}

QString colourOrDash(const QColor *colour)
{
    return colour ? colourText(*colour) : QStringLiteral("-");
}

} // namespace

int runSetCategory(const QStringList &arguments)
{
    CommandLine commandLine(
        arguments,
        EditCommands::tr("Set the colour of category KEY (a built-in key such as lib07 or\n"
                         "usericon1) in the user's resources file, $HOME/.ZEBResources. COLOUR is\n"
                         "#rrggbb; quote it, the shell takes a bare # for a comment."));
    commandLine.addArgument(EditCommands::tr("KEY"), EditCommands::tr("The category key."));
    commandLine.addArgument(EditCommands::tr("COLOUR"), EditCommands::tr("The colour, #rrggbb."));
    const int parsed = commandLine.parse();
    if (parsed >= 0)
        return parsed;
    QString key = commandLine.argument(0);
    const QString colourArgument = commandLine.argument(1);
    COMDrawingResources &registry = *COMDrawingResources::getInstance();
    if (!builtInCategoryKeys().contains(key))
        return commandLine.usageError(unknownKeyMessage(registry, KeyKind::Category, key));
    QColor colour;
    if (!parseColourText(colourArgument, &colour))
        return commandLine.usageError(
            QStringLiteral("bad COLOUR '%1' (expected #rrggbb)").arg(colourArgument));

    const QString before = colourOrDash(registry.getCategoryColor(key));
    QDomDocument doc;
    if (!loadUserDocument(registry, arguments, &doc))
        return ExitFailure;
    registry.replaceCategoryColorEntry(key, colour, doc);
    const int removed = removeLaterEntries(doc, QLatin1String(kCategorySection),
                                           QLatin1String(kCategoryEntry), key);
    if (!storeUserDocument(registry, arguments, doc))
        return ExitFailure;
    standardOutput() << key << ": " << before << " -> " << colourText(colour)
                     << removedText(removed, "later repeat", "later repeats") << '\n';
    return ExitSuccess;
}

int runSetLine(const QStringList &arguments)
{
    CommandLine commandLine(
        arguments,
        EditCommands::tr("Set the look of line type KEY (such as hflow or signal) in the user's\n"
                         "resources file, $HOME/.ZEBResources. COLOUR is #rrggbb; quote it, the\n"
                         "shell takes a bare # for a comment. PENSTYLE is a number from 0 to 6 or\n"
                         "Qt's name of it, in any letter case:\n%1.")
            .arg(penStyleNames()));
    commandLine.addArgument(EditCommands::tr("KEY"), EditCommands::tr("The line-type key."));
    commandLine.addArgument(EditCommands::tr("COLOUR"), EditCommands::tr("The colour, #rrggbb."));
    commandLine.addArgument(EditCommands::tr("PENSTYLE"),
                            EditCommands::tr("The pen style, 0 to 6 or its name."));
    const int parsed = commandLine.parse();
    if (parsed >= 0)
        return parsed;
    const QString key = commandLine.argument(0);
    const QString colourArgument = commandLine.argument(1);
    const QString penStyleArgument = commandLine.argument(2);

    COMDrawingResources &registry = *COMDrawingResources::getInstance();
    if (!registry.getLineList().contains(key))
        return commandLine.usageError(unknownKeyMessage(registry, KeyKind::LineType, key));
    QColor colour;
    if (!parseColourText(colourArgument, &colour))
        return commandLine.usageError(
            QStringLiteral("bad COLOUR '%1' (expected #rrggbb)").arg(colourArgument));
    Qt::PenStyle penStyle = Qt::NoPen;
    if (!parsePenStyle(penStyleArgument, &penStyle))
        return commandLine.usageError(
            QStringLiteral("bad PENSTYLE '%1' (expected 0 to 6 or one of %2)")
                .arg(penStyleArgument, penStyleNames()));

    const QString before = lookText(registry.getLineLook(key));
    QDomDocument doc;
    if (!loadUserDocument(registry, arguments, &doc))
        return ExitFailure;
    registry.replaceLineColorEntry(key, colour, penStyle, doc);
    const int removed
        = removeLaterEntries(doc, QLatin1String(kLineSection), QLatin1String(kLineEntry), key);
    if (!storeUserDocument(registry, arguments, doc))
        return ExitFailure;
    standardOutput() << key << ": " << before << " -> " << colourText(colour) << ' '
                     << penStyleName(penStyle)
                     << removedText(removed, "later repeat", "later repeats") << '\n';
    return ExitSuccess;
}

int runReset(const QStringList &arguments)
{
    CommandLine commandLine(
        arguments,
        EditCommands::tr("Remove every entry named KEY from the category colours and the line\n"
                         "looks of the user's resources file, $HOME/.ZEBResources, so that the\n"
                         "built-in value applies again. KEY may also be one that has no built-in\n"
                         "value, to drop a stray entry."));
    commandLine.addArgument(EditCommands::tr("KEY"),
                            EditCommands::tr("The category or line-type key."));
    const int parsed = commandLine.parse();
    if (parsed >= 0)
        return parsed;
    const QString key = commandLine.argument(0);

    COMDrawingResources &registry = *COMDrawingResources::getInstance();
    if (!QFileInfo::exists(userResourcesPath())) {
        standardOutput() << key << ": no entry to remove, there is no " << userResourcesPath()
                         << '\n';
        return ExitSuccess;
    }
    QDomDocument doc;
    if (!loadUserDocument(registry, arguments, &doc))
        return ExitFailure;
    const int removed = removeEntries(entriesNamed(doc, QLatin1String(kCategorySection),
                                                   QLatin1String(kCategoryEntry), key))
        + removeEntries(entriesNamed(doc, QLatin1String(kLineSection), QLatin1String(kLineEntry),
                                     key));
    if (removed == 0) {
        standardOutput() << key << ": no entry in " << userResourcesPath() << "; nothing changed\n";
        return ExitSuccess;
    }
    if (!storeUserDocument(registry, arguments, doc))
        return ExitFailure;

    // The registry holds what the file gave; the built-in value is what
    // applies from now on.
    QString change;
    if (const LINE_LOOK *builtIn = registry.getDefaultLineLook(key))
        change = lookText(registry.getLineLook(key)) + QStringLiteral(" -> ") + lookText(builtIn);
    else if (const QColor *builtInColour = registry.getDefaultCategoryColor(key))
        change = colourOrDash(registry.getCategoryColor(key)) + QStringLiteral(" -> ")
            + colourText(*builtInColour);
    else
        change = QStringLiteral("no built-in value");
    standardOutput() << key << ": " << change << removedText(removed, "entry", "entries") << '\n';
    return ExitSuccess;
}

} // namespace drawing_resources
