/*
 * Paints the Mist effect: a sum of sine octaves whose phase the input's intensity field bends,
 * blended between the fore and back colours. RowValueRange first finds the smallest and largest
 * value over all rows. PaintRowBands then works each row out again and stretches it onto 0..1 for
 * the colour mix. Each band in either pass makes its own MistRows through makeRows, since Row
 * overwrites that object's caches on every call.
 */
#include "effects/Mist.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/ApplyStart.h"
#include "engine/FilterArgs.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/ColorVariation.h"
#include "engine/helpers/ForceField.h"
#include "engine/helpers/PixelBlocks.h"
#include "engine/helpers/PixelColumns.h"
#include "engine/helpers/SineOctaves.h"
#include "imaging/ColorHelpers.h"
#include "imaging/DADC.h"
#include "imaging/HsvColor.h"
#include "imaging/Random.h"

namespace {

const CFilterRegistrar<CMist> gRegistrar;

// The mist values of a picture, one row at a time. The intensity shifts
// the phase, so each row keeps the phases and the sum down of every
// intensity met in it, worked out once. Each band of rows has its own; the
// column tables are shared.
class MistRows {
public:
    MistRows(const CSineOctaves& octaves, const BYTE* field, const SIZE& size, double yFreq, double phasePerLevel)
        : m_Octaves(octaves), m_pField(field), m_iWidth(size.cx), m_iHeight(size.cy), m_dYFreq(yFreq),
          m_dPhasePerLevel(phasePerLevel), m_Values(static_cast<size_t>(size.cx))
    {
    }

    // The values of row y.
    const std::vector<double>& Row(int y)
    {
        // v is y over the width, not the height. fy runs from half the y frequency on row 0 toward
        // the full frequency on the last row: yFreq 4, height 100, row 50 gives fy = (4 + 2) / 2 =
        // 3.
        const double v = static_cast<double>(y) / m_iWidth;
        const double fy = (m_dYFreq + static_cast<double>(y) / m_iHeight * m_dYFreq) / 2.0;
        // Phases and down sums depend on the row as well as the level, so the caches last one row
        // only.
        std::fill(std::begin(m_bKnown), std::end(m_bKnown), false);
        const BYTE* levels = m_pField + static_cast<size_t>(y) * m_iWidth;
        for (int x = 0; x < m_iWidth; ++x) {
            const int c = levels[x];
            // A byte level has 256 values, so a row works out its phases and down sums at most 256
            // times however wide it is.
            if (!m_bKnown[c]) {
                const double bend = c * m_dPhasePerLevel;
                m_Octaves.SetRowPhases(&m_Phases[c], v, fy, 0.0, bend);
                m_Down[c] = m_Octaves.DownSum(v, fy, 0.0, bend);
                m_bKnown[c] = true;
            }
            m_Values[x] = m_Octaves.AcrossSum(x, m_Phases[c]) * m_Down[c];
        }
        return m_Values;
    }

private:
    const CSineOctaves& m_Octaves;
    const BYTE* m_pField;
    int m_iWidth;
    int m_iHeight;
    double m_dYFreq;
    double m_dPhasePerLevel;
    std::vector<double> m_Values;
    // These three tables are indexed by the field's byte level.
    bool m_bKnown[256] = {};
    CSineOctaves::RowPhases m_Phases[256] = {};
    double m_Down[256] = {};
};

}  // namespace

void CMist::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    // About three times in ten white on black; otherwise a random colour pair.
    if (RandomInt(0, 100) <= 30) {
        m_colFore = RGB(255, 255, 255);
        m_colBack = RGB(0, 0, 0);
    } else {
        RandomColorPair(&m_colFore, &m_colBack);
    }
    m_xFreq = RandomReal(0.1, 1.1);
    // The y frequency lies between half and twenty times the x frequency.
    m_yFreq = RandomReal(m_xFreq / 2.0, m_xFreq * 20.0);
    m_ValModifier = RandomReal(0.01, 0.1);
}

bool CMist::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    ProgressValue* progress = start.progress;
    SetPercent(progress, 0, 5, 100, "Mystification...");
    const CHsvColor hsv = args->m_HsvColor;
    const PooledField field(CreateForceField(start.input, &hsv));
    if (!field)
        return false;
    SetPercent(progress, 0, 10, 100, "Evaporation...");
    const int h = start.size.cy;
    // The octave tables over the columns, built once and shared by every MistRows.
    const CSineOctaves octaves(start.size.cx, Accepted(&CMist::m_xFreq), CMist::kOctaves);
    auto makeRows = [&] {
        return std::make_unique<MistRows>(octaves, field.get(), start.size, Accepted(&CMist::m_yFreq),
                                          Accepted(&CMist::m_ValModifier));
    };
    const ValueRange range = RowValueRange(h, progress, 10, 55, [&] {
        return [rows = makeRows()](int y) -> const std::vector<double>& { return rows->Row(y); };
    });
    // A stop during the range pass returns before anything is painted.
    if (bAbort)
        return false;
    SetStatusText("Condensation...");

    // Where every value is one (a one-pixel picture) there is no range to
    // stretch over: the back colour.
    const CBlockCanvas canvas(*start.filter, start.scale);
    PaintRowBands(h, progress, 55, 90, [&] {
        return [&, rows = makeRows()](int y) {
            // Each value goes into its block's top row in blue, green, red order. RepeatTopRows is
            // then called for the row's columns 0..width.
            BYTE* block = canvas.Block(0, y);
            for (const double value : rows->Row(y)) {
                const COLORREF colour =
                    MixColors(StretchOntoUnit(value, range.smallest, range.largest), m_colFore, m_colBack);
                canvas.PutTopRow(block, GetBValue(colour), GetGValue(colour), GetRValue(colour));
                block += canvas.RightStep();
            }
            canvas.RepeatTopRows(y, 0, start.size.cx);
        };
    });
    SetPercent(progress, 0, 100, 101, "");
    return !bAbort;
}
