// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#ifndef CM_TEST_BUILTIN_KEYS_H
#define CM_TEST_BUILTIN_KEYS_H

// The category keys that have a built-in colour, written out here
// independently of the library's own table.

#include <QStringList>

namespace cm_test {

inline QStringList builtInCategoryKeys()
{
    QStringList keys {QStringLiteral("lines"), QStringLiteral("supercomponent")};
    for (int i = 1; i <= 55; ++i)
        keys << QStringLiteral("lib%1").arg(i, 2, 10, QLatin1Char('0'));
    for (int i = 1; i <= 6; ++i)
        keys << QStringLiteral("usericon%1").arg(i);
    for (int i = 1; i <= 9; ++i)
        keys << QStringLiteral("supercomponent%1").arg(i);
    return keys;
}

} // namespace cm_test

#endif
