// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// drawing-resources monitor: follows the user's resources file through the
// library's own following, as a host sees it, and prints every change.

#include "commands.h"
#include "resources_state.h"
#include "tool_common.h"

#include "COMDrawingResources.h"
#include "COMResourcesReader.h"

#include <QCoreApplication>

#include <memory>

namespace drawing_resources {

struct MonitorCommand
{
    Q_DECLARE_TR_FUNCTIONS(MonitorCommand)
};

namespace {

QString lineText(const LineTypeState *line)
{
    if (!line || !line->hasLook)
        return QStringLiteral("-");
    return colourOrInvalid(line->colour) + QLatin1Char(' ') + penStyleName(line->penStyle);
}

QString categoryText(const CategoryState *category)
{
    return category && category->hasColour ? colourOrInvalid(category->colour)
                                           : QStringLiteral("-");
}

} // namespace

int runMonitor(const QStringList &arguments)
{
    CommandLine commandLine(
        arguments,
        MonitorCommand::tr(
            "Follow the user's resources file, $HOME/.ZEBResources, as a host that follows it\n"
            "does, and print one line for every key whose value changes (\"lib07: #cc3333 ->\n"
            "#1e90ff\"), until interrupted. A written file that the library refuses is\n"
            "reported and changes nothing."));
    const int parsed = commandLine.parse();
    if (parsed >= 0)
        return parsed;

    // The values as they stand, to print each change against.
    auto state = std::make_shared<ResourcesState>();
    COMDrawingResources *registry = nullptr;
    if (!openState(commandLine, state.get(), &registry))
        return ExitUsage;

    QObject::connect(
        registry, &COMDrawingResources::signalResourcesUpdated, registry,
        [registry, state](const QStringList &categoryKeys, const QStringList &lineTypeKeys) {
            const ResourcesState now
                = resourcesState(*registry, layeredFile(registry->getResourcesFilePath()));
            QTextStream &out = standardOutput();
            for (const QString &key : lineTypeKeys) {
                out << key << ": " << lineText(state->lineType(key)) << " -> "
                    << lineText(now.lineType(key)) << '\n';
            }
            for (const QString &key : categoryKeys) {
                out << key << ": " << categoryText(state->category(key)) << " -> "
                    << categoryText(now.category(key)) << '\n';
            }
            out.flush();
            *state = now;
        });
    QObject::connect(registry, &COMDrawingResources::signalResourcesFileRefused, registry,
                     [&commandLine](RESOURCES_READ_STATUS, const QString &path) {
                         commandLine.warning(MonitorCommand::tr("%1 (the values stay as they were)")
                                                 .arg(describeRead(path, readResources(path))));
                     });
    registry->setFollowingResourcesFile(true);
    return QCoreApplication::exec();
}

} // namespace drawing_resources
