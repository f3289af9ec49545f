#include "COMDrawingResources.h"
#include "COMResourcesReader.h"

#include "resources_format_p.h"
#include "resources_reader_p.h"
#include "resources_writer_p.h"

#include <QDomDocument>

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
    return cm_resources::writeResourcesDocument(mResourcesPath, doc);
}

void COMDrawingResources::initDocumentTree(QDomDocument &doc, const QString &version)
{
    doc = QDomDocument(cm_resources::resourcesTag());
    QDomElement root = doc.createElement(cm_resources::resourcesTag());
    root.setAttribute(cm_resources::docVersionAttribute(), 1);
    root.setAttribute(cm_resources::versionAttribute(), version);
    doc.appendChild(root);
}
