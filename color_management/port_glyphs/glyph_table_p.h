// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#ifndef CM_GLYPH_TABLE_P_H
#define CM_GLYPH_TABLE_P_H

// Private to color_management: not part of its installed interface. It may
// change or go from one version to the next without notice.

// The compiled-in port glyphs, upright and already turned for each face, so
// that building a turned image costs no more than building an upright one.

#include <QString>

#include <cstdint>

namespace cm_glyphs {

// Every glyph is this many rows high, upright.
constexpr int kGlyphHeight = 12;
// Room for the largest bit array: 12 rows of 2 bytes upright, or up to 11
// rows of 2 bytes turned a quarter.
constexpr int kMaxGlyphBytes = 24;

// A glyph in XBM layout: rows of (width + 7) / 8 bytes with no padding, the
// least significant bit of a row's first byte being its left-most pixel.
struct GlyphBits
{
    int width;
    int height;
    std::uint8_t bits[kMaxGlyphBytes];
};

enum class Glyph {
    Signal,
    Geocom,
    Thermal,
    Magnet,
    Rope,
    Lshaft,
    Rshaft,
    Meca2D,
    Elect,
    Elect3p,
    Electroch,
    Remote,
    Sensor,
    Bus,
};
constexpr int kGlyphCount = int(Glyph::Bus) + 1;

// The glyph of a port type key (exact match, case included); Signal for
// any key the table does not know.
Glyph glyphForPortType(const QString &portType);

// The glyph's bits turned for face, which takes PORT_FACE's numbering:
// 0 half a turn, 1 upright, 2 a quarter turn clockwise, 3 three quarters.
// face must lie in 0..3.
const GlyphBits &glyphBits(Glyph glyph, int face);

} // namespace cm_glyphs

#endif
