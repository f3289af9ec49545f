// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// The colour text form "#rrggbb", written and read back, odd readings
// included.

#include "test_main.h"

#include "COMDrawingResources.h"

class TestColourText : public QObject
{
    Q_OBJECT

private slots:
    void serialize_data();
    void serialize();
    void deserialize_data();
    void deserialize();
    void roundTrip();
};

void TestColourText::serialize_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("text");

    QTest::newRow("pink") << QColor(255, 0, 128) << "#ff0080";
    QTest::newRow("one-digit components padded") << QColor(1, 10, 171) << "#010aab";
    QTest::newRow("black") << QColor(0, 0, 0) << "#000000";
    QTest::newRow("white") << QColor(255, 255, 255) << "#ffffff";
    QTest::newRow("alpha dropped") << QColor(10, 20, 30, 0) << "#0a141e";
    QTest::newRow("hsv model") << QColor::fromHsv(120, 255, 255) << "#00ff00";
    QTest::newRow("cmyk model") << QColor::fromCmyk(0, 255, 255, 0) << "#ff0000";
    QTest::newRow("named") << QColor(Qt::darkCyan) << "#008080";
}

void TestColourText::serialize()
{
    QFETCH(QColor, colour);
    QFETCH(QString, text);
    QCOMPARE(SerializeColor(colour), text);
}

void TestColourText::deserialize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");

    QTest::newRow("lower case") << "#ff0080" << true << 255 << 0 << 128;
    QTest::newRow("upper case") << "#FF0080" << true << 255 << 0 << 128;
    QTest::newRow("mixed case") << "#aBcDeF" << true << 0xab << 0xcd << 0xef;
    // The first character is skipped whatever it is.
    QTest::newRow("no number sign") << "ff0080" << true << 0xf0 << 0x08 << 0x80;
    QTest::newRow("other first character") << "x123456" << true << 0x12 << 0x34 << 0x56;
    // Blue comes from the last two characters, wherever they lie.
    QTest::newRow("short") << "#abc" << true << 0xab << 0x0c << 0xbc;
    QTest::newRow("long") << "#1a2b3c4d" << true << 26 << 43 << 77;
    QTest::newRow("red only") << "#12" << true << 0x12 << 0 << 0x12;
    // Pieces that are empty or no number read as 0.
    QTest::newRow("lone number sign") << "#" << true << 0 << 0 << 0;
    QTest::newRow("not hexadecimal") << "#zz0000" << true << 0 << 0 << 0;
    QTest::newRow("one bad piece") << "#12zz56" << true << 0x12 << 0 << 0x56;
    // White space around a piece is skipped, Unicode white space too, as
    // Qt 5's QString::toInt skips it (Qt 6's would read these pieces as 0).
    QTest::newRow("spaces around pieces") << "# f\t0 c" << true << 0x0f << 0x00 << 0x0c;
    QTest::newRow("Unicode spaces around pieces")
        << QStringLiteral("#\u00a0f\u3000f0\u2003") << true << 0x0f << 0x0f << 0x00;
    QTest::newRow("no-break space after blue")
        << QStringLiteral("#ff0a\u00a0") << true << 0xff << 0x0a << 0x0a;
    QTest::newRow("no-break space alone")
        << QStringLiteral("#\u00a0\u00a0ff\u00a0\u00a0") << true << 0 << 0xff << 0;
    // An empty text is no colour at all.
    QTest::newRow("empty") << "" << false << 0 << 0 << 0;
    QTest::newRow("null") << QString() << false << 0 << 0 << 0;
    // A negative piece is out of range for QColor, which then stays invalid.
    QTest::newRow("negative red") << "#-10000" << false << 0 << 0 << 0;
}

void TestColourText::deserialize()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);

    const QColor colour = DeserializeColor(text);
    QCOMPARE(colour.isValid(), valid);
    if (!valid)
        return;
    // Equality takes in the colour model and alpha: an opaque RGB colour.
    QCOMPARE(colour, QColor(red, green, blue));
}

// Every component value in every place survives the trip, and the trip
// always yields an opaque colour; an invalid one stays invalid.
void TestColourText::roundTrip()
{
    for (int v = 0; v < 256; ++v) {
        for (const QColor &colour : {QColor(v, 0, 0, 0), QColor(0, v, 0, 77), QColor(0, 0, v),
                                     QColor(v, 255 - v, (v * 37) % 256, v)}) {
            const QString text = SerializeColor(colour);
            QCOMPARE(text.size(), 7);
            QCOMPARE(text, text.toLower());
            const QColor back = DeserializeColor(text);
            QCOMPARE(back.rgba(), qRgba(colour.red(), colour.green(), colour.blue(), 255));
        }
    }

    const QString none = SerializeColor(QColor());
    QVERIFY(none.isNull());
    QVERIFY(!DeserializeColor(none).isValid());
}

CM_TEST_MAIN(TestColourText)
#include "tst_colour_text.moc"
