#include "resources_format_p.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Depth by a plain scan of the markup, for text that the stream reader
// gave up on: the DOM parser accepts some of that text (undeclared
// entities, repeated attributes, ...) and would still overflow the stack
// on it. Checks nothing and, when in doubt, counts an element as open. The
// text is the decoded one that the parser reads.
class MarkupScan
{
public:
    explicit MarkupScan(const QString &text)
        : mText(text)
    { }

    bool deeperThan(int maxDepth) const
    {
        const int size = mText.size();
        int depth = 0;
        int at = 0;
        while (at < size) {
            if (mText.at(at) != '<') {
                ++at;
            } else if (startsWith(at, "<!--")) {
                at = skipPast(at + 4, "-->");
            } else if (startsWith(at, "<![CDATA[")) {
                at = skipPast(at + 9, "]]>");
            } else if (startsWith(at, "<?")) {
                at = skipPast(at + 2, "?>");
            } else if (startsWith(at, "<!")) {
                at = skipDeclaration(at + 2);
            } else {
                const bool endTag = startsWith(at, "</");
                const int close = tagEnd(at + 1);
                const bool empty
                    = close < size && mText.at(close) == '>' && mText.at(close - 1) == '/';
                if (endTag)
                    depth = std::max(0, depth - 1);
                else if (!empty && ++depth > maxDepth)
                    return true;
                at = close < size && mText.at(close) == '>' ? close + 1 : close;
            }
        }
        return false;
    }

private:
    bool startsWith(int at, const char *token) const
    {
        return QStringView(mText).mid(at).startsWith(QLatin1String(token));
    }

    int skipPast(int from, const char *token) const
    {
        const QLatin1String text(token);
        const int found = mText.indexOf(text, from);
        return found < 0 ? mText.size() : found + text.size();
    }

    // Index of the '>' closing the tag, or of a '<' that no tag may hold
    // (quoted or not), or the end of the text.
    int tagEnd(int from) const
    {
        QChar quote;
        int at = from;
        for (; at < mText.size(); ++at) {
            const QChar c = mText.at(at);
            if (c == '<')
                break;
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                break;
            }
        }
        return at;
    }

    // Past the '>' ending a declaration such as the document type with its
    // internal subset, whose literals and comments may hold markup.
    int skipDeclaration(int from) const
    {
        QChar quote;
        int brackets = 0;
        int at = from;
        while (at < mText.size()) {
            const QChar c = mText.at(at);
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (startsWith(at, "<!--")) {
                at = skipPast(at + 4, "-->");
                continue;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                ++brackets;
            } else if (c == ']') {
                --brackets;
            } else if (c == '>' && brackets <= 0) {
                return at + 1;
            }
            ++at;
        }
        return at;
    }

    const QString &mText;
};

} // namespace

namespace cm_resources {

bool nestsDeeperThan(const QString &xml, int maxDepth)
{
    // The caller refuses entity declarations, so every element the parser
    // builds has its start tag in the text and the scan never counts short:
    // its "not deeper" is final, and the reader runs only on deep-looking
    // text. This saves a full second pass over every ordinary file.
    if (!MarkupScan(xml).deeperThan(maxDepth))
        return false;
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > maxDepth)
                return true;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    // Whether the text is well-formed is the DOM parser's verdict, but the
    // depth still has to be known past the point where this reader stopped.
    if (reader.hasError())
        return MarkupScan(xml).deeperThan(maxDepth);
    return false;
}

} // namespace cm_resources
