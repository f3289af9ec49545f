#include "COMDrawingResources.h"

#include "resources_format.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// The format needs three levels; Qt's DOM parser recurses per level and
// overflows the stack on some tens of thousands.
constexpr int maxNesting = 256;

} // namespace

bool COMDrawingResources::readResourcesFile(QDomDocument &doc)
{
    QFile file(mResourcesPath);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    // One read feeds both the depth check and the parser.
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    file.close();

    if (cm_resources::nestsDeeperThan(content, maxNesting))
        return false;
    // Parsed aside, so that a failure leaves the caller's document as it was.
    QDomDocument parsed;
    if (!parsed.setContent(content, false))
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

    QSaveFile file(mResourcesPath);
    // Writing in place would lose the old file to a failure half-way.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // UTF-8 whatever the locale: the parser takes a file without an
    // encoding declaration as UTF-8.
    const QByteArray text = doc.toString(1).toUtf8();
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
