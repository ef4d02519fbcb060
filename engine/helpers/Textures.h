// Tiled textures from the program's texture folder.
#pragma once

#include "platform/sys/WinTypes.h"

class CDADC;

// A pool canvas of the size tiled with the texture picture NAME.JPG of the
// texture folder, each tile the picture at scale times its size from (0, 0);
// null when there is no such file or no canvas. The caller gives the canvas
// back to the pool.
CDADC* MakeTiledTexture(const char* name, const SIZE* size, int scale);
