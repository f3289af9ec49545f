#ifndef DRAWING_RESOURCES_SHOW_COMMAND_H
#define DRAWING_RESOURCES_SHOW_COMMAND_H

#include <QStringList>
#include <QTextStream>

class COMDrawingResources;

namespace drawing_resources {

// Writes the table of line types (the line list, then extraLineTypes) and
// the table of categories (the built-in keys and extraCategories, in key
// order) with their current values. A row is marked "*" where its value
// differs from the built-in one or there is no built-in one. Extra keys
// that the registry holds no value for are left out; repeats are dropped.
void writeShowReport(QTextStream &out, COMDrawingResources &registry,
                     const QStringList &extraLineTypes, const QStringList &extraCategories);

} // namespace drawing_resources

#endif
