// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#include "port_glyphs/glyph_table_p.h"

#include "COMDrawingResources.h"

#include <QLatin1String>

#include <array>

namespace cm_glyphs {
namespace {

// The upright glyphs, indexed by Glyph: width, height, then one line per row
// from the top, the row's bytes and its picture (column 0 on the left).
// clang-format off
constexpr GlyphBits kUpright[kGlyphCount] = {
    // signal: a solid vertical line in the centre column (also hflow, pflow, unknown keys)
    {5, kGlyphHeight, {
        0x04, // ..#..
        0x04, // ..#..
        0x04, // ..#..
        0x04, // ..#..
        0x04, // ..#..
        0x04, // ..#..
        0x04, // ..#..
        0x04, // ..#..
        0x04, // ..#..
        0x04, // ..#..
        0x04, // ..#..
        0x04, // ..#..
    }},
    // geocom: a dotted vertical line
    {5, kGlyphHeight, {
        0x00, // .....
        0x04, // ..#..
        0x00, // .....
        0x04, // ..#..
        0x00, // .....
        0x04, // ..#..
        0x00, // .....
        0x04, // ..#..
        0x00, // .....
        0x04, // ..#..
        0x00, // .....
        0x04, // ..#..
    }},
    // thermal: a ladder of two rails and four rungs, the foot below it
    {7, kGlyphHeight, {
        0x22, // .#...#.
        0x3e, // .#####.
        0x22, // .#...#.
        0x22, // .#...#.
        0x3e, // .#####.
        0x22, // .#...#.
        0x22, // .#...#.
        0x3e, // .#####.
        0x22, // .#...#.
        0x22, // .#...#.
        0x3e, // .#####.
        0x08, // ...#...
    }},
    // magnet: a square with crossed diagonals, on a stem; bit 7, set in every row, is no pixel
    {7, kGlyphHeight, {
        0xff, // #######
        0xe3, // ##...##
        0xd5, // #.#.#.#
        0xc9, // #..#..#
        0xc9, // #..#..#
        0xd5, // #.#.#.#
        0xe3, // ##...##
        0xff, // #######
        0x88, // ...#...
        0x88, // ...#...
        0x88, // ...#...
        0x88, // ...#...
    }},
    // rope: a braided block closed by a full row, on a stem
    {7, kGlyphHeight, {
        0x67, // ###..##
        0x6b, // ##.#.##
        0x73, // ##..###
        0x67, // ###..##
        0x6b, // ##.#.##
        0x73, // ##..###
        0x67, // ###..##
        0x6b, // ##.#.##
        0x7f, // #######
        0x08, // ...#...
        0x08, // ...#...
        0x08, // ...#...
    }},
    // lshaft: a fork open at the top, on a stem
    {9, kGlyphHeight, {
        0x83, 0x01, // ##.....##
        0x83, 0x01, // ##.....##
        0x83, 0x01, // ##.....##
        0x83, 0x01, // ##.....##
        0x83, 0x01, // ##.....##
        0x83, 0x01, // ##.....##
        0x83, 0x01, // ##.....##
        0xff, 0x01, // #########
        0xff, 0x01, // #########
        0x10, 0x00, // ....#....
        0x10, 0x00, // ....#....
        0x10, 0x00, // ....#....
    }},
    // rshaft: two side bars with a short centre stem between them at the bottom
    {9, kGlyphHeight, {
        0x83, 0x01, // ##.....##
        0x83, 0x01, // ##.....##
        0x83, 0x01, // ##.....##
        0x83, 0x01, // ##.....##
        0x83, 0x01, // ##.....##
        0x83, 0x01, // ##.....##
        0x83, 0x01, // ##.....##
        0x83, 0x01, // ##.....##
        0x83, 0x01, // ##.....##
        0x93, 0x01, // ##..#..##
        0x93, 0x01, // ##..#..##
        0x93, 0x01, // ##..#..##
    }},
    // meca2D: two side bars with one centre pixel between them in the bottom row
    {9, kGlyphHeight, {
        0x83, 0x01, // ##.....##
        0x83, 0x01, // ##.....##
        0x83, 0x01, // ##.....##
        0x83, 0x01, // ##.....##
        0x83, 0x01, // ##.....##
        0x83, 0x01, // ##.....##
        0x83, 0x01, // ##.....##
        0x83, 0x01, // ##.....##
        0x83, 0x01, // ##.....##
        0x83, 0x01, // ##.....##
        0x83, 0x01, // ##.....##
        0x93, 0x01, // ##..#..##
    }},
    // elect: one zigzag line
    {9, kGlyphHeight, {
        0x10, 0x00, // ....#....
        0x10, 0x00, // ....#....
        0x10, 0x00, // ....#....
        0x18, 0x00, // ...##....
        0x08, 0x00, // ...#.....
        0x18, 0x00, // ...##....
        0x10, 0x00, // ....#....
        0x10, 0x00, // ....#....
        0x30, 0x00, // ....##...
        0x20, 0x00, // .....#...
        0x30, 0x00, // ....##...
        0x10, 0x00, // ....#....
    }},
    // elect3p: three zigzag lines
    {9, kGlyphHeight, {
        0x92, 0x00, // .#..#..#.
        0x92, 0x00, // .#..#..#.
        0x92, 0x00, // .#..#..#.
        0xdb, 0x00, // ##.##.##.
        0x49, 0x00, // #..#..#..
        0xdb, 0x00, // ##.##.##.
        0x92, 0x00, // .#..#..#.
        0x92, 0x00, // .#..#..#.
        0xb6, 0x01, // .##.##.##
        0x24, 0x01, // ..#..#..#
        0xb6, 0x01, // .##.##.##
        0x92, 0x00, // .#..#..#.
    }},
    // electroch: a line with two small square loops, one on each side
    {11, kGlyphHeight, {
        0x20, 0x00, // .....#.....
        0x38, 0x00, // ...###.....
        0x28, 0x00, // ...#.#.....
        0x38, 0x00, // ...###.....
        0x20, 0x00, // .....#.....
        0x20, 0x00, // .....#.....
        0xe0, 0x00, // .....###...
        0xa0, 0x00, // .....#.#...
        0xe0, 0x00, // .....###...
        0x20, 0x00, // .....#.....
        0x20, 0x00, // .....#.....
        0x20, 0x00, // .....#.....
    }},
    // remote: a solid arrow pointing up, on a thick stem
    {9, kGlyphHeight, {
        0x10, 0x00, // ....#....
        0x38, 0x00, // ...###...
        0x38, 0x00, // ...###...
        0x7c, 0x00, // ..#####..
        0x7c, 0x00, // ..#####..
        0xfe, 0x00, // .#######.
        0xff, 0x01, // #########
        0x38, 0x00, // ...###...
        0x38, 0x00, // ...###...
        0x38, 0x00, // ...###...
        0x38, 0x00, // ...###...
        0x38, 0x00, // ...###...
    }},
    // sensor: a V on a long stem
    {9, kGlyphHeight, {
        0x82, 0x00, // .#.....#.
        0x44, 0x00, // ..#...#..
        0x44, 0x00, // ..#...#..
        0x28, 0x00, // ...#.#...
        0x38, 0x00, // ...###...
        0x10, 0x00, // ....#....
        0x10, 0x00, // ....#....
        0x10, 0x00, // ....#....
        0x10, 0x00, // ....#....
        0x10, 0x00, // ....#....
        0x10, 0x00, // ....#....
        0x10, 0x00, // ....#....
    }},
    // bus: an arrow with split barbs, on a long stem
    {9, kGlyphHeight, {
        0x10, 0x00, // ....#....
        0x38, 0x00, // ...###...
        0x38, 0x00, // ...###...
        0x54, 0x00, // ..#.#.#..
        0x54, 0x00, // ..#.#.#..
        0x92, 0x00, // .#..#..#.
        0x10, 0x00, // ....#....
        0x10, 0x00, // ....#....
        0x10, 0x00, // ....#....
        0x10, 0x00, // ....#....
        0x10, 0x00, // ....#....
        0x10, 0x00, // ....#....
    }},
};
// clang-format on

constexpr int bytesPerRow(int width)
{
    return (width + 7) / 8;
}

constexpr bool pixelAt(const GlyphBits &glyph, int x, int y)
{
    return (glyph.bits[y * bytesPerRow(glyph.width) + x / 8] >> (x % 8)) & 1;
}

constexpr void setPixel(GlyphBits &glyph, int x, int y)
{
    glyph.bits[y * bytesPerRow(glyph.width) + x / 8] |= std::uint8_t(1u << (x % 8));
}

// The glyph turned for face, pixel by pixel, so that the result equals what
// an exact rotation of the upright image gives. Bits beyond the width (the
// magnet's bit 7) are not pixels and do not travel.
constexpr GlyphBits turned(const GlyphBits &upright, int face)
{
    if (face == PORT_FACE_UPRIGHT)
        return upright;
    const int w = upright.width;
    const int h = upright.height;
    const bool quarter = face == PORT_FACE_TURN_90 || face == PORT_FACE_TURN_270;
    GlyphBits out {quarter ? h : w, quarter ? w : h, {}};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!pixelAt(upright, x, y))
                continue;
            switch (face) {
            case PORT_FACE_TURN_180:
                setPixel(out, w - 1 - x, h - 1 - y);
                break;
            case PORT_FACE_TURN_90:
                setPixel(out, h - 1 - y, x);
                break;
            default: // PORT_FACE_TURN_270
                setPixel(out, y, w - 1 - x);
                break;
            }
        }
    }
    return out;
}

