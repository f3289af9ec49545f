// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// Port glyphs: every pixel of every glyph, every face, the colour table and
// the bit-array builder's edge cases.

#include "test_main.h"

#include "COMDrawingResources.h"

#include <QTransform>

#include <algorithm>
#include <climits>

namespace {

struct GlyphPicture
{
    const char *name;
    int width;
    QStringList rows; // '#' a glyph pixel, '.' background; row 0 at the top
};

// The glyphs as drawn, upright.
const QList<GlyphPicture> &pictures()
{
    // clang-format off
    static const QList<GlyphPicture> table = {
        {"signal", 5, {"..#..", "..#..", "..#..", "..#..", "..#..", "..#..",
                       "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
        {"geocom", 5, {".....", "..#..", ".....", "..#..", ".....", "..#..",
                       ".....", "..#..", ".....", "..#..", ".....", "..#.."}},
        {"thermal", 7, {".#...#.", ".#####.", ".#...#.", ".#...#.", ".#####.", ".#...#.",
                        ".#...#.", ".#####.", ".#...#.", ".#...#.", ".#####.", "...#..."}},
        {"magnet", 7, {"#######", "##...##", "#.#.#.#", "#..#..#", "#..#..#", "#.#.#.#",
                       "##...##", "#######", "...#...", "...#...", "...#...", "...#..."}},
        {"rope", 7, {"###..##", "##.#.##", "##..###", "###..##", "##.#.##", "##..###",
                     "###..##", "##.#.##", "#######", "...#...", "...#...", "...#..."}},
        {"lshaft", 9, {"##.....##", "##.....##", "##.....##", "##.....##", "##.....##",
                       "##.....##", "##.....##", "#########", "#########", "....#....",
                       "....#....", "....#...."}},
        {"rshaft", 9, {"##.....##", "##.....##", "##.....##", "##.....##", "##.....##",
                       "##.....##", "##.....##", "##.....##", "##.....##", "##..#..##",
                       "##..#..##", "##..#..##"}},
        {"meca2D", 9, {"##.....##", "##.....##", "##.....##", "##.....##", "##.....##",
                       "##.....##", "##.....##", "##.....##", "##.....##", "##.....##",
                       "##.....##", "##..#..##"}},
        {"elect", 9, {"....#....", "....#....", "....#....", "...##....", "...#.....",
                      "...##....", "....#....", "....#....", "....##...", ".....#...",
                      "....##...", "....#...."}},
        {"elect3p", 9, {".#..#..#.", ".#..#..#.", ".#..#..#.", "##.##.##.", "#..#..#..",
                        "##.##.##.", ".#..#..#.", ".#..#..#.", ".##.##.##", "..#..#..#",
                        ".##.##.##", ".#..#..#."}},
        {"electroch", 11, {".....#.....", "...###.....", "...#.#.....", "...###.....",
                           ".....#.....", ".....#.....", ".....###...", ".....#.#...",
                           ".....###...", ".....#.....", ".....#.....", ".....#....."}},
        {"remote", 9, {"....#....", "...###...", "...###...", "..#####..", "..#####..",
                       ".#######.", "#########", "...###...", "...###...", "...###...",
                       "...###...", "...###..."}},
        {"sensor", 9, {".#.....#.", "..#...#..", "..#...#..", "...#.#...", "...###...",
                       "....#....", "....#....", "....#....", "....#....", "....#....",
                       "....#....", "....#...."}},
        {"bus", 9, {"....#....", "...###...", "...###...", "..#.#.#..", "..#.#.#..",
                    ".#..#..#.", "....#....", "....#....", "....#....", "....#....",
                    "....#....", "....#...."}},
    };
    // clang-format on
    return table;
}

const GlyphPicture &picture(const char *name)
{
    for (const GlyphPicture &p : pictures()) {
        if (qstrcmp(p.name, name) == 0)
            return p;
    }
    qFatal("no picture named %s", name);
}

// Port type key and the glyph it must get.
const QList<QPair<QString, const char *>> &keyGlyphs()
{
    // clang-format off
    static const QList<QPair<QString, const char *>> keys = {
        {"hflow", "signal"},       {"pflow", "signal"},   {"signal", "signal"},
        {"geocom", "geocom"},      {"thermal", "thermal"}, {"magnet", "magnet"},
        {"rope", "rope"},          {"lshaft", "lshaft"},   {"rshaft", "rshaft"},
        {"meca2D", "meca2D"},      {"elect", "elect"},     {"elect3p", "elect3p"},
        {"electroch", "electroch"}, {"remote", "remote"},  {"sensor", "sensor"},
        {"bus", "bus"},
        // Anything else, near misses included, is a signal.
        {"undefined", "signal"},   {"", "signal"},         {QString(), "signal"},
        {"Signal", "signal"},      {"HFLOW", "signal"},    {"meca2d", "signal"},
        {"elect3", "signal"},      {"bus ", "signal"},     {"sensors", "signal"},
    };
    // clang-format on
    return keys;
}

const QColor kBackground(10, 20, 30);
const QColor kGlyph(200, 100, 50);

// The picture of an image: '#' where the pixel has colour index 1.
QStringList pictureOf(const QImage &image)
{
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x)
            row += image.pixelIndex(x, y) == 1 ? QLatin1Char('#') : QLatin1Char('.');
        rows << row;
    }
    return rows;
}

// Where the upright pixel (x, y) of a glyph w wide lands for a face.
QPoint landing(int face, int w, int x, int y)
{
    switch (face) {
    case PORT_FACE_TURN_180:
        return QPoint(w - 1 - x, 11 - y);
    case PORT_FACE_TURN_90:
        return QPoint(11 - y, x);
    case PORT_FACE_TURN_270:
        return QPoint(y, w - 1 - x);
    default:
        return QPoint(x, y);
    }
}

QString faceName(int face)
{
    return QStringLiteral("face%1").arg(face);
}

QString keyLabel(const QString &key)
{
    return key.isNull() ? QStringLiteral("(null)") : QLatin1Char('"') + key + QLatin1Char('"');
}

} // namespace

