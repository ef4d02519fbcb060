/*
 * Checks three graphics-wizard steps and the set that holds them. Each test builds a picture whose
 * pixels all differ, runs a step's Apply, and compares the returned canvas with the source. Crop
 * and rotation change the size and move pixels, and the tone step darkens. The set hands out
 * copies by index, and out-of-range indices are caught by MessageRecorder as message boxes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "imaging/DADC.h"
#include "imaging/GrafWizOp.h"
#include "support/ImageTestSupport.h"
#include "support/TestSupport.h"

namespace {

// Returns a w by h canvas filled by PaintDistinct, so after a crop or a rotation a pixel's colour
// tells which source position it came from.
std::unique_ptr<CDADC> Picture(int w, int h)
{
    auto canvas = std::make_unique<CDADC>(SIZE(w, h));
    PaintDistinct(*canvas);
    return canvas;
}

}  // namespace

TEST(GraphicsWizard, CropStepCutsOnlyAProperRectangle)
{
    MessageRecorder boxes;
    const auto picture = Picture(30, 20);
    CGrafWizOpCrop crop;
    std::unique_ptr<CDADC> out(crop.Apply(picture.get()));
    EXPECT_TRUE(SamePixels(*out, *picture));  // disabled
    EXPECT_TRUE(boxes.messages.empty());

    crop.Enable(true);
    out.reset(crop.Apply(picture.get()));  // the default rectangle reaches 4000
    EXPECT_TRUE(SamePixels(*out, *picture));
    EXPECT_TRUE(boxes.Saw("CGrafWizOpCrop, cropping rectangle out of range\nImage= 30 by 20, cropping to left=0 "
                          "right=4000 -- top=0 bottom=4000 "));

    // RECT(2, 3, 12, 9) keeps columns 2 to 11 and rows 3 to 8, so the result is 10 by 6 and its
    // top-left pixel is the source pixel (2, 3).
    crop.SetRect(RECT(2, 3, 12, 9));
    out.reset(crop.Apply(picture.get()));
    ASSERT_EQ(out->GetSize(), SIZE(10, 6));
    EXPECT_EQ(out->GetPixelClamped(0, 0), picture->GetPixelClamped(2, 3));

    // Every rectangle here is refused: right equal to the width of 30, a negative left, zero
    // width, right before left, bottom above top. Each one gives back the whole picture and
    // exactly one box.
    const RECT refused[] = {{0, 0, 30, 10}, {-1, 0, 10, 10}, {5, 5, 5, 10}, {9, 2, 3, 8}, {1, 8, 9, 4}};
    for (const RECT& r : refused) {
        boxes.messages.clear();
        crop.SetRect(r);
        out.reset(crop.Apply(picture.get()));
        ASSERT_TRUE(out);
        EXPECT_TRUE(SamePixels(*out, *picture)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
        EXPECT_EQ(boxes.messages.size(), 1u);
    }
}

TEST(GraphicsWizard, RotationAndToneSteps)
{
    MessageRecorder boxes;
    const auto picture = Picture(20, 10);
    CGrafWizOpRot rot;
    EXPECT_EQ(rot.GetFillColor(), RGB(100, 100, 100));
    rot.SetAngle(90);
    std::unique_ptr<CDADC> turned(rot.Apply(picture.get()));
    // A 90-degree turn of a 20 by 10 picture swaps the sides to 10 by 20.
    ASSERT_EQ(turned->GetSize(), SIZE(10, 20));
    // Minus the angle: clockwise on the screen, so the top-left corner goes to the top right.
    EXPECT_EQ(turned->GetPixelClamped(9, 0), picture->GetPixelClamped(0, 0));

    CGrafWizOpBriCon tone;
    // A tone step left at its defaults returns the pixels unchanged.
    std::unique_ptr<CDADC> same(tone.Apply(picture.get()));
    EXPECT_TRUE(SamePixels(*same, *picture));
    tone.SetBrightness(0.0);  // raised to a small positive factor: dark, not broken
    tone.SetContrast(-3.0);
    std::unique_ptr<CDADC> dark(tone.Apply(picture.get()));
    ASSERT_TRUE(dark);
    EXPECT_EQ(dark->GetPixelClamped(3, 3), RGB(0, 0, 0));
    // A null picture gives back null rather than a canvas.
    EXPECT_EQ(tone.Apply(nullptr), nullptr);
}

TEST(GraphicsWizard, SetHandsOutCopiesAndChecksIndices)
{
    MessageRecorder boxes;
    CGrafWizOpSet set;
    // A new set holds three steps of types 3, 2 and 1 by index. Index 3 is past the end, yet a
    // step of type 3 still comes back, along with a box.
    EXPECT_EQ(set.GetCount(), 3u);
    const int kinds[] = {3, 2, 1};
    for (unsigned i = 0; i < 3; ++i) {
        std::unique_ptr<CGrafWizOp> op(set.GetWizOpCopy(i));
        EXPECT_EQ(op->GetType(), kinds[i]);
    }
    std::unique_ptr<CGrafWizOp> fallback(set.GetWizOpCopy(3));
    EXPECT_EQ(fallback->GetType(), 3);
    EXPECT_TRUE(boxes.Saw("GetWizOpCopy 3 out of range"));

    CGrafWizOpRot rot;
    rot.SetAngle(30);
    set.SetWizOp(&rot, 1);
    rot.SetAngle(50);  // the set keeps its own copy
    std::unique_ptr<CGrafWizOp> kept(set.GetWizOpCopy(1));
    EXPECT_EQ(static_cast<CGrafWizOpRot*>(kept.get())->GetAngle(), 30);
    set.SetWizOp(&rot, 7);
    EXPECT_TRUE(boxes.Saw("SetWizOp 7 out of range"));

    // After DeleteOps the set has nothing to copy, so even index 0 gives null.
    set.DeleteOps();
    EXPECT_EQ(set.GetWizOpCopy(0), nullptr);
}
