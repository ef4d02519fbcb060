/*
 * Finds NAME.JPG in the texture folder, loads it through the canvas pool and fills a new pool
 * canvas of the asked size with copies stretched by the scale, laid from the top-left corner. The
 * loaded picture goes back to the pool before returning, so only the tiled canvas is handed on.
 */
#include "engine/helpers/Textures.h"

#include <string>

#include "imaging/AppServices.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "imaging/Utils.h"
#include "platform/gdi/DC.h"

namespace {

// The texture's file, or empty when there is none.
std::string FindTextureFile(const char* name)
{
    const std::string dir = AppServices().GetTextureDir();
    if (!name || !*name || dir.empty())
        return {};
    const std::string path = ResolvePathNoCase(JoinPath(dir, std::string(name) + ".JPG"));
    return FileExists(path.c_str()) && !IsDirectory(path.c_str()) ? path : std::string();
}

void TileCanvas(CDADC* output, const CDADC* tile, int scale)
{
    const int tw = tile->Width(), th = tile->Height();
    // The steps are 64-bit products, so scale times tile size cannot overflow int. Across and down
    // add one tile so that a partly covered last column and row are still filled: width 100 and
    // step 30 give tiles at 0, 30, 60 and 90.
    const long long stepX = static_cast<long long>(scale) * tw;
    const long long stepY = static_cast<long long>(scale) * th;
    const long long across = output->Width() / stepX + 1;
    const long long down = output->Height() / stepY + 1;
    CDC* dc = output->m_pDC;
    dc->SetStretchBltMode(COLORONCOLOR);
    for (long long j = 0; j < down; ++j)
        for (long long i = 0; i < across; ++i)
            dc->StretchBlt(static_cast<int>(i * stepX), static_cast<int>(j * stepY), static_cast<int>(stepX),
                           static_cast<int>(stepY), tile->m_pDC, 0, 0, tw, th, SRCCOPY);
}

}  // namespace

CDADC* MakeTiledTexture(const char* name, const SIZE* size, int scale)
{
    if (!size || size->cx <= 0 || size->cy <= 0)
        return nullptr;
    const std::string path = FindTextureFile(name);
    if (path.empty())
        return nullptr;
    CDadcPool& pool = GetDadcPool();
    CDADC* texture = pool.GetNamedDADC(path.c_str());
    if (!texture)
        return nullptr;
    CDADC* tiled = nullptr;
    if (texture->Width() > 0 && texture->Height() > 0)
        tiled = pool.GetDADC(*size);
    if (tiled)
        TileCanvas(tiled, texture, scale < 1 ? 1 : scale);
    pool.ReleaseDADC(texture);
    return tiled;
}
