// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#include "COMDrawingResources.h"

#include "port_glyphs/glyph_table_p.h"

#include <cstring>

QImage COMDrawingResources::CreateQImageFromXBM(int width, int height, const uchar *bits,
                                                QImage::Format format, const QColor &background,
                                                const QColor &glyph)
{
    if (width < 1 || height < 1 || !bits)
        return QImage();
    QImage image(width, height, format);
    if (image.isNull())
        return image;
    // Only indexed formats have a colour table; Qt would warn on the others.
    if (image.depth() <= 8) {
        image.setColorCount(2);
        image.setColor(0, background.rgba());
        image.setColor(1, glyph.rgb());
    }
    const int rowBytes = (width + 7) / 8;
    // Scan lines are padded to 32 bits; clearing the padding keeps the
    // image's bytes, and so anything derived from them, reproducible.
    const int copied = qMin(rowBytes, image.bytesPerLine());
    for (int y = 0; y < height; ++y) {
        uchar *line = image.scanLine(y);
        std::memcpy(line, bits, std::size_t(copied));
        std::memset(line + copied, 0, std::size_t(image.bytesPerLine() - copied));
        bits += rowBytes;
    }
    return image;
}

QImage COMDrawingResources::GetBitmapForPortType(QString portType, const QColor &background,
                                                 const QColor &glyph)
{
    const cm_glyphs::GlyphBits &bits
        = cm_glyphs::glyphBits(cm_glyphs::glyphForPortType(portType), PORT_FACE_UPRIGHT);
    return CreateQImageFromXBM(bits.width, bits.height, bits.bits, QImage::Format_MonoLSB,
                               background, glyph);
}

QImage COMDrawingResources::GetBitmapForPort(const QString &portType, PORT_FACE face,
                                             const QColor &background, const QColor &glyph)
{
    // The rows come pre-turned from the table, so a turned glyph costs what
    // an upright one does. The result is the image that rotating the upright
    // glyph by the face's quarter turns gives: same size, format (MonoLSB)
    // and colour table, every pixel in place.
    const int turn = face >= PORT_FACE_TURN_180 && face <= PORT_FACE_TURN_270
        ? int(face)
        : int(PORT_FACE_UPRIGHT);
    const cm_glyphs::GlyphBits &bits
        = cm_glyphs::glyphBits(cm_glyphs::glyphForPortType(portType), turn);
    return CreateQImageFromXBM(bits.width, bits.height, bits.bits, QImage::Format_MonoLSB,
                               background, glyph);
}
