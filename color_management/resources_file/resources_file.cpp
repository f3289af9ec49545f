#include "COMDrawingResources.h"

#include <QDomDocument>

bool COMDrawingResources::readResourcesFile(QDomDocument &)
{
    return false;
}

bool COMDrawingResources::writeResourcesFile(QDomDocument &)
{
    return false;
}

void COMDrawingResources::initDocumentTree(QDomDocument &, const QString &)
{
}
