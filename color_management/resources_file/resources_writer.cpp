// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#include "resources_file/resources_writer_p.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace cm_resources {

namespace {

// What a save may replace, and where it writes.
struct SaveTarget
{
    bool allowed = false;
    bool exists = false;
    QString path;       // the file to replace: the link's target for a link
    struct stat status; // of that file, when it exists
};

// Only a regular file, or a link to one, is replaced; a missing file is
// made. Anything else is refused: as root, QSaveFile would otherwise put a
// regular file in the place of a link's /dev/null, a FIFO or a device.
SaveTarget saveTarget(const QString &path)
{
    SaveTarget target;
    target.path = path;
    const QByteArray name = QFile::encodeName(path);
    struct stat link;
    if (::lstat(name.constData(), &link) != 0) {
        target.allowed = errno == ENOENT;
        return target;
    }
    if (S_ISLNK(link.st_mode)) {
        // A link that leads nowhere is refused too: as root it could make a
        // file wherever it points.
        if (::stat(name.constData(), &target.status) != 0 || !S_ISREG(target.status.st_mode))
            return target;
        // Written beside its target, so that the rename stays in one folder
        // and the link stays a link.
        target.path = QFileInfo(path).canonicalFilePath();
        if (target.path.isEmpty())
            return target;
    } else if (S_ISREG(link.st_mode)) {
        target.status = link;
    } else {
        return target;
    }
    target.exists = true;
    // QSaveFile renames over an existing file whatever its permissions; a
    // file the user may not write must stay as it is.
    target.allowed = ::access(QFile::encodeName(target.path).constData(), W_OK) == 0;
    return target;
}

} // namespace

bool saveResourcesBytes(const QString &path, const QByteArray &bytes)
{
    const SaveTarget target = saveTarget(path);
    if (!target.allowed)
        return false;

    QSaveFile file(target.path);
    // Writing in place would lose the old file to a failure half-way.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The new file keeps the old one's owner, group and permissions: root
    // saving for a user through sudo must not take the user's file away.
    // If they cannot be kept, nothing is replaced.
    if (target.exists) {
        const struct stat &old = target.status;
        const bool sameOwner = old.st_uid == ::geteuid() && old.st_gid == ::getegid();
        if ((!sameOwner && ::fchown(file.handle(), old.st_uid, old.st_gid) != 0)
            || ::fchmod(file.handle(), old.st_mode & 07777) != 0) {
            file.cancelWriting();
            return false;
        }
    }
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
