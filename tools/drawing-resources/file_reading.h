// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#ifndef DRAWING_RESOURCES_FILE_READING_H
#define DRAWING_RESOURCES_FILE_READING_H

// A resources file read by the library's reader (COMResourcesReader.h),
// in the terms the commands need, with the reader's own words for why a
// file is refused.

#include <QDomDocument>
#include <QString>

namespace cm_tool {

struct ResourcesRead
{
    enum Outcome {
        Read,       // document holds the file
        Missing,    // nothing at the path
        NotAFile,   // a folder, a device...
        Unreadable, // cannot be opened or read
        Refused     // read, but the library ignores it (problem says why)
    };
    Outcome outcome = Unreadable;
    // DescribeResourcesReadStatus(), with the parser's message after a
    // colon ("is not well-formed XML: tag mismatch") or the system's
    // reason in brackets; empty when read.
    QString problem;
    // 1-based position of the fault, 0 when there is none.
    qint64 line = 0;
    qint64 column = 0;
    // With line numbers, when read.
    QDomDocument document;

    bool isRead() const { return outcome == Read; }
};

ResourcesRead readResources(const QString &path);

// "PATH:LINE:COL: <problem>; the whole file is ignored" for a refused file,
// "PATH: does not exist" and so on for the others.
// consequence replaces "the whole file is ignored" where given.
QString describeRead(const QString &path, const ResourcesRead &read,
                     const QString &consequence = QString());

} // namespace cm_tool

#endif
