#include "commands.h"
#include "render_sheet.h"
#include "tool_common.h"

#include <COMDrawingResources.h>

#include <QCommandLineParser>
#include <QImageWriter>

namespace drawing_resources {

int runRender(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Draw one sheet of the current resources, the user's resources file included, into a\n"
        "PNG file: every line type with a stretch of its line, its name and its port glyph in\n"
        "the four faces, then a chip for every category colour. Values that differ from the\n"
        "built-in ones are marked. Needs no display."));
    parser.addHelpOption();
    const QCommandLineOption fileOption(
        QStringLiteral("file"),
        QStringLiteral("Lay FILE over the built-in values instead of the user's resources file."),
        QStringLiteral("FILE"));
    parser.addOption(fileOption);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The PNG file to write."),
                                 QStringLiteral("FILE.png"));
    if (!parser.parse(arguments)) {
        standardError() << arguments.value(0) << ": " << parser.errorText() << '\n';
        return ExitUsage;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        standardOutput() << helpText(parser, arguments.value(0));
        return ExitSuccess;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1 || files.first().isEmpty()) {
        standardError() << arguments.value(0) << ": expects exactly one FILE.png\n";
        return ExitUsage;
    }

    QString error;
    COMDrawingResources *const resources = registryWithFile(parser.value(fileOption), &error);
    if (!resources) {
        standardError() << arguments.value(0) << ": " << error << '\n';
        return ExitUsage;
    }
    COMDrawingResources &registry = *resources;
    const QImage sheet = renderResourcesSheet(registry, sheetCategoryKeys(registry));

    // PNG whatever the file is called: the sheet comes in this one format.
    QImageWriter writer(files.first(), "png");
    if (!writer.write(sheet)) {
        standardError() << arguments.value(0) << ": cannot write " << files.first() << ": "
                        << writer.errorString() << '\n';
        return ExitFailure;
    }
    return ExitSuccess;
}

} // namespace drawing_resources
