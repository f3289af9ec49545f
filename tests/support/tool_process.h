#ifndef CM_TEST_TOOL_PROCESS_H
#define CM_TEST_TOOL_PROCESS_H

// Runs the built drawing-resources executable (CM_DRAWING_RESOURCES_TOOL)
// with HOME set to a folder of the test's own, which is also the working
// directory unless one is given (a home that does not exist cannot be).

#include <QProcess>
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
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    tool.setProcessEnvironment(environment);
    tool.setWorkingDirectory(workingDirectory.isEmpty() ? home : workingDirectory);
    tool.start(QStringLiteral(CM_DRAWING_RESOURCES_TOOL), arguments);
    ToolRun run;
    if (!tool.waitForFinished(60000)) {
        tool.kill();
        tool.waitForFinished();
        run.errors = QStringLiteral("the tool did not finish: ") + tool.errorString();
        return run;
    }
    run.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    run.output = QString::fromUtf8(tool.readAllStandardOutput());
    run.errors = QString::fromUtf8(tool.readAllStandardError());
    return run;
}

} // namespace cm_test

#endif
