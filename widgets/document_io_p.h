// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#ifndef CM_DOCUMENT_IO_P_H
#define CM_DOCUMENT_IO_P_H

// Private to color_management_widgets: not part of its installed interface.
// It may change or go from one version to the next without notice.

#include <QByteArray>
#include <QDomDocument>
#include <QString>

namespace cm_editor {

struct DocumentRead
{
    QDomDocument document; // null when there is nothing to edit
    bool refused = false;  // the file exists but the reader refused it
    QString reason;        // "FILE:LINE:COL: why", translated
};

// Reads a resources file with the library's reader, as the registry reads
// the user's file.
DocumentRead readDocument(const QString &path);

// The file's bytes as they are now (empty when it cannot be read), to tell
// whether it changed since the page read it.
QByteArray fileBytes(const QString &path);

// Writes doc to a file other than the user's, atomically.
bool writeDocument(const QString &path, const QDomDocument &doc);

} // namespace cm_editor

#endif