using FaceTable = std::array<std::array<GlyphBits, 4>, kGlyphCount>;

constexpr FaceTable makeFaceTable()
{
    FaceTable table {};
    for (int g = 0; g < kGlyphCount; ++g)
        for (int face = 0; face < 4; ++face)
            table[g][face] = turned(kUpright[g], face);
    return table;
}

constexpr FaceTable kFaces = makeFaceTable();

// Every glyph's foot, the centre pixel of its bottom row, lands on the edge
// that PORT_FACE promises; a slip in the table or the turns fails here.
constexpr bool feetInPlace()
{
    for (int g = 0; g < kGlyphCount; ++g) {
        const int w = kUpright[g].width;
        const int c = w / 2;
        if (kUpright[g].height != kGlyphHeight || w % 2 == 0 || w > 16)
            return false;
        if (!pixelAt(kFaces[g][PORT_FACE_UPRIGHT], c, kGlyphHeight - 1)
            || !pixelAt(kFaces[g][PORT_FACE_TURN_180], c, 0)
            || !pixelAt(kFaces[g][PORT_FACE_TURN_90], 0, c)
            || !pixelAt(kFaces[g][PORT_FACE_TURN_270], kGlyphHeight - 1, c))
            return false;
    }
    return true;
}
static_assert(feetInPlace(), "a glyph's foot is not where its face puts it");

