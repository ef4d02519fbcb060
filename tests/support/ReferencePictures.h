// Reference pictures: every effect pins the checksum of its picture at its
// defaults (seed 4242, the photo-like 48 x 36 picture, 1x and 2x) beside its
// own test, with one line at namespace scope:
//
//   const bool gPinned = PinReferencePicture(CSepia::kType, 0x023cf9f2082c75c0, 0x4208c2f409e8503f);
//
// The catalogue test draws every effect and compares. A change to a shared
// helper that moves an effect's pixels is then seen at once; a deliberate
// change updates the pin in the same commit and says why.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/Filter.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"
#include "support/EffectTestSupport.h"
#include "support/PhotoLike.h"

struct ReferencePicture {
    std::uint64_t at1x = 0;
    std::uint64_t at2x = 0;
};

inline std::map<int, ReferencePicture>& ReferencePictures()
{
    static std::map<int, ReferencePicture> pins;
    return pins;
}

inline bool PinReferencePicture(int type, std::uint64_t at1x, std::uint64_t at2x)
{
    return ReferencePictures().emplace(type, ReferencePicture{at1x, at2x}).second;
}

// FNV-1a over the canvas's pixel bytes, row padding left out.
inline std::uint64_t PictureChecksum(const CDADC& canvas)
{
    std::uint64_t hash = 1469598103934665603ULL;
    for (int y = 0; y < canvas.Height(); ++y) {
        const BYTE* row = canvas.Row(y);
        for (int i = 0; i < 3 * canvas.Width(); ++i) {
            hash ^= row[i];
            hash *= 1099511628211ULL;
        }
    }
    return hash;
}

// The checksum of the type's picture at its defaults at the scale; 0 when
// Apply failed.
inline std::uint64_t ReferenceChecksumOf(int type, int scale)
{
    CDADC picture(SIZE(48, 36));
    PaintPhotoLike(picture);
    CHsvColor hsv;
    // Seeded before the effect is made too: a constructor may draw numbers.
    SeedRandom(4242);
    std::unique_ptr<CFilter> effect(CFilter::CreateDefaultFilter(type, &hsv));
    SeedRandom(4242);
    const AppliedEffect applied(*effect, picture, scale);
    return applied.ok ? PictureChecksum(applied.filter) : 0;
}
