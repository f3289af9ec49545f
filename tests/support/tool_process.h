// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#ifndef CM_TEST_TOOL_PROCESS_H
#define CM_TEST_TOOL_PROCESS_H

// Runs the built drawing-resources executable (CM_DRAWING_RESOURCES_TOOL)
// with HOME set to a folder of the test's own, which is also the working
// directory unless one is given (a home that does not exist cannot be).

#include "child_process.h"

#include <QString>
#include <QStringList>

namespace cm_test {

struct ToolRun
{
    int exitCode = -1;
    QString output;
    QString errors;
};

inline ToolRun runTool(const QStringList &arguments, const QString &home,
                       const QString &workingDirectory = QString())
{
    ChildOptions options;
    options.home = home;
    options.workingDirectory = workingDirectory;
    const ChildRun child = runChild(QStringLiteral(CM_DRAWING_RESOURCES_TOOL), arguments, options);
    ToolRun run;
    if (!child.failure.isEmpty()) {
        run.errors = QStringLiteral("the tool did not finish: ") + child.failure;
        return run;
    }
    run.exitCode = child.exitCode;
    run.output = QString::fromUtf8(child.output);
    run.errors = QString::fromUtf8(child.errors);
    return run;
}

} // namespace cm_test

#endif
