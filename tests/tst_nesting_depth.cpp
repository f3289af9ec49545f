// The depth check that reading a resources file makes before the DOM
// parser sees the text, on its own: it must count elements, and only
// elements, also past the point where a strict reader gives up, whatever
// the parser of the Qt version at hand then makes of the text.

#include "resources_file/resources_format_p.h"
#include "test_main.h"

namespace {

QString nested(int levels, const QString &before = QString())
{
    QString text = QStringLiteral("<R>") + before;
    for (int i = 1; i < levels; ++i)
        text += QLatin1String("<a>");
    for (int i = 1; i < levels; ++i)
        text += QLatin1String("</a>");
    return text + QLatin1String("</R>");
}

} // namespace

class TestNestingDepth : public QObject
{
    Q_OBJECT

private slots:
    void depth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("deeper");

        const QString undeclared = QStringLiteral("&unknown;");
        // A byte that is not UTF-8, decoded as reading decodes it.
        const QString replaced = QString::fromUtf8("<x A=\"\xff\"/>");
        const QString repeated = QStringLiteral("<x A=\"1\" A=\"2\"/>");
        QTest::newRow("256 levels") << nested(256) << false;
        QTest::newRow("257 levels") << nested(257) << true;
        QTest::newRow("undeclared entity") << nested(1, undeclared) << false;
        QTest::newRow("byte that is not UTF-8") << nested(1, replaced) << false;
        QTest::newRow("repeated attribute") << nested(1, repeated) << false;
        QTest::newRow("257 levels after an undeclared entity") << nested(257, undeclared) << true;
        QTest::newRow("256 levels after an undeclared entity") << nested(256, undeclared) << false;
        QTest::newRow("257 levels after a byte that is not UTF-8") << nested(257, replaced) << true;
        QTest::newRow("257 levels after a repeated attribute") << nested(257, repeated) << true;
        QTest::newRow("256 levels after a repeated attribute") << nested(256, repeated) << false;
        const QString tags = QStringLiteral("<a>").repeated(1000);
        QTest::newRow("tags in a comment after an undeclared entity")
            << nested(1, undeclared + QLatin1String("<!--") + tags + QLatin1String("-->")) << false;
        QTest::newRow("tags in CDATA after an undeclared entity")
            << nested(1, undeclared + QLatin1String("<![CDATA[") + tags + QLatin1String("]]>"))
            << false;
        QTest::newRow("tags in the internal subset after an undeclared entity")
            << QLatin1String("<!DOCTYPE R [<!-- ") + tags + QLatin1String(" -->]>")
                + nested(1, undeclared)
            << false;
        QTest::newRow("> and / quoted in attributes after an undeclared entity")
            << nested(1, undeclared + QStringLiteral("<a B=\"/>\" C='x/'></a>").repeated(1000))
            << false;
    }

    void depth()
    {
        QFETCH(QString, text);
        QFETCH(bool, deeper);
        QCOMPARE(cm_resources::nestsDeeperThan(text, 256), deeper);
    }
};

CM_TEST_MAIN(TestNestingDepth)
#include "tst_nesting_depth.moc"
