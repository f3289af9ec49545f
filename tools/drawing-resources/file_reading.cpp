// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#include "file_reading.h"

#include "qt_compat_p.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>

namespace drawing_resources {

struct ReadingText
{
    Q_DECLARE_TR_FUNCTIONS(Reading)
};

namespace {

// What the library refuses to read (its header lists it), mirrored here
// so that check can say why; none of it may reach the DOM parser here
// either. Qt's parser recurses per level and overflows the stack on a few
// ten thousand, and expands entities without bound.
constexpr int kMaxNesting = 256;
constexpr qint64 kMaxFileSize = 1 << 20;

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

} // namespace

ResourcesRead readResources(const QString &path)
{
    ResourcesRead read;
    const QFileInfo info(path);
    if (!info.exists()) {
        read.outcome = ResourcesRead::Missing;
        return read;
    }
    if (!info.isFile()) {
        read.outcome = ResourcesRead::NotAFile;
        return read;
    }
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        read.problem = source.errorString();
        return read;
    }
    // Never more than the library would read, should the file grow.
    const QByteArray raw = source.read(kMaxFileSize + 1);
    if (source.error() != QFileDevice::NoError) {
        read.problem = source.errorString();
        return read;
    }
    read.outcome = ResourcesRead::Refused;
    if (raw.size() > kMaxFileSize) {
        read.problem = ReadingText::tr("is larger than 1 MiB");
        return read;
    }
    const QString text = decodedText(raw);
    const int entity = text.indexOf(QLatin1String("<!ENTITY"), 0, Qt::CaseInsensitive);
    if (entity >= 0) {
        read.line = lineAt(text, entity);
        read.problem = ReadingText::tr("declares an entity");
        return read;
    }
    if (const int line = lineNestedDeeperThan(text, kMaxNesting)) {
        read.line = line;
        read.problem = ReadingText::tr("nests deeper than %1 levels").arg(kMaxNesting);
        return read;
    }
    QString message;
    int line = 0;
    int column = 0;
    if (!read.document.setContent(text, false, &message, &line, &column)) {
        read.line = line;
        read.column = column;
        read.problem = ReadingText::tr("is not well-formed XML: %1").arg(message);
        return read;
    }
    read.outcome = ResourcesRead::Read;
    return read;
}

QString describeRead(const QString &path, const ResourcesRead &read)
{
    switch (read.outcome) {
    case ResourcesRead::Read:
        return path;
    case ResourcesRead::Missing:
        return ReadingText::tr("%1: no such file").arg(path);
    case ResourcesRead::NotAFile:
        return ReadingText::tr("%1: not a file").arg(path);
    case ResourcesRead::Unreadable:
        return ReadingText::tr("%1: %2").arg(path, read.problem);
    case ResourcesRead::Refused:
        break;
    }
    QString where = path;
    if (read.line > 0)
        where += QLatin1Char(':') + QString::number(read.line);
    if (read.line > 0 && read.column > 0)
        where += QLatin1Char(':') + QString::number(read.column);
    return ReadingText::tr("%1: %2; the whole file is ignored").arg(where, read.problem);
}

} // namespace drawing_resources
