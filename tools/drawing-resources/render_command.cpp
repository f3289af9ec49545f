#include "application.h"
#include "commands.h"
#include "render_sheet.h"
#include "tool_common.h"

#include <COMDrawingResources.h>
#include <COMLegibility.h>

#include <QCoreApplication>
#include <QImageWriter>

namespace drawing_resources {

struct RenderCommand
{
    Q_DECLARE_TR_FUNCTIONS(RenderCommand)
};

int runRender(const QStringList &arguments)
{
    CommandLine commandLine(
        arguments,
        RenderCommand::tr(
            "Draw one sheet of the current resources, the user's resources file included, into a\n"
            "PNG file: every line type with a stretch of its line, its name and its port glyph in\n"
            "the four faces, then a chip for every category colour. Values that differ from the\n"
            "built-in ones are marked. Needs no display."));
    commandLine.addFileOption(RenderCommand::tr(
        "Lay FILE over the built-in values instead of the user's resources file."));
    const QCommandLineOption visionOption(
        QStringLiteral("vision"),
        RenderCommand::tr("Draw the sheet as a person with VISION sees it: normal, protanopia,\n"
                          "deuteranopia or tritanopia (Machado et al. 2009, severity 1)."),
        RenderCommand::tr("VISION"));
    commandLine.addOption(visionOption);
    commandLine.addArgument(RenderCommand::tr("OUTPUT"),
                            RenderCommand::tr("The picture to write."));
    const int parsed = commandLine.parse();
    if (parsed >= 0)
        return parsed;
    const QString output = commandLine.argument(0);
    COMLegibility::Vision vision = COMLegibility::Vision::Normal;
    if (commandLine.isSet(visionOption)
        && !COMLegibility::visionFromName(commandLine.value(visionOption), &vision))
        return commandLine.usageError(
            RenderCommand::tr("bad VISION '%1' (expected normal, protanopia, deuteranopia or "
                              "tritanopia)")
                .arg(commandLine.value(visionOption)));

    QString error;
    COMDrawingResources *const resources = registryWithFile(commandLine.file(), &error);
    if (!resources)
        return commandLine.usageError(error);
    startGuiApplication();
    COMDrawingResources &registry = *resources;
    const QImage sheet = COMLegibility::simulate(
        renderResourcesSheet(registry, sheetCategoryKeys(registry)), vision);

    QImageWriter writer(output, "png");
    if (!writer.write(sheet))
        return commandLine.failure(
            RenderCommand::tr("cannot write %1: %2").arg(output, writer.errorString()));
    return ExitSuccess;
}

} // namespace drawing_resources
