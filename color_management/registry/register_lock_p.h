// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#ifndef CM_REGISTER_LOCK_P_H
#define CM_REGISTER_LOCK_P_H

// Private to color_management: not part of its installed interface. It may
// change or go from one version to the next without notice.

// Scoped holds of the component register's QReadWriteLock.
//
// Qt itself is not built with ThreadSanitizer, so a TSan build can't see the
// lock order the register's accesses and would report every one of them as
// a race. In such a build the guards describe each lock and unlock to TSan,
// which then checks the register's locking as it really is. In any other
// build they are QReadLocker and QWriteLocker.

#include <QReadWriteLock>

#if defined(__SANITIZE_THREAD__)
#define CM_TSAN_ANNOTATE 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define CM_TSAN_ANNOTATE 1
#endif
#endif

#ifdef CM_TSAN_ANNOTATE
#include <sanitizer/tsan_interface.h>
#endif

namespace cm_registry {

template<bool Write> class RegisterLockGuard
{
public:
    explicit RegisterLockGuard(QReadWriteLock &lock)
        : mLock(lock)
    {
#ifdef CM_TSAN_ANNOTATE
        __tsan_mutex_pre_lock(&mLock, kFlags);
#endif
        if constexpr (Write)
            mLock.lockForWrite();
        else
            mLock.lockForRead();
#ifdef CM_TSAN_ANNOTATE
        __tsan_mutex_post_lock(&mLock, kFlags, 0);
#endif
    }

    ~RegisterLockGuard()
    {
#ifdef CM_TSAN_ANNOTATE
        __tsan_mutex_pre_unlock(&mLock, kFlags);
#endif
        mLock.unlock();
#ifdef CM_TSAN_ANNOTATE
        __tsan_mutex_post_unlock(&mLock, kFlags);
#endif
    }

    RegisterLockGuard(const RegisterLockGuard &) = delete;
    RegisterLockGuard &operator=(const RegisterLockGuard &) = delete;

private:
#ifdef CM_TSAN_ANNOTATE
    static constexpr unsigned kFlags = Write ? 0u : __tsan_mutex_read_lock;
#endif
    QReadWriteLock &mLock;
};

using RegisterReadGuard = RegisterLockGuard<false>;
using RegisterWriteGuard = RegisterLockGuard<true>;

} // namespace cm_registry

#endif
