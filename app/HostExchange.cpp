// The start by the host picture program ("/HV" and the path of its
// exchange file) and the saving of the image on show back into it.
#include <strings.h>

#include <filesystem>
#include <system_error>

#include "app/MainFrame.h"
#include "app/OndavoApp.h"
#include "app/VaristView.h"
#include "imaging/DADC.h"
#include "imaging/Logger.h"
#include "imaging/Utils.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kHostSwitchChars = 3;
// "/HV" and the one character that separates the path.
constexpr size_t kHostPathStart = 4;

}  // namespace

void COndavoApp::HandleHostCommandLine()
{
    const std::string& line = m_csCommandLine;
    if (line.size() <= kHostSwitchChars || strncasecmp(line.c_str(), "/HV", kHostSwitchChars) != 0)
        return;
    gLogger.Log(2, "Running as HV plugin, command line=<%s>\n", line.c_str());
    const fs::path handed = line.size() > kHostPathStart ? fs::path(line.substr(kHostPathStart)) : fs::path();
    if (!handed.is_absolute() || !handed.has_filename()) {
        MsgBox("Output definition for Halvista image not found\nCommand line=\n%s", line.c_str());
        return;
    }
    // The stem comes from the file name's own extension, not from a dot in a
    // folder's name.
    const std::string exchange = strcasecmp(handed.extension().c_str(), ".TMP") == 0
                                     ? handed.string()
                                     : fs::path(handed).replace_extension(".TMP").string();
    if (!FileExists(exchange.c_str())) {
        MsgBox("Halvista file does not exist:\n%s", exchange.c_str());
        return;
    }
    const std::string bmpName = fs::path(handed).replace_extension(".BMP").string();
    std::error_code ec;
    fs::copy_file(exchange, bmpName, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        gLogger.Log(0, "Could not do Halvista CopyFile\nm_szHalvistaFile=<%s>\nszBmpName=<%s>\n", exchange.c_str(),
                    bmpName.c_str());
        return;
    }
    gLogger.Log(2, "Removing original HV image file:<%s>\n", exchange.c_str());
    fs::remove(exchange, ec);
    m_szHalvistaFile = bmpName;
    gLogger.Log(2, "Importing HV image file:<%s>\n", m_szHalvistaFile.c_str());
    RealImportBmp(m_szHalvistaFile.c_str());
}

bool COndavoApp::PublicSaveHVImage(CVaristView* view)
{
    if (!view && m_pMainFrame)
        view = m_pMainFrame->GetActiveView();
    const CDADC* canvas = view ? view->GetDrawingCanvas() : nullptr;
    if (!IsHostStart() || !canvas)
        return false;
    gLogger.Log(2, "PublicSaveHVImage <%s>\n", m_szHalvistaFile.c_str());
    if (!canvas->WriteImageFile(m_szHalvistaFile.c_str())) {
        // The writer has told the user why.
        gLogger.Log(2, "Could not save HV image file:\n%s", m_szHalvistaFile.c_str());
        return false;
    }
    gLogger.Log(2, "%s saved OK\n", m_szHalvistaFile.c_str());
    return true;
}
