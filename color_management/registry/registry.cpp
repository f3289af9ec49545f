// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#include "COMDrawingResources.h"

#include "registry/register_lock_p.h"
#include "registry/registry_p.h"
#include "zeb_info.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>

#include <mutex>

COMDrawingResources *COMDrawingResources::mInstance = nullptr;

COMDrawingResources::COMDrawingResources()
    : QObject(nullptr)
    , mCompRegisterLock(QReadWriteLock::NonRecursive)
    , d(new COMDrawingResourcesPrivate)
{
    // Before anyone can connect: queued connections look the types up by
    // the names that moc gives the parameters.
    cm_registry::registerMetaTypes();

    mResourcesPath
        = QFileInfo(QDir(GetHOMEDir()), QStringLiteral(".ZEBResources")).absoluteFilePath();

    setDefaultLineLook();
    for (auto it = mDefaultLineLooks.cbegin(); it != mDefaultLineLooks.cend(); ++it) {
        auto *look = new LINE_LOOK;
        look->color = it.value()->color;
        look->penStyle = it.value()->penStyle;
        mLineLooks.insert(it.key(), look);
    }

    setDefaultCategoryColors();
    for (auto it = mDefaultCategoryColors.cbegin(); it != mDefaultCategoryColors.cend(); ++it)
        mCategoryColors.insert(it.key(), new QColor(*it.value()));

    readConfig();
}

COMDrawingResources::~COMDrawingResources()
{
    qDeleteAll(mLineLooks);
    mLineLooks.clear();
    qDeleteAll(mCategoryColors);
    mCategoryColors.clear();
    qDeleteAll(mDefaultLineLooks);
    mDefaultLineLooks.clear();
    qDeleteAll(mDefaultCategoryColors);
    mDefaultCategoryColors.clear();
    qDeleteAll(d->retiredCategoryColors);
    qDeleteAll(d->retiredLineLooks);
    delete d;
}

COMDrawingResources *COMDrawingResources::getInstance()
{
    // call_once makes concurrent first calls wait for the one construction.
    static std::once_flag built;
    std::call_once(built, [] { mInstance = new COMDrawingResources; });
    return mInstance;
}

const LINE_LOOK *COMDrawingResources::getLineLook(const QString &lineType) const
{
    return mLineLooks.value(lineType, nullptr);
}

const LINE_LOOK *COMDrawingResources::getDefaultLineLook(const QString &lineType)
{
    return mDefaultLineLooks.value(lineType, nullptr);
}

QColor *COMDrawingResources::getCategoryColor(const QString &category) const
{
    return mCategoryColors.value(category, nullptr);
}

QColor *COMDrawingResources::getDefaultCategoryColor(const QString &category)
{
    return mDefaultCategoryColors.value(category, nullptr);
}

const QStringList &COMDrawingResources::getLineList() const
{
    return mLineList;
}

QColor COMDrawingResources::getColorForPortType(QString portType)
{
    const LINE_LOOK *look = mLineLooks.value(portType, nullptr);
    return look ? look->color : QColor(Qt::black);
}

void COMDrawingResources::setCategoryColor(const QString &category, const QColor &colour)
{
    // Before any lock: the batched notice goes out when the scope ends,
    // after the lock is released.
    cm_registry::ChangeScope change(*this);
    // getComponentColor reads the table under the register's lock from any
    // thread; every change of the table takes it for writing. setResources
    // (and so readConfig) changes categories through here.
    cm_registry::RegisterWriteGuard locker(mCompRegisterLock);
    QColor *&slot = mCategoryColors[category];
    const QColor *before = slot;
    // The old record stays alive: callers may still hold a pointer to it.
    if (slot)
        d->retiredCategoryColors.append(slot);
    slot = new QColor(colour);
    d->changes.categories.note(category, cm_registry::ChangeBatch::valueOf(before), colour);
}

extern "C" const char *GetDLLVersion_color_management()
{
    return "";
}
