// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#ifndef CM_BUILTIN_TABLES_P_H
#define CM_BUILTIN_TABLES_P_H

// Private to color_management: not part of its installed interface. It may
// change or go from one version to the next without notice.

#include <Qt>

#include <cstddef>

namespace cm_defaults {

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

} // namespace cm_defaults

#endif
