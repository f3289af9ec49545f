// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#ifndef COMRESOURCESREADER_H
#define COMRESOURCESREADER_H

#include "color_management_export.h"

#include <QByteArray>
#include <QDomDocument>
#include <QString>
#include <QtGlobal>

/*!
    \enum RESOURCES_READ_STATUS
    \brief Why a resources file was read or refused.

    The verdict of ReadResourcesFile() and ReadResourcesBytes(). A refused
    file is refused whole: none of its entries is used.

    \value RESOURCES_READ_OK
           The file was read; the result holds its document.
    \value RESOURCES_READ_MISSING
           There is no file at the path.
    \value RESOURCES_READ_NOT_REGULAR_FILE
           The path names a directory, a named pipe, a device, a socket or
           something else that is not a regular file (a symbolic link is
           followed).
    \value RESOURCES_READ_TOO_LARGE
           The file holds more than 1 MiB (1,048,576 bytes).
    \value RESOURCES_READ_UNREADABLE
           The file cannot be opened or read (permissions, an I/O error).
    \value RESOURCES_READ_NOT_WELL_FORMED
           The text is not well-formed XML; the result's message holds the
           XML parser's own text and its position where the parser stopped.
    \value RESOURCES_READ_DECLARES_ENTITIES
           The document type declares an entity (general or parameter). The
           format has no use for entities, and expanding them has no bound.
    \value RESOURCES_READ_FORBIDDEN_CHARACTER
           The text holds a character that XML does not allow, written out
           or as a character reference (such as U+0000, U+FFFF or a lone
           surrogate).
    \value RESOURCES_READ_TOO_DEEP
           Elements nest deeper than 256 levels (the document element is
           level 1).

    Further values may be appended in later versions, never inserted.

    \sa DescribeResourcesReadStatus()
*/
enum RESOURCES_READ_STATUS : int {
    RESOURCES_READ_OK = 0,
    RESOURCES_READ_MISSING,
    RESOURCES_READ_NOT_REGULAR_FILE,
    RESOURCES_READ_TOO_LARGE,
    RESOURCES_READ_UNREADABLE,
    RESOURCES_READ_NOT_WELL_FORMED,
    RESOURCES_READ_DECLARES_ENTITIES,
    RESOURCES_READ_FORBIDDEN_CHARACTER,
    RESOURCES_READ_TOO_DEEP
};

/*!
    \struct RESOURCES_READ_RESULT
    \brief The outcome of reading a resources file: a status, where the
    fault stands, and the document when it was read.

    A plain value: copies are cheap (QDomDocument is shared) and belong to
    the caller.

    \sa ReadResourcesFile(), ReadResourcesBytes()
*/
struct RESOURCES_READ_RESULT
{
    /*! The verdict. */
    RESOURCES_READ_STATUS status = RESOURCES_READ_UNREADABLE;
    /*! The 1-based line where the fault stands; 0 when the status names
        no place in the text (OK, MISSING, NOT_REGULAR_FILE, TOO_LARGE,
        UNREADABLE). */
    qint64 line = 0;
    /*! The 1-based column, counted in UTF-16 code units of the decoded
        text; 0 when line is 0. */
    qint64 column = 0;
    /*! The XML parser's own message for RESOURCES_READ_NOT_WELL_FORMED
        (in English, as Qt gives it); empty for every other status. */
    QString message;
    /*! The parsed document when status is RESOURCES_READ_OK; a null
        document otherwise. */
    QDomDocument document;

    /*! True when status is RESOURCES_READ_OK. */
    bool isOk() const { return status == RESOURCES_READ_OK; }
};

/*!
    Reads the resources file at \a path with every rule that
    COMDrawingResources::readResourcesFile() applies to the user's own file,
    and says why when it refuses it.

    Only a regular file of at most 1 MiB is read (a symbolic link is
    followed). Its bytes are then judged as ReadResourcesBytes() judges
    them. The file is read once and nothing is written.

    \reentrant Any thread may call it, also for the same path.

    \sa ReadResourcesBytes(), DescribeResourcesReadStatus()
*/
COLOR_MANAGEMENT_EXPORT RESOURCES_READ_RESULT ReadResourcesFile(const QString &path);

/*!
    Reads a resources file's \a bytes held in memory, as ReadResourcesFile()
    reads the bytes of a file.

    The text is decoded by its byte-order mark, else by the encoding that
    its XML declaration names, else as UTF-8. It is then refused when it is
    larger than 1 MiB, is not well-formed XML, declares entities, holds a
    character that XML does not allow, or nests deeper than 256 levels.
    Otherwise the result holds the document, which belongs to the caller.

    \reentrant Any thread may call it.

    \sa ReadResourcesFile()
*/
COLOR_MANAGEMENT_EXPORT RESOURCES_READ_RESULT ReadResourcesBytes(const QByteArray &bytes);

/*!
    One English sentence fragment that says what \a status means for a
    file, such as "nests deeper than 256 levels", translated in the context
    "COMDrawingResources" when the host has installed a translation. It has
    no position and no end stop, so that a caller can write
    "FILE:LINE:COL: <text>; the whole file is ignored". An unknown value
    gives a sentence that says so.

    \threadsafe

    \sa RESOURCES_READ_STATUS
*/
COLOR_MANAGEMENT_EXPORT QString DescribeResourcesReadStatus(RESOURCES_READ_STATUS status);

#endif
