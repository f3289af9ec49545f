// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#include "resources_startup_p.h"

#include "registry/registry_p.h"
#include "resources_format_p.h"
#include "resources_reader_p.h"

namespace cm_resources {

RESOURCES_READ_RESULT applyResourcesFile(COMDrawingResources &registry, const QString &path)
{
    AppliedEntries entries;
    const RESOURCES_READ_RESULT result
        = scanResourcesFile(path, [&entries](const ResourcesEntry &entry) {
              const QColor colour = colourFromTexts(entry.red, entry.green, entry.blue);
              if (entry.section == ResourcesEntry::Category)
                  entries.categories.append({entry.name, colour});
              else
                  entries.lines.append({entry.name, colour, penStyleFromText(entry.penStyle)});
          });
    if (result.isOk())
        COMDrawingResourcesPrivate::applyEntries(registry, entries);
    return result;
}

} // namespace cm_resources
