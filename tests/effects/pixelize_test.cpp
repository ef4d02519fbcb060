/*
 * Tests the pixelize effect on a 100 x 60 photo-like picture with 10 tiles across. At 1x and 2x it
 * samples every third pixel of each tile and checks each sample against the picture's colour at
 * the tile's 1x centre. A marker background shows any gap between tiles.
 */
#include <gtest/gtest.h>

#include "effects/Pixelize.h"
#include "imaging/DADC.h"
#include "support/EffectTestSupport.h"
#include "support/PhotoLike.h"
#include "support/ReferencePictures.h"
#include "support/TestSupport.h"

namespace {

const bool gPinned = PinReferencePicture(CPixelize::kType, 0x68d176e7e3145175, 0xd81dd5e95cb091da);

}  // namespace

TEST(Pixelize, BlocksTakeTheirCentreColourAndMeetWithoutGapsAtEveryScale)
{
    MessageRecorder boxes;
    CDADC picture(SIZE(100, 60));
    PaintPhotoLike(picture);
    CPixelize pixelize;
    pixelize.m_iNumXTiles = 10;  // 10-pixel tiles at 1x, 20 at 2x
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        // A marker colour the blocks must cover everywhere.
        const AppliedEffect applied(pixelize, picture, scale, RGB(1, 2, 3));
        ASSERT_TRUE(applied.ok);
        for (int j = 0; j < 6; ++j)
            for (int i = 0; i < 10; ++i) {
                // The tile's centre at 1x, e.g. tile (2, 1) samples (25, 15).
                const COLORREF sample = picture.GetPixelClamped(10 * i + 5, 10 * j + 5);
                for (int y = 0; y < 10 * scale; y += 3)
                    for (int x = 0; x < 10 * scale; x += 3)
                        ASSERT_EQ(applied.At(10 * scale * i + x, 10 * scale * j + y), sample) << i << "," << j;
            }
    }
}
