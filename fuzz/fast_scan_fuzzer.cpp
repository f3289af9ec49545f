// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// Any bytes, decoded as the reader decodes them, through the fast scan and
// the stream scan: see scan_comparison.h. Without the file and the
// registry of startup_apply, so that many more inputs per second reach the
// fast scan's plain subset and its edges.

#include "fuzz_support.h"
#include "scan_comparison.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    cm_fuzz::initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    cm_fuzz::compareScans(QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)));
    return 0;
}