class TestPortGlyphs : public QObject
{
    Q_OBJECT

private slots:
    void uprightGlyph_data();
    void uprightGlyph();
    void turnedGlyph_data();
    void turnedGlyph();
    void sameAsQtRotation_data();
    void sameAsQtRotation();
    void remoteArrowPointsRightOnFace2();
    void colourTable_data();
    void colourTable();
    void xbmLayout();
    void xbmRejectsBadInput_data();
    void xbmRejectsBadInput();
};

void TestPortGlyphs::uprightGlyph_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("rows");
    for (const auto &entry : keyGlyphs()) {
        const GlyphPicture &p = picture(entry.second);
        QTest::newRow(qPrintable(keyLabel(entry.first))) << entry.first << p.width << p.rows;
    }
}

void TestPortGlyphs::uprightGlyph()
{
    QFETCH(QString, key);
    QFETCH(int, width);
    QFETCH(QStringList, rows);

    const QImage image = COMDrawingResources::GetBitmapForPortType(key, kBackground, kGlyph);
    QCOMPARE(image.format(), QImage::Format_MonoLSB);
    QCOMPARE(image.size(), QSize(width, 12));
    QCOMPARE(pictureOf(image), rows);
    // Each pixel's colour, not only its index.
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb expected
                = rows.at(y).at(x) == QLatin1Char('#') ? kGlyph.rgb() : kBackground.rgba();
            QCOMPARE(image.pixel(x, y), expected);
        }
    }
    // Upright through the turning builder too.
    QCOMPARE(pictureOf(COMDrawingResources::GetBitmapForPort(key, PORT_FACE_UPRIGHT, kBackground,
                                                             kGlyph)),
             rows);
}

void TestPortGlyphs::turnedGlyph_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("face");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("rows");
    for (const auto &entry : keyGlyphs()) {
        const GlyphPicture &p = picture(entry.second);
        // Values outside the enumeration are taken as upright.
        for (int face : {0, 1, 2, 3, 4, -1, INT_MAX, INT_MIN}) {
            const QString label = keyLabel(entry.first) + QLatin1Char(' ') + faceName(face);
            QTest::newRow(qPrintable(label)) << entry.first << face << p.width << p.rows;
        }
    }
}

