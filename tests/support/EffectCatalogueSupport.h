// What catalogue-wide effect tests share: the effect types the factory can
// build, a readable test name for each, an effect at its defaults, a
// fixture that checks every pooled canvas and force field is given back,
// and one that renders the picture the user gets on the photo-like picture.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/FilSpec.h"
#include "engine/Filter.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ForceField.h"
#include "imaging/AppServices.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "imaging/HsvColor.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "support/BuiltEffects.h"
#include "support/DxfShapeFiles.h"
#include "support/PhotoLike.h"
#include "support/TestSupport.h"

inline std::unique_ptr<CFilter> MakeDefaultEffect(int type)
{
    CHsvColor hsv;
    return std::unique_ptr<CFilter>(CFilter::CreateDefaultFilter(type, &hsv));
}

// One effect type per test; every pooled canvas and force field taken is
// given back, and the abort flag is down before and after.
class EachEffect : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        bAbort = 0;
        canvasesBefore = GetDadcPool().CountInUse();
        fieldsBefore = GetForceFieldPool().CountInUse();
    }
    void TearDown() override
    {
        bAbort = 0;
        EXPECT_EQ(GetDadcPool().CountInUse(), canvasesBefore) << "a pooled canvas was not given back";
        EXPECT_EQ(GetForceFieldPool().CountInUse(), fieldsBefore) << "a force field was not given back";
    }
    MessageRecorder boxes;
    int canvasesBefore = 0;
    int fieldsBefore = 0;
};

// A filter spec of the type with the seed: at the defaults, or, for a
// settings draw other than 0, with the settings the program chooses for a
// picture of the size from that draw.
inline CFilSpec SpecOf(int type, int seed, SIZE pictureSize, unsigned settingsDraw = 0)
{
    CFilSpec spec;
    spec.SetFilter(type, settingsDraw != 0);
    spec.SetSeed(seed);
    if (settingsDraw != 0) {
        SeedRandom(settingsDraw);
        spec.AutoChooseFilterParams(&pictureSize);
    }
    return spec;
}

// The picture the user gets from a copy of the filter settings on the
// photo-like picture of the canvas's size at the scale: the effect applied,
// then reduced and mixed into the canvas. False when either step fails.
inline bool RenderUsersPicture(const CFilSpec& original, int scale, CDADC* picture)
{
    CFilSpec spec = original;
    const SIZE size(picture->Width(), picture->Height());
    CDADC input(size);
    PaintPhotoLike(input);
    CDADC filter(SIZE(size.cx * scale, size.cy * scale));
    spec.SetProgress(nullptr);
    return spec.SetDCs(picture, &filter, &input) && spec.Apply() && spec.DoFinalMix();
}

// One effect type per test, rendered on the photo-like picture with the
// shipped textures and shapes at hand.
class EachEffectOnPhotoLike : public ::testing::TestWithParam<int> {
protected:
    EachEffectOnPhotoLike()
    {
        bAbort = 0;
        if (AppServices().m_csTextureDir.empty())
            AppServices().m_csTextureDir = JoinPath(VARIST_SOURCE_DATA_DIR, "ReadOnlyData/Textures");
    }
    ~EachEffectOnPhotoLike() override { bAbort = 0; }
    MessageRecorder boxes;
    const ScopedDxfDir shapes{ShippedDxfDir()};
};
