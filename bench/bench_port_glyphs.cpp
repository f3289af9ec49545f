// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// Port glyph images for every key, one benchmark per face, against the cost
// of building a two-colour image of the same final size with no turn.

#include "bench_support.h"

#include "COMDrawingResources.h"

#include <QColor>
#include <QImage>
#include <QSize>

#include <vector>

namespace {

struct PortKey
{
    const char *key;
    int width; // of the upright glyph; every glyph is 12 rows high
};

// Every port type key with its glyph's width.
constexpr PortKey kPortKeys[] = {
    {"hflow", 5},      {"pflow", 5},  {"signal", 5}, {"geocom", 5}, {"thermal", 7}, {"magnet", 7},
    {"rope", 7},       {"lshaft", 9}, {"rshaft", 9}, {"meca2D", 9}, {"elect", 9},   {"elect3p", 9},
    {"electroch", 11}, {"remote", 9}, {"sensor", 9}, {"bus", 9},
};

constexpr int kGlyphHeight = 12;

// Enough bit rows for the largest image either way up: 12 rows of 2 bytes.
// Their content costs nothing either way; they only need to be there.
const uchar kFloorBits[kGlyphHeight * 2]
    = {0x55, 0xaa, 0x55, 0xaa, 0x55, 0xaa, 0x55, 0xaa, 0x55, 0xaa, 0x55, 0xaa,
       0x55, 0xaa, 0x55, 0xaa, 0x55, 0xaa, 0x55, 0xaa, 0x55, 0xaa, 0x55, 0xaa};

bool sideways(PORT_FACE face)
{
    return face == PORT_FACE_TURN_90 || face == PORT_FACE_TURN_270;
}

// The floor builds the image of the final size straight from bit rows:
// what any answer must cost at least, with the turn known beforehand.
void BM_GetBitmapForPort(benchmark::State &state)
{
    const auto face = PORT_FACE(state.range(0));
    const QColor background(255, 255, 255, 0);
    const QColor glyph(0, 0, 255);

    struct Case
    {
        QString key;
        QSize size;
    };
    std::vector<Case> cases;
    for (const PortKey &portKey : kPortKeys) {
        const QSize size = sideways(face) ? QSize(kGlyphHeight, portKey.width)
                                          : QSize(portKey.width, kGlyphHeight);
        cases.push_back({QString::fromLatin1(portKey.key), size});
        const QImage image
            = COMDrawingResources::GetBitmapForPort(cases.back().key, face, background, glyph);
        if (image.isNull()) {
            state.SkipWithError("GetBitmapForPort gave a null image");
            return;
        }
        if (image.size() != size) {
            state.SkipWithError("GetBitmapForPort gave an image of the wrong size");
            return;
        }
    }

    cm_bench::comparePaired(
        state, 10, std::int64_t(cases.size()),
        [&] {
            for (const Case &c : cases) {
                QImage image
                    = COMDrawingResources::GetBitmapForPort(c.key, face, background, glyph);
                benchmark::DoNotOptimize(image);
            }
        },
        [&] {
            for (const Case &c : cases) {
                QImage image = COMDrawingResources::CreateQImageFromXBM(
                    c.size.width(), c.size.height(), kFloorBits, QImage::Format_MonoLSB, background,
                    glyph);
                benchmark::DoNotOptimize(image);
            }
        });
}

BENCHMARK(BM_GetBitmapForPort)
    ->ArgName("face")
    ->Arg(PORT_FACE_TURN_180)
    ->Arg(PORT_FACE_UPRIGHT)
    ->Arg(PORT_FACE_TURN_90)
    ->Arg(PORT_FACE_TURN_270)
    ->Iterations(1000)
    ->Repetitions(5)
    ->ReportAggregatesOnly()
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // The glyph builders need no registry; none is built.
    return cm_bench::runBenchmarks(argc, argv, nullptr);
}
