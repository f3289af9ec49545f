// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// Any bytes, read as UTF-8 text, through DeserializeColor: every valid colour
// it gives must come back with the same components from the text that
// SerializeColor writes for it. The same bytes also make a colour of some
// colour model, which must survive the round trip too.

#include "COMDrawingResources.h"
#include "fuzz_support.h"

#include <QColor>
#include <QRgba64>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what, const QString &text, const QColor &colour)
{
    std::fprintf(stderr,
                 "colour text: %s\n  text: \"%s\"\n  colour: valid %d, rgb %d %d %d, alpha %d\n",
                 what, qPrintable(text), colour.isValid(), colour.red(), colour.green(),
                 colour.blue(), colour.alpha());
    std::abort();
}

int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// "#" and six hexadecimal digits; with lowerOnly, as SerializeColor writes.
bool isColourText(const QString &text, bool lowerOnly)
{
    if (text.size() != 7 || text[0] != QLatin1Char('#'))
        return false;
    for (int i = 1; i < 7; ++i) {
        if (hexDigit(text[i]) < 0 || (lowerOnly && text[i].isUpper()))
            return false;
    }
    return true;
}

int component(const QString &text, int at)
{
    return hexDigit(text[at]) * 16 + hexDigit(text[at + 1]);
}

void checkRoundTrip(const QColor &colour)
{
    const QString written = SerializeColor(colour);
    if (!isColourText(written, true))
        fail("written text is not '#' and six lower-case digits", written, colour);
    if (component(written, 1) != colour.red() || component(written, 3) != colour.green()
        || component(written, 5) != colour.blue())
        fail("written digits differ from the colour's components", written, colour);
    const QColor back = DeserializeColor(written);
    if (!back.isValid() || back.red() != colour.red() || back.green() != colour.green()
        || back.blue() != colour.blue() || back.alpha() != 255)
        fail("reading the written text back gives other components", written, back);
}

// A colour of the model that the first byte picks, from the bytes after it.
QColor colourFromBytes(const uint8_t *data, size_t size)
{
    if (size < 9)
        return QColor();
    const uint8_t *b = data + 1;
    const int hue = (b[0] | b[1] << 8) % 361 - 1; // -1 is the achromatic hue
    switch (data[0] % 5) {
    case 0:
        return QColor(b[0], b[1], b[2], b[3]);
    case 1:
        return QColor(QRgba64::fromRgba64(quint16(b[0] | b[1] << 8), quint16(b[2] | b[3] << 8),
                                          quint16(b[4] | b[5] << 8), quint16(b[6] | b[7] << 8)));
    case 2:
        return QColor::fromHsv(hue, b[2], b[3], b[4]);
    case 3:
        return QColor::fromHsl(hue, b[2], b[3], b[4]);
    default:
        return QColor::fromCmyk(b[0], b[1], b[2], b[3], b[4]);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    cm_fuzz::initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const QColor read = DeserializeColor(text);
    if (text.isEmpty() && read.isValid())
        fail("the empty text reads as a valid colour", text, read);
    if (read.isValid()) {
        if (read.alpha() != 255)
            fail("a colour read from text has alpha other than 255", text, read);
        if (isColourText(text, false)
            && (read.red() != component(text, 1) || read.green() != component(text, 3)
                || read.blue() != component(text, 5)))
            fail("a text in the written form reads as other components", text, read);
        checkRoundTrip(read);
    }

    const QColor made = colourFromBytes(data, size);
    if (made.isValid())
        checkRoundTrip(made);
    else if (!SerializeColor(made).isNull())
        fail("an invalid colour is written as a text", SerializeColor(made), made);
    return 0;
}
