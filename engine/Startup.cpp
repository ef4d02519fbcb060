/*
 * Makes the engine's two pools at static start-up and adds up the catalogue checks.
 */
#include "engine/Startup.h"

#include "engine/EffectTable.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ForceField.h"
#include "imaging/DadcPool.h"

void InitEngineStatics()
{
    GetForceFieldPool();
    GetDadcPool();
}

// Each check returns its own fault count; the sum is the total.
int CheckEngineCatalogue() { return CheckEffectTableOrder() + CheckFilterRegistry(); }

namespace {
const bool gEngineStaticsMade = (InitEngineStatics(), true);
}  // namespace
