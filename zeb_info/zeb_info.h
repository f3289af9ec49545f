// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#ifndef ZEB_INFO_H
#define ZEB_INFO_H

#include <QString>

#if defined(ZEB_INFO_BUILDING)
#define ZEB_INFO_EXPORT __attribute__((visibility("default")))
#else
#define ZEB_INFO_EXPORT
#endif

// The user's home directory, as the host knows it. This stand-in answers
// QDir::homePath(), so the HOME environment variable decides; with HOME
// unset or empty, the user database (getpwuid) does.
ZEB_INFO_EXPORT QString GetHOMEDir();

#endif
