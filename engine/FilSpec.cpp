/*
 * Binds one effect to its settings, HSV block, mix and seed, and drives rendering in order:
 * SetFilter (or a preset) picks the effect, SetDCs binds the canvases and optional vector file,
 * NewSeed picks a seed, Apply draws into the filter canvas, DoFinalMix mixes it into the drawing
 * canvas, and ReleaseFilterDC returns the filter canvas to the pool. The seed and the keep-seed
 * flag link NewSeed and DoChangeParamsDlg; the settings dialog is reached through a runner
 * function installed from outside.
 */
#include "engine/FilSpec.h"

#include <ctime>

#include "engine/AAMixBlit.h"
#include "engine/EffectTable.h"
#include "imaging/AppServices.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "imaging/Logger.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"

namespace {

// Null until InstallParamsDlgRunner runs; DoChangeParamsDlg then treats every type as having no
// dialog.
ParamsDlgRunner gParamsDlgRunner = nullptr;

// The page every vector file is laid out on, in points, and the margin
// around the picture as a fraction of the page width.
constexpr double kPageWidth = 597.0;
constexpr double kPageHeight = 842.0;
constexpr double kPageMargin = 8.0 / 100.0;

// Maps filter-canvas points (y downwards) onto the page: the picture's
// top-left corner 47.76 points in from the page's left and top, a landscape
// picture across 0.84 of the page width, any other 0.84 of its height.
CPsPageMapping PageMapping(const SIZE& filterSize)
{
    const double w = filterSize.cx;
    const double h = filterSize.cy;
    // Example: a 1000 x 500 canvas is landscape, so s = 597 / 1000 = 0.597, k = 0.84 * 0.597 =
    // 0.50148, and the picture spans 1000 * k = 501.48 points, leaving 47.76 on each side.
    const double s = h < w ? kPageWidth / w : kPageHeight / h;
    const double k = (1.0 - 2.0 * kPageMargin) * s;
    CPsPageMapping mapping;
    mapping.size = filterSize;
    mapping.sx = k;
    mapping.sy = -k;
    // The offsets 47.76 and 842 - 47.76 points are stored divided by k; ty is negative to match
    // the negative sy that turns y-down canvas rows upright.
    mapping.tx = kPageWidth * kPageMargin / k;
    mapping.ty = -(kPageHeight - kPageWidth * kPageMargin) / k;
    return mapping;
}

}  // namespace

void InstallParamsDlgRunner(ParamsDlgRunner runner) { gParamsDlgRunner = runner; }

// The members are default-initialized before the assignment, which never copies m_bKeepSeedOnce,
// so a copy starts with the flag clear.
CFilSpec::CFilSpec(const CFilSpec& other) { *this = other; }

CFilSpec& CFilSpec::operator=(const CFilSpec& other)
{
    if (this == &other)
        return *this;
    // Each spec owns its own clone, so destroying one never frees the other's effect; a null
    // effect stays null.
    m_pFilter.reset(other.m_pFilter ? other.m_pFilter->Clone() : nullptr);
    m_FilterArgs = other.m_FilterArgs;
    m_HsvColor = other.m_HsvColor;
    m_iRandSeed = other.m_iRandSeed;
    m_MixSpec = other.m_MixSpec;
    return *this;
}

CFilSpec::~CFilSpec() { m_FilterArgs.Reset(); }

void CFilSpec::SetFilter(int type, bool autoParams)
{
    // Reset comes before the factory call because the factory may set the smoothing; reversing
    // them would wipe it.
    m_HsvColor.Reset();
    m_pFilter.reset(CFilter::CreateDefaultFilter(type, &m_HsvColor));
    if (m_pFilter)
        m_pFilter->m_bAutoParams = autoParams;
}

int CFilSpec::GetFilterType() const { return m_pFilter ? m_pFilter->GetType() : kNoFilterType; }

int CFilSpec::GetFilterIndex() const
{
    // Without an effect this returns 130, which is the index of the catalogue's "Null" row; a type
    // missing from the catalogue gives 0 after a log message.
    return m_pFilter ? GetFilterIndexFromType(m_pFilter->GetType()) : kNoFilterType;
}

const char* CFilSpec::GetFilterName() const
{
    if (!m_pFilter) {
        gLogger.Log(0, "***ERROR*** CFilSpec::GetFilterName, but NULL filter");
        return "NULL";
    }
    return m_pFilter->GetName();
}

// Same as GetFilterName but logs nothing, for callers where a missing effect is expected.
const char* CFilSpec::GetFilterNameOrNull() const { return m_pFilter ? m_pFilter->GetName() : "NULL"; }

bool CFilSpec::HasVectorOutput() const { return m_pFilter && m_pFilter->m_bVectorOutput; }

bool CFilSpec::VaristDecidesFilterParams() const
{
    if (!m_pFilter) {
        gLogger.Log(0, "***ERROR*** CFilSpec::VaristDecidesFilterParams, but NULL filter");
        return false;
    }
    return m_pFilter->m_bAutoParams;
}

void CFilSpec::LetVaristChooseParams()
{
    if (!m_pFilter) {
        gLogger.Log(0, "***ERROR*** CFilSpec::LetVaristChooseParams, but NULL filter");
        return;
    }
    m_pFilter->m_bAutoParams = true;
}

void CFilSpec::SuppressNewParams()
{
    if (!m_pFilter) {
        gLogger.Log(0, "***ERROR*** CFilSpec::SuppressNewParams, but NULL filter");
        return;
    }
    m_pFilter->m_bAutoParams = false;
}

