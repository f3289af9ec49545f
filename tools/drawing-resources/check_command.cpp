// drawing-resources check: what the library would take from a resources file
// without a word (it validates nothing), listed by line.

#include "commands.h"
#include "tool_common.h"

#include "COMDrawingResources.h"
#include "qt_compat_p.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>

namespace drawing_resources {

struct CheckCommand
{
    Q_DECLARE_TR_FUNCTIONS(CheckCommand)
};

namespace {

// What the library refuses to read (its header lists it), mirrored here
// so that check can say why; none of it may reach the DOM parser here
// either. Qt's parser recurses per level and overflows the stack on a few
// ten thousand, and expands entities without bound.
constexpr int kMaxNesting = 256;
constexpr qint64 kMaxFileSize = 1 << 20;

struct Finding
{
    int line; // 0 for the file as a whole
    QString message;
    // Given for parse errors only; Qt 6's parser reports column 0 for an
    // error at the start of a line, such as the end of the text.
    int column = -1;
};

int lineAt(const QString &text, int offset)
{
    return 1 + int(QStringView(text).left(offset).count(QLatin1Char('\n')));
}

// The text as the library's parser gets it: decoded by the byte-order
// mark, else by the encoding that the XML declaration names, else as UTF-8.
QString decodedText(const QByteArray &raw)
{
    static const QRegularExpression declaration(
        QStringLiteral("^<\\?xml\\s[^>]*?\\bencoding\\s*=\\s*([\"'])([A-Za-z][A-Za-z0-9._-]*)\\1"));
    const QRegularExpressionMatch match = declaration.match(QString::fromLatin1(raw.left(512)));
    return cm_compat::decodedText(raw,
                                  match.hasMatch() ? match.captured(2).toLatin1() : QByteArray());
}

// Depth by a plain scan of the markup, for text the stream reader stopped
// on: the DOM parser reads on past some of what it rejects (undeclared
// entities, repeated attributes). Comments, CDATA, processing instructions
// and declarations are skipped and quoted attribute values honoured, so
// that up to where the DOM parser stops the count is the real depth. The
// line where maxDepth is passed, or 0.
int lineDeeperThan(const QString &text, int maxDepth)
{
    const int size = text.size();
    const auto startsWith = [&](int at, const char *token) {
        return QStringView(text).mid(at).startsWith(QLatin1String(token));
    };
    const auto skipPast = [&](int from, const char *token) {
        const int found = text.indexOf(QLatin1String(token), from);
        return found < 0 ? size : found + int(std::strlen(token));
    };
    int depth = 0;
    int at = 0;
    while (at < size) {
        if (text.at(at) != QLatin1Char('<')) {
            ++at;
        } else if (startsWith(at, "<!--")) {
            at = skipPast(at + 4, "-->");
        } else if (startsWith(at, "<![CDATA[")) {
            at = skipPast(at + 9, "]]>");
        } else if (startsWith(at, "<?")) {
            at = skipPast(at + 2, "?>");
        } else {
            // A tag, or a declaration with a bracketed internal subset.
            const bool declaration = startsWith(at, "<!");
            const bool endTag = startsWith(at, "</");
            const int tagStart = at;
            QChar quote;
            int brackets = 0;
            for (++at; at < size; ++at) {
                const QChar c = text.at(at);
                if (!quote.isNull()) {
                    if (c == quote)
                        quote = QChar();
                } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                    quote = c;
                } else if (declaration && c == QLatin1Char('[')) {
                    ++brackets;
                } else if (declaration && c == QLatin1Char(']')) {
                    --brackets;
                } else if (c == QLatin1Char('>') && brackets <= 0) {
                    break;
                } else if (c == QLatin1Char('<') && !declaration) {
                    break; // no tag holds this; the next one starts here
                }
            }
            const bool closed = at < size && text.at(at) == QLatin1Char('>');
            const bool empty = closed && text.at(at - 1) == QLatin1Char('/');
            if (closed)
                ++at;
            if (declaration)
                continue;
            if (endTag)
                depth = std::max(0, depth - 1);
            else if (!empty && ++depth > maxDepth)
                return lineAt(text, tagStart);
        }
    }
    return 0;
}

// The line on which the elements nest deeper than maxDepth, or 0.
int lineNestedDeeperThan(const QString &text, int maxDepth)
{
    QXmlStreamReader reader(text);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > maxDepth)
            return int(reader.lineNumber());
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return reader.hasError() ? lineDeeperThan(text, maxDepth) : 0;
}

// Why the library would not read a file that could be opened.
Finding refusal(const QByteArray &raw, qint64 fileSize)
{
    const QString ignored = QStringLiteral("; the library ignores the whole file");
    if (fileSize > kMaxFileSize) {
        return {0, QStringLiteral("larger than 1 MiB (%1 bytes)%2").arg(fileSize).arg(ignored)};
    }
    const QString text = decodedText(raw);
    const int entity = text.indexOf(QLatin1String("<!ENTITY"), 0, Qt::CaseInsensitive);
    if (entity >= 0)
        return {lineAt(text, entity), QStringLiteral("declares an entity") + ignored};
    if (const int line = lineNestedDeeperThan(text, kMaxNesting)) {
        return {
            line,
            QStringLiteral("elements nest deeper than %1 levels%2").arg(kMaxNesting).arg(ignored)};
    }
    QString message;
    int line = 0;
    int column = 0;
    if (QDomDocument().setContent(text, false, &message, &line, &column))
        return {0, QStringLiteral("the library refuses it") + ignored};
    return {line, QStringLiteral("not well-formed XML: %1%2").arg(message, ignored), column};
}

