// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#ifndef CM_RESOURCES_WRITER_P_H
#define CM_RESOURCES_WRITER_P_H

// Private to color_management: not part of its installed interface. It may
// change or go from one version to the next without notice.

// Writing the resources file: the bytes of a document, and their atomic
// replacement of the file on disk.

#include <QByteArray>
#include <QString>

class QDomDocument;

namespace cm_resources {

// The bytes of the resources file for doc: UTF-8, the same for the same
// document on every run and on Qt 5 and Qt 6. Empty when the document
// cannot be written as a file that reading takes back (a character that
// XML forbids, over 1 MiB, nested deeper than 256 levels, not well-formed).
QByteArray resourcesDocumentBytes(const QDomDocument &doc);

// resourcesDocumentBytes(doc) saved with saveResourcesBytes().
bool writeResourcesDocument(const QString &path, const QDomDocument &doc);

// Replaces the file at path with bytes, atomically: on any failure (a full
// disk included) it returns false and the file is left as it was. Replaces
// only a regular file or a link to one (then the link's target, beside it),
// and keeps its owner, group and permissions; refuses anything else.
bool saveResourcesBytes(const QString &path, const QByteArray &bytes);

} // namespace cm_resources

#endif
