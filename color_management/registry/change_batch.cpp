// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#include "COMDrawingResources.h"

#include "registry/change_batch_p.h"
#include "registry/registry_p.h"

#include <QSet>

#include <utility>

namespace cm_registry {

ChangeScope::ChangeScope(COMDrawingResources &registry)
    : mRegistry(registry)
{
    ++COMDrawingResourcesPrivate::batch(registry).depth;
}

ChangeScope::~ChangeScope()
{
    if (--COMDrawingResourcesPrivate::batch(mRegistry).depth == 0)
        COMDrawingResourcesPrivate::finishChanges(mRegistry);
}

} // namespace cm_registry

namespace {

// The changed keys in listing order, then those that left the table (in
// key order, as the hash does not keep one).
template<typename Before, typename Current>
QStringList changedKeys(const Before &before, const QStringList &listing, Current current)
{
    QSet<QString> changed;
    QStringList gone;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const auto now = current(it.key());
        if (now == it.value())
            continue;
        if (now)
            changed.insert(it.key());
        else
            gone.append(it.key());
    }
    QStringList keys;
    if (!changed.isEmpty()) {
        for (const QString &key : listing) {
            if (changed.contains(key))
                keys.append(key);
        }
    }
    gone.sort();
    return keys + gone;
}

} // namespace

cm_registry::ChangeBatch &COMDrawingResourcesPrivate::batch(COMDrawingResources &q)
{
    return q.d->changes;
}

void COMDrawingResourcesPrivate::noteCategory(COMDrawingResources &q, const QString &category)
{
    auto &before = q.d->changes.categoriesBefore;
    if (before.contains(category))
        return;
    const QColor *current = q.mCategoryColors.value(category, nullptr);
    before.insert(category, current ? std::optional<QColor>(*current) : std::nullopt);
}

void COMDrawingResourcesPrivate::noteLineType(COMDrawingResources &q, const QString &lineType)
{
    auto &before = q.d->changes.lineTypesBefore;
    if (before.contains(lineType))
        return;
    const LINE_LOOK *current = q.mLineLooks.value(lineType, nullptr);
    before.insert(lineType,
                  current
                      ? std::optional<cm_registry::LineValue>({current->color, current->penStyle})
                      : std::nullopt);
}

void COMDrawingResourcesPrivate::finishChanges(COMDrawingResources &q)
{
    cm_registry::ChangeBatch &changes = q.d->changes;
    if (changes.categoriesBefore.isEmpty() && changes.lineTypesBefore.isEmpty())
        return;
    // Taken out first: a listener may start the next change.
    const auto categoriesBefore = std::exchange(changes.categoriesBefore, {});
    const auto lineTypesBefore = std::exchange(changes.lineTypesBefore, {});

    const QStringList categories = changedKeys(
        categoriesBefore, q.getCategoryKeys(), [&q](const QString &key) -> std::optional<QColor> {
            const QColor *now = q.mCategoryColors.value(key, nullptr);
            return now ? std::optional<QColor>(*now) : std::nullopt;
        });
    const QStringList lineTypes
        = changedKeys(lineTypesBefore, q.getLineTypeKeys(),
                      [&q](const QString &key) -> std::optional<cm_registry::LineValue> {
                          const LINE_LOOK *now = q.mLineLooks.value(key, nullptr);
                          return now
                              ? std::optional<cm_registry::LineValue>({now->color, now->penStyle})
                              : std::nullopt;
                      });
    if (!categories.isEmpty() || !lineTypes.isEmpty())
        emit q.signalResourcesUpdated(categories, lineTypes);
}