bool isBelow(QDomNode node, const QDomNode &ancestor)
{
    for (node = node.parentNode(); !node.isNull(); node = node.parentNode()) {
        if (node == ancestor)
            return true;
    }
    return false;
}

QList<QDomElement> elementsBelow(const QDomNode &root, const QString &tag)
{
    QList<QDomElement> elements;
    const QDomNodeList nodes = root.isDocument() ? root.toDocument().elementsByTagName(tag)
                                                 : root.toElement().elementsByTagName(tag);
    for (int i = 0; i < nodes.size(); ++i)
        elements << nodes.item(i).toElement();
    return elements;
}

QString entryCount(const QDomElement &section, const QString &entryTag)
{
    const int count = section.elementsByTagName(entryTag).size();
    return count == 1 ? QStringLiteral("its 1 entry") : QStringLiteral("its %1 entries").arg(count);
}

QString entryLabel(const QDomElement &entry)
{
    if (!entry.hasAttribute(QStringLiteral("NAME")))
        return entry.tagName() + QStringLiteral(" without NAME");
    return QStringLiteral("%1 '%2'").arg(entry.tagName(), entry.attribute(QStringLiteral("NAME")));
}

// A number as the library reads it (cm_compat::toInt in base 10, 0
// otherwise). Empty when the attribute reads as it says, else why it reads
// as 0.
QString numberProblem(const QDomElement &entry, const QString &attribute, int *value)
{
    *value = 0;
    if (!entry.hasAttribute(attribute))
        return QStringLiteral("%1 is missing; read as 0").arg(attribute);
    bool ok = false;
    const QString text = entry.attribute(attribute);
    const int number = cm_compat::toInt(text, 10, &ok);
    if (!ok)
        return QStringLiteral("%1 \"%2\" is not a number; read as 0").arg(attribute, text);
    *value = number;
    return QString();
}

// One kind of section: CATEGORY_COLOR with CATEGORY entries, or LINE_COLOR
// with LINE entries.
struct SectionKind
{
    QString sectionTag;
    QString entryTag;
    bool hasPenStyle;
    QStringList builtInKeys;
    QString unknownKeyConsequence;
};

void checkEntry(const QDomElement &entry, const SectionKind &kind, QList<Finding> *findings)
{
    const QString label = entryLabel(entry);
    const int line = entry.lineNumber();
    const auto report = [&](const QString &message) {
        findings->append({line, label + QStringLiteral(": ") + message});
    };

    if (entry.attribute(QStringLiteral("NAME")).isEmpty()) {
        report(QStringLiteral("stored under the empty key"));
    } else {
        const QString name = entry.attribute(QStringLiteral("NAME"));
        if (!kind.builtInKeys.contains(name)) {
            report(QStringLiteral("no built-in key (nearest: '%1'); %2")
                       .arg(nearestName(name, kind.builtInKeys), kind.unknownKeyConsequence));
        }
    }

    for (const char *component : {"R", "G", "B"}) {
        int value = 0;
        const QString problem = numberProblem(entry, QLatin1String(component), &value);
        if (!problem.isEmpty())
            report(problem);
        else if (value < 0 || value > 255)
            report(QStringLiteral("%1 is %2, outside 0 to 255; the colour is invalid")
                       .arg(QLatin1String(component))
                       .arg(value));
    }

    if (kind.hasPenStyle) {
        int value = 0;
        const QString problem = numberProblem(entry, QStringLiteral("PEN_STYLE"), &value);
        if (!problem.isEmpty())
            report(problem + QStringLiteral(" (NoPen): the line is not drawn"));
        else if (value < Qt::NoPen || value > Qt::CustomDashLine)
            report(
                QStringLiteral("PEN_STYLE is %1, outside 0 to 6: no pen style of Qt").arg(value));
    }
}

