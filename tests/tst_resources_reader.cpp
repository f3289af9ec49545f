// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// The reader on bytes: each verdict with the place of its fault.

#include "COMResourcesReader.h"
#include "resources_file/resources_reader_p.h"
#include "test_main.h"

class TestResourcesReader : public QObject
{
    Q_OBJECT

private slots:
    void verdict_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("line");
        QTest::addColumn<qint64>("column");
        QTest::newRow("plain") << QByteArray("<RESOURCES/>") << int(RESOURCES_READ_OK) << qint64(0)
                               << qint64(0);
    }

    void verdict()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QFETCH(qint64, line);
        QFETCH(qint64, column);
        const RESOURCES_READ_RESULT result = ReadResourcesBytes(bytes);
        QCOMPARE(int(result.status), status);
        QCOMPARE(result.line, line);
        QCOMPARE(result.column, column);
    }
};

CM_TEST_MAIN(TestResourcesReader)
#include "tst_resources_reader.moc"