struct KeyGlyph
{
    QLatin1String key;
    Glyph glyph;
};

// QLatin1String's one-argument constructor calls strlen, not constexpr.
template<int N> constexpr QLatin1String key(const char (&text)[N])
{
    return QLatin1String(text, N - 1);
}

// Tried in this order; the first exact match wins.
// clang-format off
constexpr KeyGlyph kKeys[] = {
    {key("hflow"), Glyph::Signal},
    {key("pflow"), Glyph::Signal},
    {key("signal"), Glyph::Signal},
    {key("rshaft"), Glyph::Rshaft},
    {key("lshaft"), Glyph::Lshaft},
    {key("meca2D"), Glyph::Meca2D},
    {key("elect"), Glyph::Elect},
    {key("elect3p"), Glyph::Elect3p},
    {key("electroch"), Glyph::Electroch},
    {key("thermal"), Glyph::Thermal},
    {key("magnet"), Glyph::Magnet},
    {key("rope"), Glyph::Rope},
    {key("geocom"), Glyph::Geocom},
    {key("remote"), Glyph::Remote},
    {key("sensor"), Glyph::Sensor},
    {key("bus"), Glyph::Bus},
};
// clang-format on

} // namespace

namespace {

// Exact, case-sensitive equality, inline: the keys are short ASCII, and an
// out-of-line QString compare would cost as much as the image itself.
bool equalsKey(const QString &text, QLatin1String key)
{
    if (text.size() != key.size())
        return false;
    const QChar *chars = text.constData();
    for (int i = 0; i < key.size(); ++i) {
        if (chars[i].unicode() != uchar(key.data()[i]))
            return false;
    }
    return true;
}

} // namespace

Glyph glyphForPortType(const QString &portType)
{
    for (const KeyGlyph &entry : kKeys) {
        if (equalsKey(portType, entry.key))
            return entry.glyph;
    }
    return Glyph::Signal;
}

const GlyphBits &glyphBits(Glyph glyph, int face)
{
    return kFaces[std::size_t(glyph)][std::size_t(face)];
}

} // namespace cm_glyphs
