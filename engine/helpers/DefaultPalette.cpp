/*
 * Copies the fixed default colours into a caller's palette.
 */
#include "engine/helpers/DefaultPalette.h"

void SetDefaultPalette(COLORREF* palette, int count)
{
    for (int i = 0; i < count; ++i)
        palette[i] = i < kDefaultPaletteSize ? kDefaultPalette[i] : RGB(0, 0, 0);
}
