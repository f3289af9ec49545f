// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#ifndef CM_TEST_CHILD_PROCESS_H
#define CM_TEST_CHILD_PROCESS_H

// The one way tests start a process of their own: a helper executable, the
// tool, or the test executable itself. Every child runs with HOME set to a
// fresh temporary folder (removed when the run ends) unless the test hands
// it a home, and with CM_TEST_KEEP_HOME set so that a child built on
// test_main.h keeps that home instead of making another.

#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#include <unistd.h>

namespace cm_test {

struct ChildOptions
{
    // The child's HOME; empty: a fresh temporary folder for this child.
    QString home;
    // Empty: the child's home, if it exists (else the test's own).
    QString workingDirectory;
    // Variables set for the child, over the test's own environment.
    QMap<QString, QString> environment;
    // Variables removed from the child's environment (before the above are set).
    QStringList unset;
    // A command that runs the program, e.g. {"unshare", "--user", "--"}.
    QStringList launcher;
    int timeoutMs = 60000;
    // The child's stderr goes straight to the test's instead of to errors.
    bool forwardErrors = false;
};

struct ChildRun
{
    bool started = false;
    bool finished = false; // exited of its own accord (not killed, not crashed)
    int exitCode = -1;     // -1 unless finished
    QByteArray output;
    QByteArray errors;
    QString failure; // why it did not start or finish; empty if it did
    qint64 wallMs = -1;

    bool succeeded() const { return finished && exitCode == 0; }
    // For QVERIFY2: what went wrong, with the child's stderr.
    QString diagnosis() const
    {
        QString text = failure;
        if (text.isEmpty())
            text = finished ? QStringLiteral("exit code %1").arg(exitCode)
                            : QStringLiteral("child crashed");
        return text + QLatin1Char('\n') + QString::fromLocal8Bit(errors);
    }
};

// A started child, for tests that talk to it or kill it while it runs.
class Child
{
public:
    explicit Child(const ChildOptions &options = ChildOptions())
        : m_options(options)
    {
        QString home = options.home;
        if (home.isEmpty()) {
            m_freshHome = std::make_unique<QTemporaryDir>(
                QDir::tempPath() + QStringLiteral("/cm-child-home-XXXXXX"));
            home = m_freshHome->path();
        }
        m_home = home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("CM_TEST_KEEP_HOME"), QStringLiteral("1"));
        for (const QString &name : options.unset)
            environment.remove(name);
        for (auto it = options.environment.cbegin(); it != options.environment.cend(); ++it)
            environment.insert(it.key(), it.value());
        m_process.setProcessEnvironment(environment);
        if (!options.workingDirectory.isEmpty())
            m_process.setWorkingDirectory(options.workingDirectory);
        else if (QDir(home).exists())
            m_process.setWorkingDirectory(home);
        if (options.forwardErrors)
            m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }

    ~Child()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    QString home() const { return m_home; }
    QProcess &process() { return m_process; }

    bool start(const QString &program, const QStringList &arguments)
    {
        if (m_freshHome && !m_freshHome->isValid()) {
            m_startFailure = QStringLiteral("could not make a temporary home");
            return false;
        }
        m_clock.start();
        if (m_options.launcher.isEmpty())
            m_process.start(program, arguments);
        else
            m_process.start(m_options.launcher.first(),
                            m_options.launcher.mid(1) + QStringList {program} + arguments);
        if (!m_process.waitForStarted(m_options.timeoutMs)) {
            m_startFailure = QStringLiteral("child did not start: ") + m_process.errorString();
            return false;
        }
        return true;
    }

    // Waits for the end (killing the child if it overruns) and collects it.
    ChildRun finish()
    {
        ChildRun run;
        if (!m_startFailure.isEmpty()) {
            run.failure = m_startFailure;
            return run;
        }
        run.started = true;
        if (!m_process.waitForFinished(m_options.timeoutMs)) {
            m_process.kill();
            m_process.waitForFinished();
            run.failure = QStringLiteral("child did not finish: ") + m_process.errorString();
        }
        run.wallMs = m_clock.elapsed();
        run.finished = run.failure.isEmpty() && m_process.exitStatus() == QProcess::NormalExit;
        run.exitCode = run.finished ? m_process.exitCode() : -1;
        run.output = m_process.readAllStandardOutput();
        run.errors = m_process.readAllStandardError();
        return run;
    }

private:
    ChildOptions m_options;
    std::unique_ptr<QTemporaryDir> m_freshHome;
    QString m_home;
    QProcess m_process;
    QElapsedTimer m_clock;
    QString m_startFailure;
};

// Runs program to its end.
inline ChildRun runChild(const QString &program, const QStringList &arguments,
                         const ChildOptions &options = ChildOptions())
{
    Child child(options);
    child.start(program, arguments);
    return child.finish();
}

// A launcher that runs a child in a mount namespace of its own, where it may
// mount file systems that vanish with it: as root, a mount namespace alone;
// otherwise also a user namespace that maps the caller to root. Empty, with
// the reason in why, where the system allows neither.
inline QStringList privateMountNamespace(QString *why)
{
    QStringList launcher {QStringLiteral("unshare")};
    if (::geteuid() != 0)
        launcher << QStringLiteral("--user") << QStringLiteral("--map-root-user");
    launcher << QStringLiteral("--mount") << QStringLiteral("--");
    ChildOptions options;
    options.launcher = launcher;
    const ChildRun probe = runChild(QStringLiteral("true"), {}, options);
    if (!probe.succeeded()) {
        if (why)
            *why = QStringLiteral("cannot make a private mount namespace (%1): %2")
                       .arg(launcher.join(QLatin1Char(' ')), probe.diagnosis().trimmed());
        return {};
    }
    return launcher;
}

} // namespace cm_test

#endif
