#ifndef CM_TEST_REGISTRY_INTERNALS_H
#define CM_TEST_REGISTRY_INTERNALS_H

// Read access to two private members of the registry that no public call
// shows: the resources path and the instance pointer. Explicit instantiation
// may name private members, and the friend functions hand them out.
// Include from one source file per executable only (the explicit
// instantiations must not be repeated).

#include "COMDrawingResources.h"

namespace cm_test {
namespace internals {

template <typename Tag, typename Tag::type Member>
struct Access
{
    friend typename Tag::type get(Tag) { return Member; }
};

struct ResourcesPathTag
{
    using type = QString COMDrawingResources::*;
    friend type get(ResourcesPathTag);
};
template struct Access<ResourcesPathTag, &COMDrawingResources::mResourcesPath>;

struct InstanceTag
{
    using type = COMDrawingResources **;
    friend type get(InstanceTag);
};
template struct Access<InstanceTag, &COMDrawingResources::mInstance>;

} // namespace internals

inline QString resourcesPath(const COMDrawingResources &registry)
{
    return registry.*get(internals::ResourcesPathTag());
}

// COMDrawingResources::mInstance, without building an instance.
inline COMDrawingResources *instanceMember()
{
    return *get(internals::InstanceTag());
}

} // namespace cm_test

#endif
