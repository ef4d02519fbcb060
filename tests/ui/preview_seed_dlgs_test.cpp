// The dialogs with a "Random" button step their preview through the
// filter spec's seed and then 742, 1113, ... ((k + 1) x 371), back to the
// first after the last; the seed showing at OK becomes the filter spec's.
#include <QPushButton>

#include <gtest/gtest.h>

#include "effects/ui/CompositeImageDlg.h"
#include "effects/ui/LighteningDlg.h"
#include "effects/ui/SnowDlg.h"
#include "effects/ui/SparkleDlg.h"
#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

// Runs one settings dialog modally on a spec seeded with 77 and clicks its random button through
// the whole seed cycle and two steps more. It checks the caption, each preview seed, and that the
// first click causes a fresh render on the next paint. The number of seeds is the dialog's
// kPreviewSeeds, counting the spec's own seed. After the full cycle and two more clicks, the
// preview shows 1113, and OK must store that seed in the spec.
template <class Dlg>
void StepThroughTheSeeds(int count, const char* caption)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(Dlg::EffectClass::kType, true);
    spec.SetSeed(77);
    WhenModalOpens<Dlg>([count, caption](Dlg* d) {
        auto* button = ItemOf<QPushButton>(d, Dlg::IDC_RANDOM);
        ASSERT_NE(button, nullptr);
        // The caption may contain ampersands that mark keyboard mnemonics, so they are removed
        // before comparing.
        EXPECT_EQ(button->text().remove('&'), caption);
        EXPECT_EQ(d->Preview().GetRandomSeed(), 77);
        d->Preview().GetFrame()->grab();
        // Counted after a paint, so the next comparison sees only the render caused by the seed
        // change.
        const int renders = d->Preview().GetRenderCount();
        button->click();
        EXPECT_EQ(d->Preview().GetRandomSeed(), 742);
        d->Preview().GetFrame()->grab();
        EXPECT_EQ(d->Preview().GetRenderCount(), renders + 1);
        // Seed k is (k + 1) x 371 for k from 1 to count - 1, so with count 4 the cycle is 77, 742,
        // 1113, 1484.
        for (int k = 2; k < count; ++k) {
            button->click();
            EXPECT_EQ(d->Preview().GetRandomSeed(), (k + 1) * 371);
        }
        button->click();
        EXPECT_EQ(d->Preview().GetRandomSeed(), 77) << "after the last seed the first comes back";
        button->click();
        // Two more clicks land on 742 and then 1113, the seed OK must keep.
        button->click();
        SaveScreenshot(d, "preview_seeds");
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    EXPECT_EQ(spec.GetSeed(), 1113);
    EXPECT_TRUE(boxes.messages.empty());
}

}  // namespace

TEST(PreviewSeedDlgs, RandomStepsThePreviewThroughItsSeedsAndOkKeepsTheOneShown)
{
    {
        SCOPED_TRACE("Composite Image");
        StepThroughTheSeeds<CCompositeDlg>(CCompositeDlg::kPreviewSeeds, "Random");
    }
    {
        SCOPED_TRACE("Sparkle");
        StepThroughTheSeeds<CSparkleDlg>(CSparkleDlg::kPreviewSeeds, "Randomize Positions");
    }
    {
        SCOPED_TRACE("Snow");
        StepThroughTheSeeds<CSnowDlg>(CSnowDlg::kPreviewSeeds, "Randomise");
    }
    {
        SCOPED_TRACE("Lightning");
        StepThroughTheSeeds<CLighteningDlg>(CLighteningDlg::kPreviewSeeds, "Randomise");
    }
}
