/*
 * Reads and writes preset files for an effect filter spec. SaveFilter writes the name, seed, HSV
 * block, mix and the effect's own lines through an AtomicFile. LoadFilter reads the same lines in
 * the same order into copies, then looks the name up in the effect table and the factory, creates
 * the effect and lets it read the rest. The CFilSpec methods pass their own seed, colours, mix and
 * effect to these two functions. The default-preset pair works on Default.var, and writes a
 * built-in Sepia preset first when that file is missing.
 */
#include "engine/Presets.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/EffectTable.h"
#include "engine/FilSpec.h"
#include "engine/Filter.h"
#include "engine/FilterFactory.h"
#include "engine/MixSpec.h"
#include "imaging/AppServices.h"
#include "imaging/AtomicFile.h"
#include "imaging/HsvColor.h"
#include "imaging/Logger.h"
#include "imaging/ParamIO.h"
#include "imaging/Utils.h"

namespace {

// The longest display name a preset may hold.
constexpr size_t kMaxNameChars = 63;

// A Sepia preset, deliberately not the Sepia defaults.
constexpr const char* kFreshDefaultPreset =
    "Name=Sepia\n"
    "Seed=3\n"
    "HSV_Invert=0\n"
    "HSV_Hue=          0.000000000000\n"
    "HSV_Sat=          0.000000000000\n"
    "HSV_Val=          1.000000000000\n"
    "HSV_Smooth=0\n"
    "MIX_Sharp=49\n"
    "MIX_Margin=50\n"
    "MIX_Geom=0\n"
    "m_colFrame=253 240 210\n"
    "m_Colors=030 012 000,123 091 043,186 165 120,222 215 199,254 253 250,\n"
    "m_eFrameType=2\n"
    "m_FrameWidthPcent=          1.806000000000\n"
    "m_SmoothingPcent=         10.000000000000\n";

// Lets unique_ptr close the FILE on every return path of LoadFilter.
struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

// The type of the effect a preset names, or -1 when this program has none
// of that name (also for "Null" and for effects not built).
int BuiltTypeNamed(const char* name)
{
    // Names longer than 63 characters are rejected before the lookup; SaveFilter cuts names to
    // that length, so no name it wrote is refused here.
    if (std::strlen(name) > kMaxNameChars)
        return -1;
    const int row = FindEffectRowByName(name);
    // A table row is not enough: the row's class must also be registered with the factory, or the
    // name counts as unknown.
    if (row < 0 || !IsFilterClassRegistered(EffectTable[row].iType))
        return -1;
    return EffectTable[row].iType;
}

// Writes the built-in preset text through an AtomicFile; true only when Commit succeeds.
bool WriteFreshDefaultPreset(const std::string& path)
{
    AtomicFile file(path.c_str());
    if (!file.get())
        return false;
    std::fputs(kFreshDefaultPreset, file.get());
    return file.Commit();
}

}  // namespace

std::string GetDefaultPresetPath()
{
    const std::string dir = AppServices().GetPresetsDir();
    // An empty presets folder gives an empty path rather than a bare file name joined onto
    // nothing.
    return dir.empty() ? std::string() : JoinPath(dir, "Default.var");
}

bool SaveFilter(CFilter* effect, const char* path, int seed, CHsvColor* hsv, CMixSpec* mix)
{
    if (!effect || !path || !hsv || !mix) {
        gLogger.Log(0, "Can't save filter\n");
        return false;
    }
    AtomicFile file(path);
    if (FILE* out = file.get()) {
        // The display name goes through a 64-byte buffer, so a longer name is cut to 63
        // characters.
        char name[kMaxNameChars + 1];
        std::snprintf(name, sizeof name, "%s", effect->GetName());
        // The 1 passed to each ParamIO call writes; LoadFilter makes the same calls with 0 to read
        // them back, so both functions must keep this order.
        ParamIOString(out, "Name", name, 1, sizeof name);
        ParamIOInt(out, "Seed", &seed, 1);
        hsv->ParamIO(out, 1);
        mix->ParamIO(out, 1);
        effect->ParamIO(out, 1);
        file.Commit();
    }
    // Success is judged by file.Error() here, which is checked whether or not the file opened.
    if (file.Error() != 0) {
        gLogger.Log(0, "Can't save filter\n<%s>:\n%s.", path, file.Problem().c_str());
        return false;
    }
    return true;
}

namespace {

// The one message of a preset whose lines did not all match.
void TellReadErrors(const char* path, const CParamReadReport& report)
{
    // Only the first mismatched line is quoted, with its line ending trimmed so the message does
    // not break early; the others are only counted.
    std::string first = report.First();
    while (!first.empty() && (first.back() == '\n' || first.back() == '\r'))
        first.pop_back();
    // Count is at least 1 here, because both callers check Count() > 0 first. Example: 3
    // mismatches give "2 more lines did not match".
    const unsigned more = report.Count() - 1;
    if (more == 0)
        gLogger.Log(0, "The preset\n<%s>\ncould not be read:\n%s", path, first.c_str());
    else
        gLogger.Log(0, "The preset\n<%s>\ncould not be read:\n%s\n\n%u more %s did not match.", path, first.c_str(),
                    more, more == 1 ? "line" : "lines");
}

}  // namespace