void checkSections(const QDomDocument &doc, const SectionKind &kind, QList<Finding> *findings)
{
    const QList<QDomElement> sections = elementsBelow(doc, kind.sectionTag);
    const QDomElement first = sections.value(0);

    if (!first.isNull()) {
        // Entries apply in document order, so a later one of the same name
        // overrides an earlier one.
        QMap<QString, int> firstLineOfName;
        for (const QDomElement &entry : elementsBelow(first, kind.entryTag)) {
            checkEntry(entry, kind, findings);
            const QString name = entry.attribute(QStringLiteral("NAME"));
            if (firstLineOfName.contains(name)) {
                findings->append(
                    {entry.lineNumber(),
                     QStringLiteral("%1: repeats the entry on line %2; this later "
                                    "entry wins")
                         .arg(entryLabel(entry), QString::number(firstLineOfName.value(name)))});
            } else {
                firstLineOfName.insert(name, entry.lineNumber());
            }
        }
    }

    // Only the first section counts; one nested in it still lends its
    // entries to it.
    QList<QDomElement> ignoredSections;
    for (const QDomElement &section : sections.mid(1)) {
        if (isBelow(section, first))
            continue;
        const bool inIgnored
            = std::any_of(ignoredSections.cbegin(), ignoredSections.cend(),
                          [&](const QDomElement &ignored) { return isBelow(section, ignored); });
        if (inIgnored)
            continue;
        ignoredSections << section;
        findings->append({section.lineNumber(),
                          QStringLiteral("%1: a further section, ignored with %2; only the "
                                         "first (line %3) applies")
                              .arg(kind.sectionTag, entryCount(section, kind.entryTag))
                              .arg(first.lineNumber())});
    }

    for (const QDomElement &entry : elementsBelow(doc, kind.entryTag)) {
        if (!first.isNull() && isBelow(entry, first))
            continue;
        const bool inIgnored
            = std::any_of(ignoredSections.cbegin(), ignoredSections.cend(),
                          [&](const QDomElement &ignored) { return isBelow(entry, ignored); });
        if (inIgnored)
            continue;
        const QString where = first.isNull()
            ? QStringLiteral("outside any %1 section").arg(kind.sectionTag)
            : QStringLiteral("outside the first %1 section (line %2)")
                  .arg(kind.sectionTag)
                  .arg(first.lineNumber());
        findings->append(
            {entry.lineNumber(), QStringLiteral("%1: %2; ignored").arg(entryLabel(entry), where)});
    }
}

} // namespace

int runCheck(const QStringList &arguments)
{
    CommandLine commandLine(
        arguments,
        CheckCommand::tr(
            "Read a resources file (by default the user's, $HOME/.ZEBResources) and list, line by\n"
            "line, what the library would take from it without a word: XML that is not\n"
            "well-formed or nests too deeply (the whole file is ignored), colour components\n"
            "outside 0 to 255, missing or non-numeric numbers (read as 0), pen styles outside\n"
            "0 to 6, names that are no built-in key, names repeated in a section (the later\n"
            "entry wins), and sections or entries outside the first section (ignored).\n"
            "Exit status: 0 nothing found, 1 something found, 2 the file cannot be read."));
    commandLine.addArgument(CheckCommand::tr("FILE"),
                            CheckCommand::tr("The resources file to check."), false);
    const int parsed = commandLine.parse();
    if (parsed >= 0)
        return parsed;
    const QString file = commandLine.argument(0);
    const QString path = file.isEmpty() ? userResourcesPath() : file;

    QString error;
    QByteArray content;
    const QFileInfo info(path);
    QFile source(path);
    if (!info.isFile()) {
        error = info.exists() ? QStringLiteral("not a file") : QStringLiteral("no such file");
    } else if (!source.open(QIODevice::ReadOnly)) {
        error = source.errorString();
    } else if (info.size() <= kMaxFileSize) {
        // Never more than the library would read, should the file grow.
        content = source.read(kMaxFileSize + 1);
        if (source.error() != QFileDevice::NoError)
            error = source.errorString();
    }
    COMDrawingResources *registry = error.isEmpty() ? registryWithFile(file, &error) : nullptr;
    if (!registry) {
        standardError() << arguments.value(0) << ": cannot read " << path << ": " << error << '\n';
        return ExitUsage;
    }

    QList<Finding> findings;
    // The library's own reading decides; its document carries line numbers.
    QDomDocument doc;
    if (!registry->readResourcesFile(doc)) {
        findings << refusal(content, std::max(info.size(), qint64(content.size())));
    } else {
        checkSections(doc,
                      {QStringLiteral("CATEGORY_COLOR"), QStringLiteral("CATEGORY"), false,
                       builtInCategoryKeys(),
                       QStringLiteral("it is added as a category of its own")},
                      &findings);
        checkSections(doc,
                      {QStringLiteral("LINE_COLOR"), QStringLiteral("LINE"), true,
                       registry->getLineList(),
                       QStringLiteral("its look is stored, but no line type uses it")},
                      &findings);
        std::stable_sort(findings.begin(), findings.end(),
                         [](const Finding &a, const Finding &b) { return a.line < b.line; });
    }

    QTextStream &out = standardOutput();
    for (const Finding &finding : qAsConst(findings)) {
        out << path;
        if (finding.line > 0)
            out << ':' << finding.line;
        if (finding.column >= 0)
            out << ':' << finding.column;
        out << ": " << finding.message << '\n';
    }
    if (findings.isEmpty())
        out << path << ": no problems found\n";
    else
        out << path << ": " << findings.size()
            << (findings.size() == 1 ? " problem found\n" : " problems found\n");
    out.flush();
    return findings.isEmpty() ? ExitSuccess : ExitFailure;
}

} // namespace drawing_resources
