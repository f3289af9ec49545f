#include "COMDrawingResources.h"

#include "registry/change_batch_p.h"
#include "registry/registry_p.h"
#include "resources_format_p.h"

#include <QDomDocument>

void COMDrawingResources::setResources(QDomDocument &doc)
{
    using namespace cm_resources;
    // One batched notice for the whole document, after the per-entry ones.
    cm_registry::ChangeScope change(*this);

    forEachCategoryEntry(doc, [this](const QString &name, const QColor &colour) {
        // A new record each time: pointers handed out keep the old colour.
        setCategoryColor(name, colour);
        emit signalCategoryResourcesChanged(name, colour);
    });

    forEachLineEntry(doc, [this](const QString &name, const QColor &colour, Qt::PenStyle penStyle) {
        LINE_LOOK *&look = mLineLooks[name];
        const auto before = cm_registry::ChangeBatch::valueOf(look);
        // An existing look changes in place, so pointers handed out show it.
        if (!look) {
            look = new LINE_LOOK;
            look->penStyle = Qt::SolidLine;
        }
        look->color = colour;
        look->penStyle = penStyle;
        d->changes.lineTypes.note(name, before, cm_registry::ChangeBatch::valueOf(look));
    });
}

void COMDrawingResources::setResources(const QDomDocument &doc)
{
    // Reading only: the copy shares the caller's tree.
    QDomDocument shared = doc;
    setResources(shared);
}

void COMDrawingResources::readConfig()
{
    QDomDocument doc;
    if (readResourcesFile(doc))
        setResources(doc);
}
