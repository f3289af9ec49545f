// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#include "COMDrawingResources.h"
#include "COMResourcesReader.h"

#include "registry/change_batch_p.h"
#include "registry/file_follower_p.h"
#include "registry/registry_p.h"
#include "resources_file/resources_format_p.h"
#include "resources_file/resources_startup_p.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMutexLocker>
#include <QSet>
#include <QThread>

#include <algorithm>

namespace cm_registry {

namespace {

// Beyond the reader's own limit; the digest only needs to tell contents
// apart, the reader decides what is refused.
constexpr qint64 kDigestLimit = (1 << 20) + 1;

} // namespace

QByteArray contentDigest(const QByteArray &content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256);
}

QByteArray contentDigest(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("none");
    return contentDigest(file.read(kDigestLimit));
}

FileFollower::FileFollower(COMDrawingResources &registry, const QString &path)
    : QObject(&registry)
    , mRegistry(registry)
    , mPath(path)
    , mWatcher(new QFileSystemWatcher(this))
{
    mSettle.setSingleShot(true);
    connect(&mSettle, &QTimer::timeout, this, [this] { settle(); });
    connect(mWatcher, &QFileSystemWatcher::fileChanged, this, [this] { changed(); });
    connect(mWatcher, &QFileSystemWatcher::directoryChanged, this, [this] { changed(); });

    const QString folder = QFileInfo(mPath).absolutePath();
    if (QFileInfo(folder).isDir())
        mWatcher->addPath(folder);
    watchFile();
}

void FileFollower::stop()
{
    mSettle.stop();
    mWatcher->disconnect(this);
    mSettle.disconnect(this);
    deleteLater();
}

void FileFollower::changed()
{
    // A save is several notices (a temporary file, its contents, the
    // rename); the reload waits for a quiet spell, but never too long.
    if (!mSettle.isActive())
        mFirstNotice.start();
    const qint64 left = kMaxDelayMs - mFirstNotice.elapsed();
    mSettle.start(int(std::clamp<qint64>(left, 0, kSettleMs)));
}

void FileFollower::settle()
{
    // Watched anew before reading, so that no change after the read is lost.
    watchFile();
    COMDrawingResourcesPrivate::reloadFollowedFile(mRegistry, mPath);
}

void FileFollower::watchFile()
{
    // A watch follows the file it was set on: after a rename over the path,
    // or a removal and a new file, it must be set on the file now there.
    if (mWatcher->files().contains(mPath))
        mWatcher->removePath(mPath);
    if (QFileInfo::exists(mPath))
        mWatcher->addPath(mPath);
}

} // namespace cm_registry

namespace {

// The names of the entries that applying would apply.
QSet<QString> entryNames(const QVector<cm_resources::AppliedEntry> &entries)
{
    QSet<QString> names;
    for (const cm_resources::AppliedEntry &entry : entries)
        names.insert(entry.name);
    return names;
}

} // namespace

void COMDrawingResourcesPrivate::reloadFollowedFile(COMDrawingResources &q, const QString &path)
{
    const QByteArray digest = cm_registry::contentDigest(path);
    {
        QMutexLocker locker(&q.d->knownContentMutex);
        if (digest == q.d->knownContentDigest)
            return;
    }

    // The same reading as at start-up: one pass, no document.
    cm_resources::AppliedEntries entries;
    const RESOURCES_READ_RESULT read = cm_resources::readAppliedEntries(path, &entries);
    if (!read.isOk() && read.status != RESOURCES_READ_MISSING) {
        emit q.signalResourcesFileRefused(read.status, path);
        return;
    }

    {
        QMutexLocker locker(&q.d->knownContentMutex);
        q.d->knownContentDigest = digest;
    }

    // A missing file is an empty one: every entry goes back to its built-in
    // value.
    cm_registry::ChangeScope change(q);
    const QSet<QString> categories = entryNames(entries.categories);
    const QStringList currentCategories = q.mCategoryColors.keys();
    for (const QString &category : currentCategories) {
        if (!categories.contains(category))
            revertCategory(q, category);
    }
    const QSet<QString> lineTypes = entryNames(entries.lines);
    const QStringList currentLineTypes = q.mLineLooks.keys();
    for (const QString &lineType : currentLineTypes) {
        if (!lineTypes.contains(lineType))
            revertLineType(q, lineType);
    }
    // Every key the file names: its entry lies over whatever was there.
    applyEntries(q, entries);
}

void COMDrawingResourcesPrivate::noteOwnWrite(const QByteArray &content)
{
    QMutexLocker locker(&knownContentMutex);
    knownContentDigest = cm_registry::contentDigest(content);
}

void COMDrawingResources::setFollowingResourcesFile(bool follow)
{
    // The watch, the timer and every reload belong to the registry's thread.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, follow] { setFollowingResourcesFile(follow); }, Qt::QueuedConnection);
        return;
    }
    if (follow == (d->follower != nullptr))
        return;
    if (follow) {
        {
            // The tables already account for the file as it is now.
            QMutexLocker locker(&d->knownContentMutex);
            d->knownContentDigest = cm_registry::contentDigest(mResourcesPath);
        }
        d->follower = new cm_registry::FileFollower(*this, mResourcesPath);
    } else {
        d->follower->stop();
        d->follower = nullptr;
    }
}

bool COMDrawingResources::isFollowingResourcesFile() const
{
    return d->follower != nullptr;
}
