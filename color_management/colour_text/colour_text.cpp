// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#include "COMDrawingResources.h"

#include "qt_compat_p.h"

#include <cstdio>

QString SerializeColor(QColor colour)
{
    if (!colour.isValid())
        return QString();
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red(), colour.green(), colour.blue());
    return QString::fromLatin1(text);
}

QColor DeserializeColor(QString text)
{
    if (text.isEmpty())
        return QColor();
    // The first character is skipped unchecked and blue comes from the end:
    // callers rely on these readings, so they stay as they are.
    const int red = cm_compat::toInt(text.mid(1, 2), 16);
    const int green = cm_compat::toInt(text.mid(3, 2), 16);
    const int blue = cm_compat::toInt(text.right(2), 16);
    // A piece such as "-1" is out of range: the same invalid colour that
    // QColor::setRgb would give, without the warning it prints.
    const auto inRange = [](int component) { return component >= 0 && component <= 255; };
    if (!inRange(red) || !inRange(green) || !inRange(blue))
        return QColor();
    return QColor(red, green, blue, 255);
}
