// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#include "COMDrawingResources.h"

#include "defaults/builtin_tables_p.h"
#include "registry/register_lock_p.h"

namespace {

// The built-in keys in definition order, then the table's other keys in
// key order.
template<typename Table>
QStringList listKeys(const QStringList &builtin, const Table &builtinTable, const Table &table)
{
    QStringList keys = builtin;
    keys.reserve(table.size());
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (!builtinTable.contains(it.key()))
            keys.append(it.key());
    }
    return keys;
}

QStringList builtinCategoryKeys()
{
    QStringList keys;
    keys.reserve(int(cm_defaults::kCategoryColourCount));
    for (std::size_t i = 0; i < cm_defaults::kCategoryColourCount; ++i)
        keys.append(QString::fromLatin1(cm_defaults::kCategoryColours[i].key));
    return keys;
}

} // namespace

QStringList COMDrawingResources::getCategoryKeys() const
{
    static const QStringList builtin = builtinCategoryKeys();
    // Setting a category colour changes this table under the lock.
    cm_registry::RegisterReadGuard locker(mCompRegisterLock);
    return listKeys(builtin, mDefaultCategoryColors, mCategoryColors);
}

QStringList COMDrawingResources::getLineTypeKeys() const
{
    return listKeys(mLineList, mDefaultLineLooks, mLineLooks);
}

const QColor *COMDrawingResources::getBuiltinCategoryColor(const QString &category) const
{
    return mDefaultCategoryColors.value(category, nullptr);
}

const LINE_LOOK *COMDrawingResources::getBuiltinLineLook(const QString &lineType) const
{
    return mDefaultLineLooks.value(lineType, nullptr);
}

QStringList COMDrawingResources::getRegisteredComponents() const
{
    cm_registry::RegisterReadGuard locker(mCompRegisterLock);
    return mCompRegister.uniqueKeys();
}

QString COMDrawingResources::getComponentCategory(const QString &componentName) const
{
    cm_registry::RegisterReadGuard locker(mCompRegisterLock);
    const auto primary = mCompRegister.constFind(componentName);
    return primary == mCompRegister.cend() ? QString() : primary.value();
}
