#ifndef CM_TEST_REGISTRY_INTERNALS_H
#define CM_TEST_REGISTRY_INTERNALS_H

// Access to private members of the registry that no public call shows: the
// resources path, the instance pointer, the current tables (read-only for
// tests; writable for the resources fuzzer, which resets them between
// inputs) and the list of replaced category records. Explicit
// instantiation may name private members, and the friend functions hand
// them out.
// Include from one source file per executable only (the explicit
// instantiations must not be repeated).

#include "COMDrawingResources.h"

namespace cm_test {
namespace internals {

template<typename Tag, typename Tag::type Member> struct Access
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

struct CategoryColorsTag
{
    using type = QMap<QString, QColor *> COMDrawingResources::*;
    friend type get(CategoryColorsTag);
};
template struct Access<CategoryColorsTag, &COMDrawingResources::mCategoryColors>;

struct LineLooksTag
{
    using type = QMap<QString, LINE_LOOK *> COMDrawingResources::*;
    friend type get(LineLooksTag);
};
template struct Access<LineLooksTag, &COMDrawingResources::mLineLooks>;

struct RetiredCategoryColorsTag
{
    using type = QList<QColor *> COMDrawingResources::*;
    friend type get(RetiredCategoryColorsTag);
};
template struct Access<RetiredCategoryColorsTag, &COMDrawingResources::mRetiredCategoryColors>;

} // namespace internals

inline QString resourcesPath(const COMDrawingResources &registry)
{
    return registry.*get(internals::ResourcesPathTag());
}

// The current tables whole, keys that no lookup would think of included.
inline const QMap<QString, QColor *> &categoryColors(const COMDrawingResources &registry)
{
    return registry.*get(internals::CategoryColorsTag());
}
inline const QMap<QString, LINE_LOOK *> &lineLooks(const COMDrawingResources &registry)
{
    return registry.*get(internals::LineLooksTag());
}

inline QMap<QString, QColor *> &mutableCategoryColors(COMDrawingResources &registry)
{
    return registry.*get(internals::CategoryColorsTag());
}
inline QMap<QString, LINE_LOOK *> &mutableLineLooks(COMDrawingResources &registry)
{
    return registry.*get(internals::LineLooksTag());
}
inline QList<QColor *> &retiredCategoryColors(COMDrawingResources &registry)
{
    return registry.*get(internals::RetiredCategoryColorsTag());
}

// COMDrawingResources::mInstance, without building an instance.
inline COMDrawingResources *instanceMember()
{
    return *get(internals::InstanceTag());
}

} // namespace cm_test

#endif
