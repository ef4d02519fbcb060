// The stock phrases that text effects start from.
#pragma once

constexpr int kNumStockPhrases = 18;
// One of the stock phrases, by RandomIntBetween(0, 17).
const char* GetRandomPhrase();