void TestPortGlyphs::turnedGlyph()
{
    QFETCH(QString, key);
    QFETCH(int, face);
    QFETCH(int, width);
    QFETCH(QStringList, rows);

    const QImage image
        = COMDrawingResources::GetBitmapForPort(key, PORT_FACE(face), kBackground, kGlyph);
    const bool quarter = face == PORT_FACE_TURN_90 || face == PORT_FACE_TURN_270;
    QCOMPARE(image.size(), quarter ? QSize(12, width) : QSize(width, 12));
    QCOMPARE(image.format(), QImage::Format_MonoLSB);

    // Every target pixel is reached exactly once, from its source pixel.
    QVector<int> hits(image.width() * image.height());
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < width; ++x) {
            const QPoint to = landing(face, width, x, y);
            QVERIFY(image.rect().contains(to));
            ++hits[to.y() * image.width() + to.x()];
            const int expected = rows.at(y).at(x) == QLatin1Char('#') ? 1 : 0;
            if (image.pixelIndex(to) != expected) {
                const QString where
                    = QStringLiteral("(%1, %2) -> (%3, %4)").arg(x).arg(y).arg(to.x()).arg(to.y());
                QVERIFY2(false, qPrintable(where));
            }
        }
    }
    QVERIFY(std::all_of(hits.cbegin(), hits.cend(), [](int n) { return n == 1; }));
}

void TestPortGlyphs::sameAsQtRotation_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("face");
    QTest::addColumn<qreal>("degrees");
    const QList<QPair<int, qreal>> faces = {{0, 180}, {1, 0}, {2, 90}, {3, 270}, {4, 0}, {-1, 0}};
    for (const auto &entry : keyGlyphs()) {
        for (const auto &face : faces) {
            const QString label = keyLabel(entry.first) + QLatin1Char(' ') + faceName(face.first);
            QTest::newRow(qPrintable(label)) << entry.first << face.first << face.second;
        }
    }
}

// The turned glyph is exactly what an exact rotation of the upright image
// gives: size, format, colour table and every pixel.
void TestPortGlyphs::sameAsQtRotation()
{
    QFETCH(QString, key);
    QFETCH(int, face);
    QFETCH(qreal, degrees);

    const QColor background(1, 2, 3, 0);
    const QColor glyph(250, 240, 230, 90);
    const QImage upright = COMDrawingResources::GetBitmapForPortType(key, background, glyph);
    const QImage expected
        = upright.transformed(QTransform().rotate(degrees), Qt::FastTransformation);
    const QImage actual
        = COMDrawingResources::GetBitmapForPort(key, PORT_FACE(face), background, glyph);

    QCOMPARE(actual.size(), expected.size());
    QCOMPARE(actual.format(), expected.format());
    QCOMPARE(actual.colorTable(), expected.colorTable());
    QCOMPARE(pictureOf(actual), pictureOf(expected));
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            QCOMPARE(actual.pixel(x, y), expected.pixel(x, y));
}

// Written out by hand: a quarter turn clockwise takes the arrow from
// pointing up to pointing right, its stem along the left edge.
void TestPortGlyphs::remoteArrowPointsRightOnFace2()
{
    const QImage image = COMDrawingResources::GetBitmapForPort(
        QStringLiteral("remote"), PORT_FACE_TURN_90, kBackground, kGlyph);
    // clang-format off
    const QStringList expected = {
        ".....#......",
        ".....##.....",
        ".....####...",
        "###########.",
        "############",
        "###########.",
        ".....####...",
        ".....##.....",
        ".....#......",
    };
    // clang-format on
    QCOMPARE(pictureOf(image), expected);

    // Three quarter turns point it left, half a turn down.
    QStringList left;
    for (const QString &row : expected) {
        QString mirrored = row;
        std::reverse(mirrored.begin(), mirrored.end());
        left << mirrored;
    }
    QCOMPARE(pictureOf(COMDrawingResources::GetBitmapForPort(
                 QStringLiteral("remote"), PORT_FACE_TURN_270, kBackground, kGlyph)),
             left);
    QStringList down = picture("remote").rows;
    std::reverse(down.begin(), down.end());
    QCOMPARE(pictureOf(COMDrawingResources::GetBitmapForPort(
                 QStringLiteral("remote"), PORT_FACE_TURN_180, kBackground, kGlyph)),
             down);
}