void CFilSpec::AutoChooseFilterParams(const SIZE* imageSize)
{
    if (!m_pFilter) {
        gLogger.Log(0, "***ERROR*** CFilSpec::AutoChooseFilterParams, but NULL filter");
        return;
    }
    m_pFilter->AutoChooseFilterParams(&m_HsvColor, imageSize);
}

void CFilSpec::ChooseRandomMix()
{
    if (m_pFilter)
        m_MixSpec.ChooseRandomMix(m_pFilter.get());
}

void CFilSpec::ChooseVignetteMix() { m_MixSpec.ChooseVignetteMix(); }

void CFilSpec::NewSeed()
{
    // The flag is used up by one call: the first NewSeed after a confirmed dialog keeps the seed,
    // and the next one reseeds.
    if (m_bKeepSeedOnce) {
        m_bKeepSeedOnce = false;
        return;
    }
    // Seconds since the epoch plus processor clock ticks, summed as long long and then narrowed to
    // int.
    m_iRandSeed = static_cast<int>(static_cast<long long>(std::time(nullptr)) + static_cast<long long>(std::clock()));
}

bool CFilSpec::SetDCs(CDADC* drawing, CDADC* filter, CDADC* input, const CPsOp* vectorSource)
{
    // All three pointers are checked before anything is written, so a failed call leaves the
    // previous bindings untouched.
    if (!drawing || !filter || !input) {
        MsgBox("Bad DC in CFilSpec::SetDCs() \nin=%p out=%p drw=%p", static_cast<void*>(input),
               static_cast<void*>(filter), static_cast<void*>(drawing));
        return false;
    }
    m_FilterArgs.pdcDrw = drawing;
    m_FilterArgs.pdcFil = filter;
    m_FilterArgs.pdcIn = input;
    if (vectorSource)
        m_FilterArgs.psOp.CopyData(*vectorSource);
    else
        m_FilterArgs.psOp.Reset();
    return true;
}

bool CFilSpec::Apply()
{
    if (!m_pFilter) {
        gLogger.Log(1, "CFillSpec::Apply, Bad m_pFilter");
        return false;
    }
    const CDADC* input = m_FilterArgs.pdcIn;
    gLogger.Log(2, "CFilSpec::Apply, start, Filter=%s, s=%d original image size =%d %d\n", m_pFilter->GetName(),
                m_iRandSeed, input ? input->Width() : 0, input ? input->Height() : 0);
    // Copied on each Apply so HSV changes made after SetFilter reach the effect.
    m_FilterArgs.m_HsvColor = m_HsvColor;
    if (!m_FilterArgs.CheckOK())
        return false;
    // Opens the vector file only when one was asked for.
    CPsOp& ps = m_FilterArgs.psOp;
    ps.WriteHeader(PageMapping(m_FilterArgs.pdcFil->GetSize()));
    gLogger.Log(2, "CFilSpec::Apply calling m_pFilter->Apply\n");
    // Seeded last, just before the effect draws: nothing may take numbers
    // from this thread's generator in between.
    SeedRandom(static_cast<unsigned>(m_iRandSeed));
    const bool ok = m_pFilter->Apply(&m_FilterArgs);
    // A stopped or failed effect still gets a complete file.
    gLogger.Log(2, "CFilSpec::Apply postscripting if required\n");
    ps.WriteEndAndClose();
    gLogger.Log(2, "CFilSpec::Apply ending, bOK=%d\n", ok);
    return ok;
}

bool CFilSpec::DoFinalMix()
{
    // Uses the canvases bound by SetDCs, so it must run before ReleaseFilterDC nulls the filter
    // canvas.
    return AAMixBlit(m_FilterArgs.pdcDrw, m_FilterArgs.pdcFil, m_FilterArgs.pdcIn, &m_MixSpec,
                     AppServices().GetPercentDonePtr());
}

void CFilSpec::ReleaseFilterDC()
{
    if (AppServices().IsPluginMode() || !m_FilterArgs.pdcFil)
        return;
    GetDadcPool().ReleaseDADC(m_FilterArgs.pdcFil);
    // Nulling the pointer makes a second call return early instead of releasing the canvas twice.
    m_FilterArgs.pdcFil = nullptr;
}

bool CFilSpec::DoChangeParamsDlg()
{
    if (!m_pFilter) {
        gLogger.Log(0, "***ERROR*** CFilSpec::DoChangeParamsDlg, but NULL filter");
        return false;
    }
    const char* name = m_pFilter->GetName();
    gLogger.Log(2, "DoChangeParamsDlg starting (%s)\n", name);
    // A missing runner and an effect without a dialog both count as NoDialog; Cancelled changes
    // nothing here.
    const ParamsDlgResult result = gParamsDlgRunner ? gParamsDlgRunner(this) : ParamsDlgResult::NoDialog;
    if (result == ParamsDlgResult::NoDialog)
        gLogger.Log(0, "CFilSpec::DoChangeParamsDlg, Filter %s not\n(yet) supported", name);
    gLogger.Log(2, "DoChangeParamsDlg ending (%s)\n", name);
    const bool done = result == ParamsDlgResult::Confirmed;
    // On OK the preview's seed should survive the next NewSeed, and the chosen settings should not
    // be replaced automatically.
    if (done) {
        m_pFilter->m_bAutoParams = false;
        m_bKeepSeedOnce = true;
    }
    gLogger.Log(2, "DoChangeParamsDlg ending (%s, bDone=%d)\n", name, done);
    return done;
}
