// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#ifndef DRAWING_RESOURCES_RENDER_SHEET_H
#define DRAWING_RESOURCES_RENDER_SHEET_H

#include <QImage>
#include <QSize>

class QPainter;

namespace cm_tool {

struct ResourcesState;

// The sheet's size in pixels for the state's keys.
QSize sheetSize(const ResourcesState &state);

// Paints the sheet of the state, laid out as render_layout.h describes, on
// a device of sheetSize(). Needs a QGuiApplication for the text.
void paintResourcesSheet(QPainter &painter, const ResourcesState &state);

// The sheet as an image.
QImage renderResourcesSheet(const ResourcesState &state);

} // namespace cm_tool

#endif
