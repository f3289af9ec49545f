#include "COMDrawingResources.h"
#include "COMResourcesReader.h"

#include "resources_format_p.h"
#include "resources_reader_p.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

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

QString COMDrawingResources::getResourcesFilePath() const
{
    return mResourcesPath;
}

bool COMDrawingResources::readResourcesFile(QDomDocument &doc)
{
    // The caller's document changes only when the file is read.
    const RESOURCES_READ_RESULT result = ReadResourcesFile(getResourcesFilePath());
    if (!result.isOk())
        return false;
    doc = result.document;
    return true;
}

bool COMDrawingResources::writeResourcesFile(QDomDocument &doc)
{
    // QSaveFile renames over an existing file whatever its permissions; a
    // file the user may not write must stay as it is.
    const QFileInfo target(mResourcesPath);
    if (target.exists() && !target.isWritable())
        return false;

    // Reading would refuse it, and serialising recurses per level.
    if (cm_resources::nestsTooDeep(doc))
        return false;

    // UTF-8 whatever the locale: the parser takes a file without an
    // encoding declaration as UTF-8.
    const QString written = doc.toString(1);
    const QByteArray text = asUtf8(written);
    // A file that reading would refuse would lose every entry at the next
    // start; the previous one is kept instead.
    if (cm_resources::firstForbiddenCharacter(written) >= 0
        || text.size() > cm_resources::maxFileSize)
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
    return file.commit();
}

void COMDrawingResources::initDocumentTree(QDomDocument &doc, const QString &version)
{
    doc = QDomDocument(cm_resources::resourcesTag());
    QDomElement root = doc.createElement(cm_resources::resourcesTag());
    root.setAttribute(cm_resources::docVersionAttribute(), 1);
    root.setAttribute(cm_resources::versionAttribute(), version);
    doc.appendChild(root);
}