CFilter* LoadFilter(const char* path, int* seed, CHsvColor* hsv, CMixSpec* mix)
{
    // A null path opens nothing and falls into the error branch below.
    std::unique_ptr<FILE, FileCloser> file(path ? std::fopen(path, "r") : nullptr);
    if (!file || !seed || !hsv || !mix) {
        // With a null path there is no fopen to set errno, so ENOENT is used, which reports "the
        // file does not exist".
        const int err = path ? errno : ENOENT;
        gLogger.Log(0, "Can't load filter from\n%s\n%s.", path ? path : "",
                    err == ENOENT ? "the file does not exist" : FileErrorText(err));
        return nullptr;
    }
    // Everything goes into copies first: a preset read only in part changes
    // nothing. Its complaints are told once, at the end.
    CParamReadReport report;
    // Sized by the reader's capacity, not by the 64 bytes SaveFilter writes from, so
    // BuiltTypeNamed sees the name as the file holds it.
    char name[kParamStringCapacity] = "";
    int newSeed = *seed;
    CHsvColor newHsv = *hsv;
    CMixSpec newMix = *mix;
    // The order must match SaveFilter's: name, seed, HSV block, mix, then the effect's own lines.
    ParamIOString(file.get(), "Name", name, 0, sizeof name);
    ParamIOInt(file.get(), "Seed", &newSeed, 0);
    newHsv.ParamIO(file.get(), 0);
    newMix.ParamIO(file.get(), 0);

    // An unknown effect is said once: reading its lines with another
    // effect's reader would only add one complaint per line.
    const int type = BuiltTypeNamed(name);
    if (type < 0) {
        // If earlier lines also failed, those complaints are shown instead of the unknown-name
        // message, so the user sees a single message either way.
        if (report.Count() > 0)
            TellReadErrors(path, report);
        else
            gLogger.Log(0, "The preset\n%s\nnames an effect this program does not have:\n<%s>", path, name);
        return nullptr;
    }
    // This is a scratch colour for the factory call; the HSV block read above stays in newHsv,
    // which this call does not receive.
    CHsvColor unused;
    std::unique_ptr<CFilter> effect(CreateFilterByName(name, &unused));
    // Creation can still fail after the name checks; null is then returned without a message of
    // its own.
    if (!effect)
        return nullptr;
    gLogger.Log(2, "About to load %s\n", name);
    // The effect reads its own lines into itself. Because it is new, a failure below discards it
    // through the unique_ptr.
    effect->ParamIO(file.get(), 0);
    if (report.Count() > 0) {
        TellReadErrors(path, report);
        return nullptr;
    }
    *seed = newSeed;
    *hsv = newHsv;
    *mix = newMix;
    // Ownership passes to the caller only after the seed, HSV block and mix have been handed over.
    return effect.release();
}

bool CFilSpec::SavePreset(const char* path)
{
    if (!path) {
        gLogger.Log(0, "***ERROR*** CFilSpec::SavePreset, but NULL filenamem_pFilter=%X",
                    static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(m_pFilter.get())));
        return false;
    }
    // With no effect there is nothing to write: false without a message. SaveAsDefaultPreset then
    // logs at level 0.
    if (!m_pFilter)
        return false;
    return SaveFilter(m_pFilter.get(), path, m_iRandSeed, &m_HsvColor, &m_MixSpec);
}

bool CFilSpec::RestorePreset(const char* path)
{
    gLogger.Log(2, "CFilSpec::RestorePreset(%s)", path ? path : "");
    // LoadFilter writes these members only on success, so a failed restore keeps the current seed,
    // colours, mix and effect.
    CFilter* effect = LoadFilter(path, &m_iRandSeed, &m_HsvColor, &m_MixSpec);
    if (!effect)
        return false;
    // The old effect is deleted only after the new one has loaded.
    m_pFilter.reset(effect);
    return true;
}

void CFilSpec::RestoreDefaultPreset()
{
    const std::string path = GetDefaultPresetPath();
    gLogger.Log(2, "RestoreDefaultPreset from %s\n", path.c_str());
    // An existing file is read as it is. A missing one is first written as the built-in Sepia
    // preset, then read like any other.
    if (!FileExists(path.c_str()) && !WriteFreshDefaultPreset(path)) {
        gLogger.Log(0, "CFilSpec::RestoreDefaultPreset file open for write failed\n<%s>", path.c_str());
        return;
    }
    // The reader has told the user why.
    if (!RestorePreset(path.c_str()))
        gLogger.Log(2, "Could not restore the default preset:\n<%s>", path.c_str());
}

void CFilSpec::SaveAsDefaultPreset()
{
    gLogger.Log(2, "CFilSpec::SaveAsDefaultPreset ()\n");
    const std::string path = GetDefaultPresetPath();
    const bool ok = SavePreset(path.c_str());
    // The writer has told the user why, when there was an effect to write.
    if (!ok)
        gLogger.Log(m_pFilter ? 2 : 0, "Could not save the default preset:\n<%s>", path.c_str());
    gLogger.Log(2, "%d=CFilSpec::SaveAsDefaultPreset (%s) ending\n", ok, path.c_str());
}
