// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// signalCategoryColorChanged through queued connections, in a host that
// never registers the meta-type of its LIBLibrary pointer (as a host that
// only connects need not).

#include "COMDrawingResources.h"
#include "test_main.h"

#include <QThread>

// The host's component library class, complete here but never registered.
class LIBLibrary
{
public:
    int id = 5;
};

namespace {

// Notes each arrival and the thread that it arrived on.
class Receiver : public QObject
{
public:
    void receive(const LIBLibrary *library, const int &value)
    {
        libraries << library;
        values << value;
        threads << QThread::currentThread();
    }

    QList<const LIBLibrary *> libraries;
    QList<int> values;
    QList<QThread *> threads;
};

} // namespace

class TestQueuedNotifications : public QObject
{
    Q_OBJECT

private:
    COMDrawingResources *registry = nullptr;

private slots:
    void initTestCase()
    {
        registry = COMDrawingResources::getInstance();
        QVERIFY(registry);
    }

    void arrivesThroughTheEventLoop()
    {
        Receiver receiver;
        connect(registry, &COMDrawingResources::signalCategoryColorChanged, &receiver,
                &Receiver::receive, Qt::QueuedConnection);
        const LIBLibrary library;
        registry->reportCategoryColorChanged(&library);
        QVERIFY(receiver.libraries.isEmpty());
        QTRY_COMPARE(receiver.libraries.size(), 1);
        QCOMPARE(receiver.libraries.first(), &library);
        QCOMPARE(receiver.values.first(), 1);
    }

    // A receiver living in another thread gets the call there.
    void arrivesInTheReceiversThread()
    {
        QThread thread;
        Receiver receiver;
        receiver.moveToThread(&thread);
        thread.start();
        connect(registry, &COMDrawingResources::signalCategoryColorChanged, &receiver,
                &Receiver::receive);
        const LIBLibrary library;
        registry->reportCategoryColorChanged(&library);
        // Queued behind the call, so the thread stops only after it.
        QMetaObject::invokeMethod(
            &receiver, [&thread] { thread.quit(); }, Qt::QueuedConnection);
        QVERIFY(thread.wait(10000));
        QCOMPARE(receiver.libraries.size(), 1);
        QCOMPARE(receiver.libraries.first(), &library);
        QCOMPARE(receiver.values.first(), 1);
        QCOMPARE(receiver.threads.first(), &thread);
    }
};

CM_TEST_MAIN(TestQueuedNotifications)
#include "tst_queued_notifications.moc"
