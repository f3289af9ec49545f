#ifndef COLOR_MANAGEMENT_BUILTIN_TABLES_H
#define COLOR_MANAGEMENT_BUILTIN_TABLES_H

#include <Qt>

#include <cstddef>

namespace color_management {

// One built-in line type: key, English display text, colour, pen style.
struct LineTypeRow
{
    const char *key;
    const char *displayText;
    int red, green, blue, alpha;
    Qt::PenStyle penStyle;
};

// One built-in category colour (alpha 255).
struct CategoryColourRow
{
    const char *key;
    int red, green, blue;
};

// In definition order: the order of the line list.
extern const LineTypeRow kLineTypes[];
extern const std::size_t kLineTypeCount;

extern const CategoryColourRow kCategoryColours[];
extern const std::size_t kCategoryColourCount;

} // namespace color_management

#endif
