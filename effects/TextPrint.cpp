#include "effects/TextPrint.h"

#include <cstdio>
#include <cstring>

#include "engine/ApplyStart.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/Grids.h"
#include "engine/helpers/Phrases.h"
#include "engine/helpers/SavedDcState.h"
#include "engine/helpers/TextFont.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CTextPrint> gRegistrar;

constexpr const char* kDefaultPhrase = "Double click to change this phrase.";

}  // namespace

CTextPrint::CTextPrint()
{
    std::snprintf(m_szPhrase, sizeof m_szPhrase, "%s", kDefaultPhrase);
    std::snprintf(m_FaceName, sizeof m_FaceName, "%s", "Arial");
}

void CTextPrint::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* imageSize)
{
    m_Bkg.Randomize(0.25, 10, 45);
    const bool paperIsImage = m_Bkg.m_eImageType == CBkg::kImage;
    if (paperIsImage)
        m_eColoringType = kSolidOvertype;
    else
        m_eColoringType = RandomInt(0, 100) < 75 ? kImageColors : kSolidOvertype;
    if (m_eColoringType == kImageColors || paperIsImage) {
        m_colFore = RandomColor();
    } else if (RandomBool()) {
        RandomColorPair(&m_colFore, &m_Bkg.m_Col1);
        m_colFore = ScaleColor(m_colFore, 3.0);
        m_Bkg.m_Col1 = ScaleColor(m_Bkg.m_Col1, 0.5);
    } else {
        m_colFore = RGB(0, 0, 0);
        m_Bkg.m_Col1 = RGB(255, 255, 255);
    }
    const int width = imageSize ? imageSize->cx : 0;
    m_iNumXTiles = width < 450 ? RandomInt(10, 11) : RandomInt(10, 500);
    std::snprintf(m_szPhrase, sizeof m_szPhrase, "%s", GetRandomPhrase());
}

bool CTextPrint::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 5, 100, "Composing...");
    const PooledField field(CreateForceField(start.input, &args->m_HsvColor));
    if (!field)
        return false;
    SetPercent(start.progress, 0, 10, 100, "Looking for some ink...");
    CDADC* filter = start.filter;
    DrawBackground(filter, start.input, m_Bkg);
    SetStatusText("Compositing...");

    // An empty phrase has no letter to print: the paper alone.
    const int length = static_cast<int>(std::strlen(m_szPhrase));
    if (length == 0) {
        SetStatusText("");
        return !bAbort;
    }

    // A count from code outside the range would give no font height.
    const int across = Accepted(&CTextPrint::m_iNumXTiles);
    const CSquareGrid inputGrid(start.size, across);
    const CSquareGrid filterGrid(filter->GetSize(), across, start.scale);
    const int columns = static_cast<int>(inputGrid.GetNumXTiles());
    const int fw = filter->Width();
    const int height = start.scale == 1 ? fw * 4 / (columns * 3) : fw * 3 / (columns * 2);

    CDC* dc = filter->m_pDC;
    const CSavedDcState saved(dc);
    const CSelectedFont font(dc, TextFontDescription(height, 0, m_iCharSet & 0xFF, m_FaceName));
    if (!font)
        return false;
    const int half = dc->GetTextExtent("O", 1).cy / 2;
    dc->SetTextColor(m_colFore);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextAlign(TA_CENTER | TA_TOP);

    const BYTE* map = field.get();
    const int rows = static_cast<int>(inputGrid.GetNumYTiles());
    int position = 0;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            const POINT p = inputGrid.GetCellCenterPoint(j, i);
            POINT q = filterGrid.GetCellCenterPoint(j, i);
            q.y -= half;
            int letters = 1;
            if (m_eColoringType == kImageColors)
                dc->SetTextColor(ScaleColor(start.input->m_pDC->GetPixel(p.x, p.y), 1.5));
            else
                letters = (255 - map[static_cast<size_t>(p.y) * start.size.cx + p.x]) * 10 / 255 + 1;
            for (int k = 0; k < letters; ++k) {
                dc->TextOut(q.x, q.y, m_szPhrase + position, 1);
                if (++position == length)
                    position = 0;
            }
        }
        SetPercent(start.progress, 10, 100, static_cast<int>(static_cast<unsigned>(i) * 100u / rows));
        if (bAbort)
            break;
    }
    SetStatusText("");
    return !bAbort;
}
