/*
 * Holds the process-wide worker stop and each thread's preview redirect, and maps a phase's
 * percent into a progress range.
 */
#include "imaging/Progress.h"

#include <cstdint>

#include "imaging/AppServices.h"
#include "imaging/Logger.h"

std::atomic<int> CStopFlag::sWorkerStop{0};
constinit thread_local std::atomic<int>* CStopFlag::tPreviewStop = nullptr;
CStopFlag bAbort;

void SetPercent(ProgressValue* value, int lo, int hi, int percent, const char* text)
{
    if (!value)
        return;
    if (hi - lo < 0) {
        gLogger.Log(1, "SetPercent (ptr,%d,%d,%d)", lo, hi, percent);
        return;
    }
    // The product is taken as an unsigned 32-bit number, as callers expect.
    const std::uint32_t product = static_cast<std::uint32_t>(percent) * static_cast<std::uint32_t>(hi - lo);
    // For lo 20, hi 60 and percent 50: 50 × 40 = 2000, divided by 100 gives 20, and 40 is stored.
    value->store(lo + static_cast<int>(product / 100));
    if (text)
        SetStatusText(text);
}

void SetStatusText(const char* text) { AppServices().SetStatusText(text ? text : ""); }
