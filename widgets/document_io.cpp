// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#include "document_io_p.h"

#include <COMDrawingResources.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace cm_editor {

DocumentRead readDocument(const QString &path, bool userFile)
{
    DocumentRead read;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return read;
    QDomDocument doc;
    bool ok = false;
    if (userFile) {
        ok = COMDrawingResources::getInstance()->readResourcesFile(doc);
    } else {
        QFile file(path);
        ok = file.open(QIODevice::ReadOnly) && doc.setContent(&file);
    }
    if (ok) {
        read.document = doc;
    } else {
        read.refused = true;
        read.reason = QCoreApplication::translate("COMResourcesEditor", "%1: cannot be read")
                          .arg(info.absoluteFilePath());
    }
    return read;
}

bool writeDocument(const QString &path, const QDomDocument &doc)
{
    // The library writes only the user's file; another file gets the same
    // text, UTF-8, through the same atomic rename.
    const QFileInfo target(path);
    if (target.exists() && !target.isWritable())
        return false;
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = doc.toString(1).toUtf8();
    return file.write(text) == text.size() && file.commit();
}

} // namespace cm_editor
