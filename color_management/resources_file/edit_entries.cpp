#include "COMDrawingResources.h"

#include <QDomDocument>

void COMDrawingResources::replaceCategoryColorEntry(QString &, QColor &, QDomDocument &)
{
}

void COMDrawingResources::replaceLineColorEntry(const QString &, QColor &, Qt::PenStyle, QDomDocument &)
{
}
