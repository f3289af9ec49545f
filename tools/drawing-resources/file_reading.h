// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#ifndef DRAWING_RESOURCES_FILE_READING_H
#define DRAWING_RESOURCES_FILE_READING_H

// A resources file read as the library reads it, with the reason when it
// refuses the file, for every command that reads one.

#include <QDomDocument>
#include <QString>

namespace drawing_resources {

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
    // One sentence: "nests deeper than 256 levels", "is not well-formed XML:
    // <the parser's message>"; empty when read.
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
// "PATH: no such file" and so on for the others.
QString describeRead(const QString &path, const ResourcesRead &read);

} // namespace drawing_resources

#endif
