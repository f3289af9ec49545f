// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#include "document_io_p.h"

#include <COMResourcesReader.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace cm_editor {

DocumentRead readDocument(const QString &path)
{
    DocumentRead read;
    const RESOURCES_READ_RESULT result = ReadResourcesFile(path);
    if (result.isOk()) {
        read.document = result.document;
        return read;
    }
    if (result.status == RESOURCES_READ_MISSING)
        return read;
    read.refused = true;
    QString where = path;
    if (result.line > 0)
        where += QStringLiteral(":%1:%2").arg(result.line).arg(result.column);
    QString why = DescribeResourcesReadStatus(result.status);
    if (!result.message.isEmpty())
        why += QStringLiteral(" (%1)").arg(result.message);
    read.reason = QCoreApplication::translate("COMResourcesEditor", "%1: %2").arg(where, why);
    return read;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // Bounded as the reader is: a larger file is refused anyway.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(1024 * 1024 + 1);
}

bool writeDocument(const QString &path, const QDomDocument &doc)
{
    // The library writes only the user's file; another file gets the same
    // text, UTF-8, through the same atomic rename, and only text that the
    // reader takes back.
    const QByteArray text = doc.toString(1).toUtf8();
    if (!ReadResourcesBytes(text).isOk())
        return false;
    const QFileInfo target(path);
    if (target.exists() && !target.isWritable())
        return false;
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(text) == text.size() && file.commit();
}

} // namespace cm_editor
