/*
 * Draws an effect's background onto its output canvas: a design, or the input stretched to fill
 * it, optionally turned grey. DrawImageBackground and CopyInputToFilter are shortcuts that build
 * an image-type CBkg and pass it to DrawBackground.
 */
#include "engine/helpers/Backgrounds.h"

#include "engine/FilterArgs.h"
#include "imaging/Bkg.h"
#include "imaging/DADC.h"
#include "imaging/Logger.h"
#include "platform/gdi/DC.h"

namespace {

void StretchWholeCanvas(CDADC* output, const CDADC* input)
{
    CDC* dc = output->m_pDC;
    // COLORONCOLOR makes each output pixel take one input pixel instead of blending neighbours.
    dc->SetStretchBltMode(COLORONCOLOR);
    dc->StretchBlt(0, 0, output->Width(), output->Height(), input->m_pDC, 0, 0, input->Width(), input->Height(),
                   SRCCOPY);
}

}  // namespace

bool DrawBackground(CDADC* output, const CDADC* input, const CBkg& bkg)
{
    if (!output || !output->IsValid())
        return false;
    switch (bkg.m_eImageType) {
    case CBkg::kDesign:
        bkg.DrawIntoDADC(output);
        return true;
    case CBkg::kImage:
    case CBkg::kGreyImage:
        // Only the image types need the input; a design draws without it.
        if (!input || !input->IsValid())
            return false;
        StretchWholeCanvas(output, input);
        // Greying comes after the stretch, so it acts on the output's own pixels.
        if (bkg.m_eImageType == CBkg::kGreyImage)
            output->MakeGray();
        return true;
    default:
        gLogger.Log(0, "DrawBackground, bad image type:%d", bkg.m_eImageType);
        return false;
    }
}

bool DrawImageBackground(CDADC* output, const CDADC* input)
{
    // A default CBkg with only its type set; the image case reads nothing else from it.
    CBkg bkg;
    bkg.m_eImageType = CBkg::kImage;
    return DrawBackground(output, input, bkg);
}

bool CopyInputToFilter(CFilterArgs* args)
{
    if (!args)
        return false;
    return DrawImageBackground(args->pdcFil, args->pdcIn);
}
