#include "port_glyphs/glyph_table.h"
