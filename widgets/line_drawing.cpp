// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#include "line_drawing_p.h"

#include <COMDrawingResources.h>

#include <QCoreApplication>
#include <QPainter>
#include <QPen>

namespace cm_editor {

QColor canvasColour()
{
    return QColor(255, 255, 255);
}

void drawLineLook(QPainter &painter, const QPointF &a, const QPointF &b, const QColor &colour,
                  Qt::PenStyle penStyle, int width)
{
    if (penStyle < Qt::NoPen || penStyle > Qt::DashDotDotLine)
        penStyle = Qt::SolidLine;
    if (penStyle == Qt::NoPen || !colour.isValid())
        return;
    painter.save();
    painter.setPen(QPen(colour, width, penStyle, Qt::FlatCap));
    painter.drawLine(a, b);
    painter.restore();
}

QPixmap lineSamplePixmap(const QSize &size, const QColor &colour, Qt::PenStyle penStyle)
{
    QPixmap pixmap(size);
    pixmap.fill(canvasColour());
    QPainter painter(&pixmap);
    const qreal y = size.height() / 2.0;
    drawLineLook(painter, QPointF(2, y), QPointF(size.width() - 2, y), colour, penStyle);
    return pixmap;
}

QImage portGlyph(const QString &portType, int face, const QColor &colour)
{
    const QImage glyph = COMDrawingResources::GetBitmapForPort(
        portType, static_cast<PORT_FACE>(face), canvasColour(), colour);
    // Whole pixels, no smoothing: the glyph is a bitmap.
    return glyph.convertToFormat(QImage::Format_ARGB32)
        .scaled(glyph.size() * kGlyphScale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QPixmap swatchPixmap(int side, const QColor &colour)
{
    QPixmap pixmap(side, side);
    pixmap.fill(QColor(128, 128, 128));
    QPainter painter(&pixmap);
    const QRect inner(1, 1, side - 2, side - 2);
    if (colour.isValid()) {
        painter.fillRect(inner, colour);
    } else {
        painter.fillRect(inner, Qt::white);
        painter.setPen(QPen(QColor(200, 0, 0), 2));
        painter.drawLine(inner.topLeft(), inner.bottomRight());
        painter.drawLine(inner.topRight(), inner.bottomLeft());
    }
    return pixmap;
}

QString penStyleText(Qt::PenStyle penStyle)
{
    switch (penStyle) {
    case Qt::NoPen:
        return QCoreApplication::translate("COMResourcesEditor", "No line");
    case Qt::SolidLine:
        return QCoreApplication::translate("COMResourcesEditor", "Solid");
    case Qt::DashLine:
        return QCoreApplication::translate("COMResourcesEditor", "Dashed");
    case Qt::DotLine:
        return QCoreApplication::translate("COMResourcesEditor", "Dotted");
    case Qt::DashDotLine:
        return QCoreApplication::translate("COMResourcesEditor", "Dash dot");
    case Qt::DashDotDotLine:
        return QCoreApplication::translate("COMResourcesEditor", "Dash dot dot");
    case Qt::CustomDashLine:
        return QCoreApplication::translate("COMResourcesEditor", "Custom dashes");
    default:
        return QCoreApplication::translate("COMResourcesEditor", "Pen style %1").arg(int(penStyle));
    }
}

} // namespace cm_editor
