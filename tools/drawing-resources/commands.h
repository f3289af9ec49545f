#ifndef DRAWING_RESOURCES_COMMANDS_H
#define DRAWING_RESOURCES_COMMANDS_H

#include <QString>
#include <QStringList>

namespace drawing_resources {

// One subcommand of the tool.
struct Command
{
    const char *name;
    const char *summary;
    // Commands that paint text need a QGuiApplication (fonts); the others
    // run on a QCoreApplication and need no platform plugin.
    bool needsGuiApplication;
    // arguments[0] is "drawing-resources <name>"; the rest follow the name
    // on the command line. Returns the process's exit code.
    int (*run)(const QStringList &arguments);
};

// Exit codes shared by every command.
enum ExitCode { ExitSuccess = 0, ExitFailure = 1, ExitUsage = 2 };

int runShow(const QStringList &arguments);
int runRender(const QStringList &arguments);
int runCheck(const QStringList &arguments);
int runSetCategory(const QStringList &arguments);
int runSetLine(const QStringList &arguments);
int runReset(const QStringList &arguments);

// Every subcommand, in the order in which the help lists them.
inline const Command kCommands[] = {
    {"show", "Print every line type and category with its current look.", false, runShow},
    {"render", "Draw a picture of the current resources into a PNG file.", true, runRender},
    {"check", "List what a resources file holds that the library would take silently.", false,
     runCheck},
    {"set-category", "Set a category colour in the user's resources file.", false, runSetCategory},
    {"set-line", "Set a line type's colour and pen style in the user's resources file.", false,
     runSetLine},
    {"reset", "Remove a key's entries from the user's resources file.", false, runReset},
};

} // namespace drawing_resources

#endif
