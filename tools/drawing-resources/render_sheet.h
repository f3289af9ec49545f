#ifndef DRAWING_RESOURCES_RENDER_SHEET_H
#define DRAWING_RESOURCES_RENDER_SHEET_H

#include <QImage>
#include <QString>
#include <QStringList>

class COMDrawingResources;

namespace drawing_resources {

// The category keys the sheet shows: the built-in ones, then those that
// only the user's resources file names, in file order.
QStringList sheetCategoryKeys(COMDrawingResources &resources);

// The sheet of the registry's current resources, laid out as render_layout.h
// describes. Needs a QGuiApplication for the text.
QImage renderResourcesSheet(COMDrawingResources &resources, const QStringList &categoryKeys);

} // namespace drawing_resources

#endif
