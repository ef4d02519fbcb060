/*
 * Cuts the picture into flat coloured patches over a background. Apply builds two intensity
 * fields, one measuring closeness to white and one to black, both keeping the user's smoothing and
 * inversion. For each field it finds the regions above the threshold and fills each one with a
 * colour found from the input, light regions first and dark ones painted over them.
 */
#include "effects/Segmented.h"

#include "engine/ApplyStart.h"
#include "engine/helpers/Blobs.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ForceField.h"
#include "engine/Pooled.h"
#include "engine/helpers/SavedDcState.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"

namespace {

const CFilterRegistrar<CSegmented> gRegistrar;

}  // namespace

CSegmented::CSegmented()
{
    m_Bkg.m_Col1 = RGB(0, 0, 255);
    m_Bkg.m_Col2 = RGB(0, 255, 255);
    m_Bkg.m_Geom = CBkg::kElliptical;
    m_Bkg.m_RippleFreq = 5.0;
}

void CSegmented::AutoChooseFilterParams(CHsvColor* hsv, const SIZE* /*imageSize*/)
{
    m_Bkg.SetRippleFreq(RandomReal(0.5, 50.0));
    m_Bkg.m_Geom = RandomIntBetween(CBkg::kLeftRight, CBkg::kTilted);
    m_Bkg.m_Col1 = RandomColor();
    m_Bkg.m_Col2 = RandomColor();
    if (RandomBool())
        m_Bkg.m_eImageType = CBkg::kImage;
    if (hsv)
        hsv->SetSmooth(4);
    m_iThreshold = RandomIntBetween(100, 200);
}

bool CSegmented::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 5, 100, "Scissors...");
    const CHsvColor& selection = args->m_HsvColor;
    // Hue and saturation are 0 in both targets; only the value differs (1 for light, 0 for dark),
    // so the two fields rank pixels by lightness and by darkness.
    CHsvColor light(0.0, 0.0, 1.0, selection.GetSmooth());
    light.m_bInvert = selection.m_bInvert;
    CHsvColor dark(0.0, 0.0, 0.0, selection.GetSmooth());
    dark.m_bInvert = selection.m_bInvert;
    DrawBackground(start.filter, start.input, m_Bkg);

    CDC* input = start.input->m_pDC;
    CDC* dc = start.filter->m_pDC;
    const CHsvColor* blocks[2] = {&light, &dark};
    for (int pass = 0; pass < 2; ++pass) {
        const PooledField field(CreateForceField(start.input, blocks[pass]));
        if (!field)
            return false;
        // The same threshold applies to both passes, so one setting controls how large both the
        // light and dark regions grow.
        CBlobList regions(field.get(), start.size, Accepted(&CSegmented::m_iThreshold));
        for (int i = 0; i < regions.GetNumBlobs(); ++i) {
            const CBlob* region = regions.GetBlobAt(i);
            // FindColor reads the input DC, not the canvas being painted, so earlier patches do
            // not change later colours.
            const COLORREF colour = region->FindColor(input, i);
            CPen pen;
            pen.CreatePen(PS_SOLID, 1, colour);
            // saved is declared after pen, so it is destroyed first and restores the DC's pen
            // before the pen itself is deleted.
            const CSavedDcState saved(dc);
            dc->SelectObject(&pen);
            region->DrawRuns(dc, start.scale);
            if (bAbort)
                break;
        }
        // pass * 100 / 2 reports 0 after the light pass and 50 after the dark one.
        SetPercent(start.progress, 5, 100, pass * 100 / 2, "Snip Snip.......");
        if (bAbort)
            break;
    }
    SetPercent(start.progress, 0, 10, 101, "");
    return !bAbort;
}
