// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#include "resources_file/resources_writer_p.h"

#include <QSaveFile>

#include <unistd.h>

namespace cm_resources {

bool saveResourcesBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Writing in place would lose the old file to a failure half-way.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A text shorter than QFileDevice's buffer reaches the disk only at the
    // flush inside commit(), which ignores the flush's error: on a full disk
    // it would rename an empty file over the user's. So the bytes are
    // flushed and synced here, and any error cancels the save.
    if (file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0
        || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace cm_resources
