// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#ifndef CM_FILE_FOLLOWER_P_H
#define CM_FILE_FOLLOWER_P_H

// Private to color_management: not part of its installed interface. It may
// change or go from one version to the next without notice.

// Follows the user's resources file for the registry: a file-system watch
// on the file and on its folder (an atomic rename puts a new file in place,
// which a watch on the old one alone would miss), a single-shot timer that
// gathers the notices of one save into one reload, and the reload itself.
// Lives on the registry's thread; nothing polls.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

class COMDrawingResources;
class QFileSystemWatcher;

namespace cm_registry {

class FileFollower : public QObject
{
public:
    // Gathers the notices of this long a quiet spell into one reload.
    static constexpr int kSettleMs = 15;
    // A file that keeps changing is still read this often.
    static constexpr int kMaxDelayMs = 250;

    FileFollower(COMDrawingResources &registry, const QString &path);

    // Stops at once and deletes itself later: it may be turned off from a
    // listener of a reload it is running.
    void stop();

private:
    void changed();
    void settle();
    void watchFile();

    COMDrawingResources &mRegistry;
    const QString mPath;
    QFileSystemWatcher *mWatcher;
    QTimer mSettle;
    QElapsedTimer mFirstNotice;
};

// A digest of the file's content as it is now; a missing or unreadable file
// has a digest of its own.
QByteArray contentDigest(const QString &path);
QByteArray contentDigest(const QByteArray &content);

} // namespace cm_registry

#endif
