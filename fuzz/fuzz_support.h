// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#ifndef CM_FUZZ_SUPPORT_H
#define CM_FUZZ_SUPPORT_H

// Shared start of every fuzz target, called from LLVMFuzzerInitialize.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace cm_fuzz {

// The run's home folder, fresh and removed when the fuzzer exits, so that no
// target reads or writes the real user's resources file.
inline QTemporaryDir &freshHome()
{
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/cm-fuzz-home-XXXXXX"));
    return home;
}

inline void dropMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Qt's warnings about hostile input would drown the fuzzer's own output.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

inline void initialize()
{
    QTemporaryDir &home = freshHome();
    if (!home.isValid()) {
        std::fprintf(stderr, "fuzz: no temporary home folder\n");
        std::abort();
    }
    qputenv("HOME", QFile::encodeName(home.path()));
    qInstallMessageHandler(dropMessage);
}

} // namespace cm_fuzz

#endif
