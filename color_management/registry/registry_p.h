#ifndef CM_REGISTRY_P_H
#define CM_REGISTRY_P_H

// Private to color_management: not part of its installed interface. It may
// change or go from one version to the next without notice.

#include <QColor>
#include <QList>

// The registry's state that the public header does not show.
class COMDrawingResourcesPrivate
{
public:
    // Category records replaced by a newer one: kept alive for the pointers
    // handed out, freed with the registry.
    QList<QColor *> retiredCategoryColors;
};

#endif
