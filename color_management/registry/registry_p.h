#ifndef CM_REGISTRY_P_H
#define CM_REGISTRY_P_H

// Private to color_management: not part of its installed interface. It may
// change or go from one version to the next without notice.

#include <QColor>
#include <QList>

class COMDrawingResources;
namespace cm_resources {
struct AppliedEntries;
}

// The registry's state that the public header does not show.
class COMDrawingResourcesPrivate
{
public:
    // Lays entries over the current tables, categories first, each
    // announced as it is applied, then the line looks. setResources and
    // the start-up's reading of the file both end here
    // (resources_file/apply_resources.cpp).
    static void applyEntries(COMDrawingResources &registry,
                             const cm_resources::AppliedEntries &entries);

    // Category records replaced by a newer one: kept alive for the pointers
    // handed out, freed with the registry.
    QList<QColor *> retiredCategoryColors;
};

#endif
