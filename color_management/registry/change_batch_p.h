// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#ifndef CM_CHANGE_BATCH_P_H
#define CM_CHANGE_BATCH_P_H

// Private to color_management: not part of its installed interface. It may
// change or go from one version to the next without notice.

// One change to the tables, as one signalResourcesUpdated: every writer
// opens a ChangeScope, notes each key's value before it touches it, and the
// outermost scope compares the noted values with the final ones. Only the
// keys touched are looked at, so a batch costs as much as the change itself.

#include <QColor>
#include <QHash>
#include <QString>

#include <optional>

class COMDrawingResources;

namespace cm_registry {

// A line look as a value (LINE_LOOK is public and has no comparison).
struct LineValue
{
    QColor color;
    Qt::PenStyle penStyle;
    bool operator==(const LineValue &other) const
    {
        return color == other.color && penStyle == other.penStyle;
    }
};

struct ChangeBatch
{
    int depth = 0;
    // The value before the change, or none when the key was not in the table.
    QHash<QString, std::optional<QColor>> categoriesBefore;
    QHash<QString, std::optional<LineValue>> lineTypesBefore;
};

// Opens a change (nested ones join the outermost) and ends it on
// destruction, which emits the batched notice. Open it before any lock, so
// that the notice goes out after every lock is released.
class ChangeScope
{
public:
    explicit ChangeScope(COMDrawingResources &registry);
    ~ChangeScope();
    ChangeScope(const ChangeScope &) = delete;
    ChangeScope &operator=(const ChangeScope &) = delete;

private:
    COMDrawingResources &mRegistry;
};

} // namespace cm_registry

#endif
