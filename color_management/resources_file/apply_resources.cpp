#include "COMDrawingResources.h"

#include <QDomDocument>

void COMDrawingResources::setResources(QDomDocument &)
{
}

void COMDrawingResources::readConfig()
{
    QDomDocument doc;
    if (readResourcesFile(doc))
        setResources(doc);
}
