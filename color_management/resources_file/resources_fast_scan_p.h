// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#ifndef CM_RESOURCES_FAST_SCAN_P_H
#define CM_RESOURCES_FAST_SCAN_P_H

// Private to color_management: not part of its installed interface. It may
// change or go from one version to the next without notice.

#include "resources_file/resources_reader_p.h"

#include <QString>

namespace cm_resources {

// Accepts a decoded text only when it lies inside a plain subset of XML
// that it understands whole: an optional XML declaration of a few exact
// forms (version 1.0, encoding UTF-8, standalone), an optional
// "<!DOCTYPE NAME>" without anything else, elements and attributes with
// ASCII names, attribute values without tab, CR, LF, control characters or
// surrogates, whose references are the five predefined entities or a
// character reference to a character of the Basic Multilingual Plane from
// U+0020 on that XML allows, nothing but white space between the tags, no
// attribute twice in a tag, and no more than maxNesting levels. Then it
// passes sink every entry, exactly as streamScanResourcesText would, and
// returns true: the text's verdict is RESOURCES_READ_OK. Anything else
// (comments, processing instructions, CDATA, text, an internal subset, any
// fault at all) gives false before sink is called once; the caller then
// judges the text by streamScanResourcesText, which alone refuses.
bool fastScanResourcesText(const QString &text, const ResourcesEntrySink &sink);

} // namespace cm_resources

#endif
