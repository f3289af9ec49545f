#include "COMDrawingResources.h"

#include "qt_compat_p.h"
#include "registry/registry_p.h"
#include "resources_format_p.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

// The format needs three levels; Qt's DOM parser recurses per level and
// overflows the stack on some tens of thousands.
constexpr int maxNesting = 256;

// A file of 90 entries takes some 6 KB. The DOM costs some 50 bytes of
// memory per byte of text, so 1 MiB (15,000 entries) keeps the start-up
// below a third of a second and some 50 MB; 50 MB of entries would take
// seconds and gigabytes.
constexpr qint64 maxFileSize = 1 << 20;

// The encoding that the XML declaration names, or empty.
QByteArray declaredEncoding(const QByteArray &raw)
{
    // The declaration can only stand at the very start.
    if (!raw.startsWith("<?xml"))
        return QByteArray();
    const QRegularExpression declaration(
        QStringLiteral("^<\\?xml\\s[^>]*?\\bencoding\\s*=\\s*([\"'])([A-Za-z][A-Za-z0-9._-]*)\\1"));
    const QRegularExpressionMatch match = declaration.match(QString::fromLatin1(raw.left(512)));
    return match.hasMatch() ? match.captured(2).toLatin1() : QByteArray();
}

// The file as text: by its byte-order mark, else by the encoding its XML
// declaration names, else as UTF-8. Decoded here, once, so that the checks
// below see the very characters the parser sees; left to the parser, an
// encoding such as UTF-7 hid the markup from them.
QString decodedText(const QByteArray &raw)
{
    return cm_compat::decodedText(raw, declaredEncoding(raw));
}

// The format has no use for entities, and Qt's parser expands them with no
// bound on the total: a few hundred KB naming one large entity again and
// again grow to gigabytes. Every declaration, even one that a parameter
// entity brings in, starts with this text.
bool declaresEntities(const QString &text)
{
    return text.contains(QLatin1String("<!ENTITY"), Qt::CaseInsensitive);
}

// True when every character is one that XML allows. Qt's parser lets others
// in (a lone surrogate from a UTF-16 file, "&#0;", "&#xFFFF;"), but UTF-8
// cannot carry a lone surrogate and the parser stops at U+FFFF: a document
// holding one would not read back as it was written.
bool holdsOnlyXmlCharacters(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x20) {
            if (c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
                return false;
        } else if (c.isHighSurrogate()) {
            if (i + 1 == text.size() || !text.at(i + 1).isLowSurrogate())
                return false;
            ++i;
        } else if (c.isLowSurrogate() || c.unicode() >= 0xfffe) {
            return false;
        }
    }
    return true;
}

// The text as UTF-8. A document read from a file in another encoding keeps
// that file's XML declaration, which must now name UTF-8: left as it was,
// the file would be read back in the old encoding and every character
// beyond ASCII would change. Written anew rather than edited, since Qt
// writes a declaration back between quotes that its values may hold.
QByteArray asUtf8(QString text)
{
    if (text.startsWith(QLatin1String("<?xml")) && text.size() > 5 && text.at(5).isSpace()) {
        const int end = text.indexOf(QLatin1String("?>"));
        if (end > 0)
            text.replace(0, end + 2, QStringLiteral("<?xml version='1.0' encoding='UTF-8'?>"));
    }
    return text.toUtf8();
}

} // namespace

bool COMDrawingResources::readResourcesFile(QDomDocument &doc)
{
    // Only a regular file: a named pipe would block the start-up and a
    // device such as /dev/zero never ends.
    const QFileInfo info(mResourcesPath);
    if (!info.isFile() || info.size() > maxFileSize)
        return false;
    QFile file(mResourcesPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Never more than the limit, should the file have grown since.
    const QByteArray content = file.read(maxFileSize + 1);
    if (file.error() != QFileDevice::NoError || content.size() > maxFileSize)
        return false;
    file.close();

    // Characters that XML forbids are refused in the text as well as in
    // the document: Qt 6's parser reads the text as UTF-8, which turns a
    // lone surrogate into '?' before the document could show it.
    const QString text = decodedText(content);
    if (!holdsOnlyXmlCharacters(text) || declaresEntities(text)
        || cm_resources::nestsDeeperThan(text, maxNesting))
        return false;
    // Parsed aside, so that a failure leaves the caller's document as it was.
    QDomDocument parsed;
    if (!parsed.setContent(text, false))
        return false;
    // With entities refused, only a character reference can bring into the
    // document a character that the text itself does not hold; the costly
    // second look is kept for texts that have one.
    if (text.contains(QLatin1String("&#")) && !holdsOnlyXmlCharacters(parsed.toString(1)))
        return false;
    doc = parsed;
    return true;
}

bool COMDrawingResources::writeResourcesFile(QDomDocument &doc)
{
    // QSaveFile renames over an existing file whatever its permissions; a
    // file the user may not write must stay as it is.
    const QFileInfo target(mResourcesPath);
    if (target.exists() && !target.isWritable())
        return false;

    // UTF-8 whatever the locale: the parser takes a file without an
    // encoding declaration as UTF-8.
    const QString written = doc.toString(1);
    const QByteArray text = asUtf8(written);
    // A file that reading would refuse would lose every entry at the next
    // start; the previous one is kept instead.
    if (!holdsOnlyXmlCharacters(written) || text.size() > maxFileSize)
        return false;

    QSaveFile file(mResourcesPath);
    // Writing in place would lose the old file to a failure half-way.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(text) != text.size()) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    // Following the file must not read back what the registry wrote.
    d->noteOwnWrite(text);
    return true;
}

void COMDrawingResources::initDocumentTree(QDomDocument &doc, const QString &version)
{
    doc = QDomDocument(cm_resources::resourcesTag());
    QDomElement root = doc.createElement(cm_resources::resourcesTag());
    root.setAttribute(cm_resources::docVersionAttribute(), 1);
    root.setAttribute(cm_resources::versionAttribute(), version);
    doc.appendChild(root);
}
