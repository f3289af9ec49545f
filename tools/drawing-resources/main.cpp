// drawing-resources: shows and edits the drawing resources that the
// color_management library hands to its host, using the library as a host
// does. main() only picks the subcommand; each lives in a file of its own.

#include "commands.h"
#include "tool_common.h"

#include <COMDrawingResources.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>

#include <memory>

using namespace drawing_resources;

namespace {

const char kProgramName[] = "drawing-resources";

const Command *findCommand(const QString &name)
{
    for (const Command &command : kCommands) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

// The subcommand has to be known before the application object exists,
// since it decides which kind to build: the first argument that is no
// option names it.
const Command *commandInArguments(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] != '-')
            return findCommand(QString::fromLocal8Bit(argv[i]));
    }
    return nullptr;
}

QString description()
{
    QString text = QStringLiteral(
        "Shows the drawing resources (line looks and category colours) that the\n"
        "color_management library gives its host, with the user's resources file\n"
        "($HOME/.ZEBResources) laid over the built-in values, and checks and edits\n"
        "that file.\n\nCommands:\n");
    for (const Command &command : kCommands) {
        text += QStringLiteral("  %1  %2\n")
                    .arg(QString::fromLatin1(command.name).leftJustified(12),
                         QString::fromLatin1(command.summary));
    }
    text += QStringLiteral("\nRun '%1 <command> --help' for a command's options.")
                .arg(QLatin1String(kProgramName));
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    const Command *command = commandInArguments(argc, argv);
    std::unique_ptr<QCoreApplication> app;
    if (command && command->needsGuiApplication) {
        // Painting text needs fonts, not a display.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QLatin1String(kProgramName));
    // The line types' display texts in the user's language.
    COMDrawingResources::installTranslator(QLocale());

    QCommandLineParser parser;
    parser.setApplicationDescription(description());
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("The command to run (see above)."),
                                 QStringLiteral("<command> [command options]"));
    // Everything after the command belongs to the command's own parser.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);

    if (!parser.parse(QCoreApplication::arguments())) {
        standardError() << kProgramName << ": " << parser.errorText() << '\n';
        return ExitUsage;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        standardOutput() << helpText(parser, QLatin1String(kProgramName));
        return ExitSuccess;
    }
    QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty()) {
        standardError() << kProgramName << ": no command given\n\n"
                        << helpText(parser, QLatin1String(kProgramName));
        return ExitUsage;
    }
    if (!command || arguments.first() != QLatin1String(command->name)) {
        standardError() << kProgramName << ": unknown command '" << arguments.first() << "' (try '"
                        << kProgramName << " --help')\n";
        return ExitUsage;
    }
    arguments.first() = QStringLiteral("%1 %2").arg(QLatin1String(kProgramName), arguments.first());
    return command->run(arguments);
}
