// Pixel passes that draw no random numbers run in horizontal bands on a
// pool of threads made once (one per core, the calling thread being one of
// them). Each band writes only its own rows and computes them exactly as a
// single pass would, so a picture is the same for any number of threads.
#pragma once

#include <functional>

#include "imaging/Progress.h"

// Works on rows firstRow .. endRow - 1.
using BandWork = std::function<void(int firstRow, int endRow)>;

// Where RunInBands reports the rows done: percent of rows into lo..hi of
// *value (SetPercent), always from the calling thread. A null value reports
// nothing.
struct BandProgress {
    ProgressValue* value = nullptr;
    int lo = 0;
    int hi = 100;
};

// Splits rows 0 .. rows - 1 into bands, runs work on each band once (on the
// pool and on the calling thread) and returns when every band is done. Runs
// work(0, rows) on the calling thread instead when the pool has one thread,
// when there are few rows, or when called from inside a band (so a nested
// pass cannot wait on a pool that is busy with its caller). A pool
// thread sees the calling thread's stop flag as bAbort; the runner itself
// never stops early: work checks bAbort where a pass may stop. The first
// exception a band throws is thrown again here once every band is done.
void RunInBands(int rows, const BandWork& work, BandProgress progress = {});

// How many threads work on bands (the calling thread included); 0 or less
// means one per core. Waits for the pool's threads to finish their bands.
void SetBandThreadCount(int threads);
int GetBandThreadCount();
