#include "COMDrawingResources.h"

QImage COMDrawingResources::CreateQImageFromXBM(int, int, const uchar *, QImage::Format, const QColor &, const QColor &)
{
    return QImage();
}

QImage COMDrawingResources::GetBitmapForPort(const QString &, PORT_FACE, const QColor &, const QColor &)
{
    return QImage();
}

QImage COMDrawingResources::GetBitmapForPortType(QString, const QColor &, const QColor &)
{
    return QImage();
}
