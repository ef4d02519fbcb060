// The user settings of COndavoApp: read once at start-up (clamped to their
// ranges), written once at the exit of a normal run.
#include <strings.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "app/FileDialogs.h"
#include "app/AppPaths.h"
#include "app/OndavoApp.h"
#include "engine/EffectTable.h"
#include "imaging/ImageFiles.h"
#include "imaging/Logger.h"
#include "imaging/Registry.h"
#include "imaging/Utils.h"

namespace {

// The last index of kImageExtensions; SetSaveExtFromPath refuses it as a save type.
constexpr int kLastImageExt = 5;
constexpr int kLastVectorExt = 1;
constexpr int kMinWindowSide = 200;
constexpr int kTipCountModulo = 33;
// One key per recent-file slot, in slot order.
constexpr const char* kMruKeys[kRecentFiles] = {"MRU1", "MRU2", "MRU3", "MRU4"};

int ReadInt(const char* key, int defaultValue) { return GetRegistryBaseAndSubIntValue(kSettingsBase, key, defaultValue); }
bool ReadBool(const char* key, bool defaultValue)
{
    return GetRegistryBaseAndSubBoolValue(kSettingsBase, key, defaultValue);
}
double ReadReal(const char* key, double defaultValue)
{
    return GetRegistryBaseAndSubDoubleValue(kSettingsBase, key, defaultValue);
}
// The default also stands when the stored value cannot be read.
std::string ReadText(const char* key, const std::string& defaultText)
{
    std::string text;
    if (!GetRegistryCString(text, kSettingsBase, key, defaultText.c_str()))
        return defaultText;
    return text;
}

void WriteInt(const char* key, int value) { SetRegistryBaseAndSubIntValue(value, kSettingsBase, key); }
void WriteBool(const char* key, bool value) { SetRegistryBaseAndSubBoolValue(value, kSettingsBase, key); }
void WriteReal(const char* key, double value) { SetRegistryBaseAndSubDoubleValue(value, kSettingsBase, key); }
void WriteText(const char* key, const std::string& text)
{
    SetRegistryBaseAndSubValue(text.c_str(), kSettingsBase, key);
}

// The index 0..5 of READEXT and SAVEEXT; outside it reads as 0 (BMP).
int ImageExtIndex(int index) { return index < 0 || index > kLastImageExt ? 0 : index; }

// Empty when the documents folder is unknown.
std::string DocumentsDir()
{
    char buffer[260];
    const char* dir = MyGetFolderPath(buffer, CSIDL_PERSONAL);
    return dir ? dir : "";
}

// The table index whose "*.EXT" matches ext without regard to case, or -1.
template <size_t N>
int FindExtension(const char* const (&table)[N], const std::string& ext)
{
    for (size_t i = 0; i < N; ++i)
        if (strcasecmp(table[i] + 2, ext.c_str()) == 0)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

// Every value falls back to its default when absent, and out-of-range ones are corrected here. So
// the rest of the program sees only valid indices, a known filter type, a shown state and a window
// at least 200 on each side.
void COndavoApp::ReadSettings()
{
    ReadMainDir();
    m_csInitialBmpDir = ReadText("BMP_DIR", DocumentsDir());
    m_csVectorDir = ReadText("VECTOR_DIR", DocumentsDir());
    m_iReadExt = ImageExtIndex(ReadInt("READEXT", 2));
    m_iSaveExt = ImageExtIndex(ReadInt("SAVEEXT", 2));
    m_iVectorExt = KeepWithinRange(ReadInt("VECTOREXT", 0), 0, kLastVectorExt);
    SetAALevel(ReadInt("AALEVEL", 2));
    m_iPrefFilter = ReadInt("PREF_FILTER", FirstCatalogueType());
    // A stored type this build does not know falls back to the first catalogue entry.
    if (!IsKnownFilterType(m_iPrefFilter))
        m_iPrefFilter = FirstCatalogueType();
    // The image writer keeps its own copy of the quality within 1..100.
    m_iJpgQuality = ReadInt("JPGQUALITY", 90);
    SetJpegQuality(m_iJpgQuality);
    m_dBorderPercent = ReadReal("BORDER_PERCENT", 0.0);
    m_colBorder = static_cast<COLORREF>(ReadInt("BORDER_COLOR", static_cast<int>(RGB(255, 255, 255))));
    m_dVecBorderPercent = ReadReal("VECBORDER_PERCENT", 0.0);
    m_iTipCount = ReadInt("TIP_COUNT", 0);
    m_bWizOn = ReadBool("WIZON", true);
    m_bAskResize = ReadBool("ASKRESIZE", true);
    m_bPluginsInstalled = ReadBool("PLUGINSINSTALLED", false);
    m_bLoggingOn = ReadBool("LOGGINGON", false);
    ReadMRU();
    char stored[kRegistryValueChars];
    // Whether a placement was stored depends on the raw MW_LEFT value being readable. The integer
    // reads below fall back to defaults either way.
    m_bPlacementStored = GetRegistryStringValue(stored, (std::string(kSettingsBase) + "MW_LEFT\\").c_str());
    m_rcMW.left = ReadInt("MW_LEFT", 20);
    m_rcMW.top = ReadInt("MW_TOP", 20);
    m_rcMW.right = ReadInt("MW_RIGHT", 700);
    m_rcMW.bottom = ReadInt("MW_BOTTOM", 600);
    m_iMWState = ReadInt("MW_STATE", kShowNormal);
    // Any other stored state, such as minimised, opens the window normally.
    if (m_iMWState != kShowNormal && m_iMWState != kShowMaximized)
        m_iMWState = kShowNormal;
    ClampWindowRect();
}

void COndavoApp::WriteSettings()
{
    WriteText("MAIN_DIR", m_csMainDir);
    WriteText("BMP_DIR", m_csInitialBmpDir);
    WriteText("VECTOR_DIR", m_csVectorDir);
    WriteInt("READEXT", m_iReadExt);
    WriteInt("SAVEEXT", m_iSaveExt);
    WriteInt("VECTOREXT", KeepWithinRange(m_iVectorExt, 0, kLastVectorExt));
    WriteInt("AALEVEL", GetAALevel());
    WriteInt("PREF_FILTER", m_iPrefFilter);
    WriteInt("JPGQUALITY", m_iJpgQuality);
    // Empty slots are written too, so files dropped by ReadMRU vanish from the store.
    for (int i = 0; i < kRecentFiles; ++i)
        WriteText(kMruKeys[i], m_csMRU[i]);
    WriteInt("MW_LEFT", m_rcMW.left);
    WriteInt("MW_RIGHT", m_rcMW.right);
    WriteInt("MW_TOP", m_rcMW.top);
    WriteInt("MW_BOTTOM", m_rcMW.bottom);
    WriteInt("MW_STATE", m_iMWState);
    WriteReal("BORDER_PERCENT", m_dBorderPercent);
    WriteInt("BORDER_COLOR", static_cast<int>(m_colBorder));
    WriteReal("VECBORDER_PERCENT", m_dVecBorderPercent);
    WriteInt("TIP_COUNT", m_iTipCount);
    WriteBool("WIZON", m_bWizOn);
    WriteBool("ASKRESIZE", m_bAskResize);
    WriteBool("PLUGINSINSTALLED", m_bPluginsInstalled);
    WriteBool("LOGGINGON", m_bLoggingOn);
    WriteBool("STARTUP_TIPS", true);
}

// A normal run takes the folder it found the read-only data in; a plug-in
// run, started by a host program from anywhere, takes the folder the last
// normal run recorded.
void COndavoApp::ReadMainDir()
{
    if (!m_bPluginMode) {
        m_csMainDir = ProgramDataFolder();
        return;
    }
    // A plug-in run with nothing recorded keeps an empty main folder after the message.
    m_csMainDir = ReadText("MAIN_DIR", "");
    if (m_csMainDir.empty())
        gLogger.Log(0, "Please run Varistel as a standalone program at least once\nbefore using it as a plugin.");
}

// Missing or deleted files are dropped; the others move up in order.
void COndavoApp::ReadMRU()
{
    // With MRU1 missing and MRU2 present, slot 0 takes the MRU2 path; the slots left over stay
    // empty.
    int kept = 0;
    m_csMRU = {};
    for (const char* key : kMruKeys) {
        const std::string path = ReadText(key, "");
        if (!path.empty() && FileExists(path.c_str()))
            m_csMRU[kept++] = path;
    }
}

// A side under 200 is replaced outright, not widened: left 100 and right 250 become 10 and 210. A
// negative top moves to 0 while the bottom stays, so the height shrinks.
void COndavoApp::ClampWindowRect()
{
    if (m_rcMW.right - m_rcMW.left < kMinWindowSide) {
        m_rcMW.left = 10;
        m_rcMW.right = 210;
    }
    if (m_rcMW.bottom - m_rcMW.top < kMinWindowSide) {
        m_rcMW.top = 40;
        m_rcMW.bottom = 240;
    }
    if (m_rcMW.top < 0)
        m_rcMW.top = 0;
}

// A null path counts as an empty one. An unknown extension, or the last entry, is logged and
// leaves m_iSaveExt unchanged.
void COndavoApp::SetSaveExtFromPath(const char* path)
{
    const std::string ext = FileExtension(path ? path : "");
    const int index = FindExtension(kImageExtensions, ext);
    if (index < 0 || index == kLastImageExt) {
        gLogger.Log(0, "ERROR***SPSE:Image extension (%s) not found!", ext.c_str());
        return;
    }
    m_iSaveExt = index;
}

// An unknown extension is ignored without a message.
void COndavoApp::SetVectorExtFromPath(const char* path)
{
    const int index = FindExtension(kVectorExtensions, FileExtension(path ? path : ""));
    if (index >= 0)
        m_iVectorExt = index;
}

// Only the sign is dropped: -3 is stored as 3, with no upper bound.
void COndavoApp::SetVecBorderPercent(double percent) { m_dVecBorderPercent = std::fabs(percent); }

void COndavoApp::SetBorder(double percent, COLORREF colour)
{
    m_dBorderPercent = KeepWithinRange(percent, 0.0, kMaxBorderPercent);
    m_colBorder = colour;
}

// Wraps into 0..32 for negatives as well: -1 becomes 32 and 34 becomes 1.
void COndavoApp::SetTipCount(int count) { m_iTipCount = ((count % kTipCountModulo) + kTipCountModulo) % kTipCountModulo; }

bool COndavoApp::IsKnownFilterType(int type) { return IsValidFilterType(type); }
int COndavoApp::FirstCatalogueType() { return EffectTable[0].iType; }
