/*
 * Keeps a fixed table of stock phrases and hands out one of them, picked at random, for text
 * effects to start from.
 */
#include "engine/helpers/Phrases.h"

#include "imaging/Random.h"

namespace {

constexpr const char* kStockPhrases[kNumStockPhrases] = {
    "Double click to change this phrase.",
    "Right click and select properties to change this phrase.",
    "We shall be changed,",
    "Light at the end of the tunnel,",
    "The cold earth slept below, above the cold sky shone ",
    "We are such stuff as dreams are made on,",
    "And our tiny life is rounded with a sleep,",
    "He grasps the crag with crooked hands,",
    "Close to the sun in lonely lands,",
    "Ringed by an azure world he stands,",
    "It was a dark and stormy night,",
    "The time has come, the walrus said,",
    "My name is Ozimandias King of Kings,",
    "Look on my works, you mighty, and despair.",
    "Mary Mary quite contrary,",
    "Hello from Varistel.",
    "The long and the short of it...",
    "Caves of ice and fields of snow.",
};

}  // namespace

// The upper bound is one less than the table size, so an index drawn between both bounds inclusive
// stays inside the table.
const char* GetRandomPhrase() { return kStockPhrases[RandomIntBetween(0, kNumStockPhrases - 1)]; }
