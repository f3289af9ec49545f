// drawing-resources set-category, set-line and reset: edit the user's
// resources file through the library's own document operations.

#include "commands.h"
#include "tool_common.h"

#include "COMDrawingResources.h"

#include <QCommandLineParser>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>
#include <QFileInfo>

namespace drawing_resources {

namespace {

const char kCategorySection[] = "CATEGORY_COLOR";
const char kCategoryEntry[] = "CATEGORY";
const char kLineSection[] = "LINE_COLOR";
const char kLineEntry[] = "LINE";

struct Positional
{
    QString name;
    QString description;
};

// Parses the command line; returns -1 to go on, or the exit code.
int parseArguments(QCommandLineParser &parser, const QStringList &arguments,
                   const QString &description, const QList<Positional> &positionals)
{
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    for (const Positional &positional : positionals)
        parser.addPositionalArgument(positional.name, positional.description, positional.name);
    if (!parser.parse(arguments)) {
        standardError() << arguments.value(0) << ": " << parser.errorText() << '\n';
        return ExitUsage;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        standardOutput() << helpText(parser, arguments.value(0));
        return ExitSuccess;
    }
    const QStringList given = parser.positionalArguments();
    if (given.size() > positionals.size()) {
        standardError() << arguments.value(0) << ": unexpected argument '"
                        << given.at(positionals.size()) << "'\n";
        return ExitUsage;
    }
    if (given.size() < positionals.size()) {
        const QString missing = positionals.at(given.size()).name;
        standardError() << arguments.value(0) << ": missing " << missing;
        // An unquoted #rrggbb is a comment to the shell and never arrives.
        if (missing == QLatin1String("COLOUR"))
            standardError() << " (quote it: '#rrggbb')";
        standardError() << '\n';
        return ExitUsage;
    }
    return -1;
}

int usageError(const QStringList &arguments, const QString &message)
{
    standardError() << arguments.value(0) << ": " << message << '\n';
    return ExitUsage;
}

QString versionText()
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
        registry.initDocumentTree(*doc, versionText());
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

QString unknownKey(const QString &what, const QString &key, const QStringList &keys)
{
    return QStringLiteral("unknown %1 '%2' (nearest: '%3')").arg(what, key, nearestKey(key, keys));
}

} // namespace

int runSetCategory(const QStringList &arguments)
{
    QCommandLineParser parser;
    const int parsed = parseArguments(
        parser, arguments,
        QStringLiteral("Set the colour of category KEY (a built-in key such as lib07 or\n"
                       "usericon1) in the user's resources file, $HOME/.ZEBResources. COLOUR is\n"
                       "#rrggbb; quote it, the shell takes a bare # for a comment."),
        {{QStringLiteral("KEY"), QStringLiteral("The category key.")},
         {QStringLiteral("COLOUR"), QStringLiteral("The colour, #rrggbb.")}});
    if (parsed >= 0)
        return parsed;
    QString key = parser.positionalArguments().at(0);
    const QString colourArgument = parser.positionalArguments().at(1);
    const QStringList keys = builtInCategoryKeys();
    if (!keys.contains(key))
        return usageError(arguments, unknownKey(QStringLiteral("category"), key, keys));
    QColor colour;
    if (!parseColourText(colourArgument, &colour))
        return usageError(arguments,
                          QStringLiteral("bad COLOUR '%1' (expected #rrggbb)").arg(colourArgument));

    COMDrawingResources &registry = *COMDrawingResources::getInstance();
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
    QCommandLineParser parser;
    const int parsed = parseArguments(
        parser, arguments,
        QStringLiteral("Set the look of line type KEY (such as hflow or signal) in the user's\n"
                       "resources file, $HOME/.ZEBResources. COLOUR is #rrggbb; quote it, the\n"
                       "shell takes a bare # for a comment. PENSTYLE is a number from 0 to 6 or\n"
                       "Qt's name of it, in any letter case:\n%1.")
            .arg(penStyleNames()),
        {{QStringLiteral("KEY"), QStringLiteral("The line-type key.")},
         {QStringLiteral("COLOUR"), QStringLiteral("The colour, #rrggbb.")},
         {QStringLiteral("PENSTYLE"), QStringLiteral("The pen style, 0 to 6 or its name.")}});
    if (parsed >= 0)
        return parsed;
    const QString key = parser.positionalArguments().at(0);
    const QString colourArgument = parser.positionalArguments().at(1);
    const QString penStyleArgument = parser.positionalArguments().at(2);

    COMDrawingResources &registry = *COMDrawingResources::getInstance();
    if (!registry.getLineList().contains(key))
        return usageError(arguments,
                          unknownKey(QStringLiteral("line type"), key, registry.getLineList()));
    QColor colour;
    if (!parseColourText(colourArgument, &colour))
        return usageError(arguments,
                          QStringLiteral("bad COLOUR '%1' (expected #rrggbb)").arg(colourArgument));
    Qt::PenStyle penStyle = Qt::NoPen;
    if (!parsePenStyle(penStyleArgument, &penStyle))
        return usageError(arguments,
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
    QCommandLineParser parser;
    const int parsed = parseArguments(
        parser, arguments,
        QStringLiteral("Remove every entry named KEY from the category colours and the line\n"
                       "looks of the user's resources file, $HOME/.ZEBResources, so that the\n"
                       "built-in value applies again. KEY may also be one that has no built-in\n"
                       "value, to drop a stray entry."),
        {{QStringLiteral("KEY"), QStringLiteral("The category or line-type key.")}});
    if (parsed >= 0)
        return parsed;
    const QString key = parser.positionalArguments().at(0);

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