void TestPortGlyphs::colourTable_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("glyph");
    QTest::addColumn<QRgb>("entry0");
    QTest::addColumn<QRgb>("entry1");

    QTest::newRow("opaque pair") << QColor(10, 20, 30) << QColor(200, 100, 50)
                                 << qRgba(10, 20, 30, 255) << qRgba(200, 100, 50, 255);
    QTest::newRow("transparent background") << QColor(10, 20, 30, 0) << QColor(200, 100, 50)
                                            << qRgba(10, 20, 30, 0) << qRgba(200, 100, 50, 255);
    QTest::newRow("background alpha kept") << QColor(10, 20, 30, 128) << QColor(0, 0, 0)
                                           << qRgba(10, 20, 30, 128) << qRgba(0, 0, 0, 255);
    QTest::newRow("transparent glyph drawn opaque")
        << QColor(255, 255, 255) << QColor(200, 100, 50, 0) << qRgba(255, 255, 255, 255)
        << qRgba(200, 100, 50, 255);
    QTest::newRow("glyph in another model")
        << QColor(Qt::transparent) << QColor::fromHsv(240, 255, 255, 7) << qRgba(0, 0, 0, 0)
        << qRgba(0, 0, 255, 255);
    QTest::newRow("same colour twice")
        << QColor(9, 9, 9) << QColor(9, 9, 9) << qRgba(9, 9, 9, 255) << qRgba(9, 9, 9, 255);
}

void TestPortGlyphs::colourTable()
{
    QFETCH(QColor, background);
    QFETCH(QColor, glyph);
    QFETCH(QRgb, entry0);
    QFETCH(QRgb, entry1);

    const QVector<QRgb> expected = {entry0, entry1};
    for (int face : {0, 1, 2, 3}) {
        const QImage image = COMDrawingResources::GetBitmapForPort(
            QStringLiteral("sensor"), PORT_FACE(face), background, glyph);
        QCOMPARE(image.colorTable(), expected);
    }
    const QImage image
        = COMDrawingResources::GetBitmapForPortType(QStringLiteral("sensor"), background, glyph);
    QCOMPARE(image.colorTable(), expected);
    // The sensor's top-left pixel is background, the one right of it glyph.
    QCOMPARE(image.pixel(0, 0), entry0);
    QCOMPARE(image.pixel(1, 0), entry1);
    QCOMPARE(image.hasAlphaChannel(), qAlpha(entry0) != 255);
}

// Any bit array: least significant bit first, a row's second byte holding
// columns 8 on, rows packed with no padding, bits beyond the width ignored.
void TestPortGlyphs::xbmLayout()
{
    const uchar bits[] = {
        0x01, 0xfc, // column 0; bits 10..15 lie beyond the width
        0x80, 0x01, // columns 7 and 8
        0x00, 0x02, // column 9
    };
    const QImage image = COMDrawingResources::CreateQImageFromXBM(
        10, 3, bits, QImage::Format_MonoLSB, QColor(Qt::white), QColor(Qt::black));
    QCOMPARE(image.size(), QSize(10, 3));
    QCOMPARE(image.format(), QImage::Format_MonoLSB);
    // clang-format off
    const QStringList expected = {
        "#.........",
        ".......##.",
        ".........#",
    };
    // clang-format on
    QCOMPARE(pictureOf(image), expected);

    // One byte per row for widths up to 8.
    const uchar narrow[] = {0x81, 0x7e};
    const QImage small = COMDrawingResources::CreateQImageFromXBM(
        8, 2, narrow, QImage::Format_MonoLSB, QColor(Qt::white), QColor(Qt::black));
    QCOMPARE(pictureOf(small), QStringList({"#......#", ".######."}));
}

void TestPortGlyphs::xbmRejectsBadInput_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("nullBits");

    QTest::newRow("zero width") << 0 << 12 << false;
    QTest::newRow("zero height") << 5 << 0 << false;
    QTest::newRow("negative width") << -5 << 12 << false;
    QTest::newRow("negative height") << 5 << -1 << false;
    QTest::newRow("null bits") << 5 << 12 << true;
    QTest::newRow("all bad") << 0 << 0 << true;
}

void TestPortGlyphs::xbmRejectsBadInput()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, nullBits);

    const uchar bits[24] = {0xff};
    const QImage image = COMDrawingResources::CreateQImageFromXBM(
        width, height, nullBits ? nullptr : bits, QImage::Format_MonoLSB, QColor(Qt::white),
        QColor(Qt::black));
    QVERIFY(image.isNull());
}

CM_TEST_MAIN(TestPortGlyphs)
#include "tst_port_glyphs.moc"
