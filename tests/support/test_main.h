// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#ifndef CM_TEST_MAIN_H
#define CM_TEST_MAIN_H

// Test entry point: gives every test process a fresh, empty home folder
// before anything can build the registry, so no test reads or writes the
// real user's resources file.

#include <QByteArray>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

namespace cm_test {

// The process's home folder, made fresh for this run and removed after it.
inline QTemporaryDir &freshHome()
{
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/cm-test-home-XXXXXX"));
    return home;
}

inline void installFreshHome()
{
    // A child process started by a test may be handed a prepared home.
    if (qEnvironmentVariableIsSet("CM_TEST_KEEP_HOME"))
        return;
    QTemporaryDir &home = freshHome();
    if (!home.isValid())
        std::abort();
    qputenv("HOME", home.path().toLocal8Bit());
}

} // namespace cm_test

// QSKIP with a message alone. Qt's QSKIP is variadic, and clang's pedantic
// warnings object to a call that gives it no second argument.
#define CM_SKIP(message)                                                      \
    do {                                                                      \
        QTest::qSkip(static_cast<const char *>(message), __FILE__, __LINE__); \
        return;                                                               \
    } while (false)

#define CM_TEST_MAIN(TestObject)                           \
    int main(int argc, char **argv)                        \
    {                                                      \
        cm_test::installFreshHome();                       \
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) \
            qputenv("QT_QPA_PLATFORM", "offscreen");       \
        QGuiApplication app(argc, argv);                   \
        TestObject tc;                                     \
        QTEST_SET_MAIN_SOURCE_PATH                         \
        return QTest::qExec(&tc, argc, argv);              \
    }

#endif
