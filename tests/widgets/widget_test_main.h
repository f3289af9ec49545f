// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#ifndef CM_WIDGET_TEST_MAIN_H
#define CM_WIDGET_TEST_MAIN_H

// The entry point of test_main.h with a QApplication, for widget tests.

#include "test_main.h"

#include <QApplication>

#define CM_WIDGET_TEST_MAIN(TestObject)                    \
    int main(int argc, char **argv)                        \
    {                                                      \
        cm_test::installFreshHome();                       \
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) \
            qputenv("QT_QPA_PLATFORM", "offscreen");       \
        QApplication app(argc, argv);                      \
        TestObject tc;                                     \
        QTEST_SET_MAIN_SOURCE_PATH                         \
        return QTest::qExec(&tc, argc, argv);              \
    }

#endif
