// Every effect stopped from another thread while it renders, as Esc stops
// the worker: at moments spread over its render and at its status reports.
// It must not crash, must give back every pooled canvas and force field,
// and must never report a stopped render as finished.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/FilSpec.h"
#include "engine/helpers/ForceField.h"
#include "imaging/AppServices.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "imaging/Logger.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "support/BuiltEffects.h"
#include "support/DxfShapeFiles.h"
#include "support/PhotoLike.h"
#include "support/TestSupport.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSeed = 4242;
constexpr int kScale = 2;
const SIZE kPictureSize(40, 30);
// Where in the render the timed stops land, as parts of its whole time; the
// picture grows (up to kLargestSide wide) until a render takes long enough
// for a stop from another thread to land inside it.
constexpr double kStopMoments[] = {0.0, 0.1, 0.3, 0.6, 0.9};
constexpr auto kLongEnough = std::chrono::milliseconds(4);
constexpr int kLargestSide = 320;
// The status reports at which a stop is raised: every one of the first 64,
// and the last.
constexpr int kStoppedReports = 64;

// The services of the application, counting the status reports; at the
// chosen one the reporting thread waits while another raises the stop, so
// the stop surely comes before the render ends. The effects draw with the
// textures and shapes the program ships, so a missing file gives no
// message.
class StoppingServices : public CAppServices {
public:
    StoppingServices()
    {
        m_csTextureDir = JoinPath(VARIST_SOURCE_DATA_DIR, "ReadOnlyData/Textures");
        m_csDxfDir = ShippedDxfDir();
    }
    void StopAtReport(int report)
    {
        m_Reports = 0;
        m_StopAt = report;
    }
    int Reports() const { return m_Reports; }
    void SetStatusText(const char* text) override
    {
        CAppServices::SetStatusText(text);
        if (++m_Reports == m_StopAt)
            std::thread([] { bAbort = 1; }).join();
    }

private:
    std::atomic<int> m_Reports{0};
    std::atomic<int> m_StopAt{0};
};

struct Rendering {
    bool ok = false;
    std::vector<BYTE> filter;
    Clock::duration time{};
};

// The effect with random settings from the seed.
CFilSpec MakeSpec(int type, SIZE size)
{
    CFilSpec spec;
    spec.SetFilter(type, true);
    spec.SetSeed(kSeed);
    SeedRandom(kSeed);
    spec.AutoChooseFilterParams(&size);
    return spec;
}

Rendering Render(const CFilSpec& original, SIZE size, const Clock::duration* stopAfter = nullptr);

// The whole render, timed the second time (the first may load fonts and
// files).
Rendering WarmRender(const CFilSpec& spec, SIZE size)
{
    Render(spec, size);
    return Render(spec, size);
}

// Applies a copy of the filter spec to a picture of the size, as the worker does;
// when `stopAfter` is given, another thread raises the stop that long
// after Apply starts.
Rendering Render(const CFilSpec& original, SIZE size, const Clock::duration* stopAfter)
{
    CFilSpec spec = original;
    CDADC input(size);
    PaintPhotoLike(input);
    CDADC filter(SIZE(size.cx * kScale, size.cy * kScale));
    CDADC drawing(size);
    ProgressValue progress{0};
    spec.SetProgress(&progress);
    Rendering result;
    if (!spec.SetDCs(&drawing, &filter, &input))
        return result;
    std::atomic<bool> started{false};
    std::atomic<bool> ended{false};
    Clock::time_point start;
    std::thread stopper;
    if (stopAfter)
        stopper = std::thread([&] {
            while (!started)
                std::this_thread::yield();
            while (!ended && Clock::now() - start < *stopAfter)
                std::this_thread::yield();
            bAbort = 1;
        });
    start = Clock::now();
    started = true;
    result.ok = spec.Apply();
    result.time = Clock::now() - start;
    ended = true;
    if (stopper.joinable())
        stopper.join();
    result.filter.assign(filter.pBits, filter.pBits + filter.m_iImageSize);
    return result;
}

class EffectStops : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        bAbort = 0;
        InstallAppServices(&services);
    }
    void TearDown() override
    {
        InstallAppServices(nullptr);
        bAbort = 0;
        // How many numbers a stopped render drew depends on when it saw the
        // stop; the tests after this one start from a known generator.
        SeedRandom(kSeed);
    }
    static void ExpectFalseOrWhole(const Rendering& stopped, const Rendering& whole)
    {
        if (stopped.ok) {
            EXPECT_TRUE(stopped.filter == whole.filter) << "a stopped render said it had finished";
        }
    }
    // Every pooled canvas and force field the render took came back.
    void ExpectNothingHeld()
    {
        EXPECT_EQ(GetDadcPool().CountInUse(), canvasesBefore) << "a pooled canvas was not given back";
        EXPECT_EQ(GetForceFieldPool().CountInUse(), fieldsBefore) << "a force field was not given back";
    }
    MessageRecorder boxes;
    StoppingServices services;
    const int canvasesBefore = GetDadcPool().CountInUse();
    const int fieldsBefore = GetForceFieldPool().CountInUse();
};

}  // namespace

// A stop may land after the last poll, so a render may still finish; then
// its picture must be the whole one.
TEST_P(EffectStops, AStopAtAnyMomentEndsWithFalseOrTheWholePicture)
{
    SIZE size = kPictureSize;
    CFilSpec spec = MakeSpec(GetParam(), size);
    Rendering whole = WarmRender(spec, size);
    while (whole.time < kLongEnough && size.cx * 2 <= kLargestSide) {
        size = SIZE(size.cx * 2, size.cy * 2);
        spec = MakeSpec(GetParam(), size);
        whole = WarmRender(spec, size);
    }
    ASSERT_TRUE(whole.ok);
    for (const double moment : kStopMoments) {
        SCOPED_TRACE("stopped at " + std::to_string(moment) + " of the render");
        bAbort = 0;
        const auto after = std::chrono::duration_cast<Clock::duration>(whole.time * moment);
        ExpectFalseOrWhole(Render(spec, size, &after), whole);
        ExpectNothingHeld();
    }
}

// A status report comes before the work that follows it: a stop there must
// end Apply with false, and with no message: a stop is not a failure. Only
// the closing report may come after the picture is done.
TEST_P(EffectStops, AStopAtAStatusReportEndsApplyWithFalse)
{
    const CFilSpec spec = MakeSpec(GetParam(), kPictureSize);
    const Rendering whole = Render(spec, kPictureSize);
    ASSERT_TRUE(whole.ok);
    const int reports = services.Reports();
    std::vector<int> stops;
    for (int report = 1; report < reports && report <= kStoppedReports; ++report)
        stops.push_back(report);
    if (reports > 0)
        stops.push_back(reports);
    for (const int report : stops) {
        SCOPED_TRACE("stopped at status report " + std::to_string(report) + " of " + std::to_string(reports));
        bAbort = 0;
        gLogger.Reset();
        services.StopAtReport(report);
        const Rendering stopped = Render(spec, kPictureSize);
        if (report < reports)
            EXPECT_FALSE(stopped.ok);
        else
            ExpectFalseOrWhole(stopped, whole);
        ExpectNothingHeld();
        EXPECT_EQ(gLogger.GetPendingError(), "");
        EXPECT_TRUE(boxes.messages.empty());
    }
    services.StopAtReport(0);
}

INSTANTIATE_TEST_SUITE_P(Built, EffectStops, ::testing::ValuesIn(BuiltEffectTypes()), EffectTestName);
