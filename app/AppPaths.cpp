#include "SourceDirs.h"
#include "app/AppPaths.h"

#include <QCoreApplication>

#include "imaging/Utils.h"

namespace {

std::string ProgramFolder()
{
    if (!QCoreApplication::instance())
        return ".";
    return QCoreApplication::applicationDirPath().toStdString();
}

// The first candidate that holds marker; the first candidate when none
// does, so that messages name the folder an installation would use.
std::string FirstHolding(const std::string& besideProgram, const std::string& inSourceTree, const char* marker)
{
    if (IsDirectory(JoinPath(besideProgram, marker).c_str()))
        return besideProgram;
    if (IsDirectory(JoinPath(inSourceTree, marker).c_str()))
        return inSourceTree;
    return besideProgram;
}

}  // namespace

std::string ProgramDataFolder()
{
    return FirstHolding(JoinPath(ProgramFolder(), "data"), VARIST_SOURCE_DATA_DIR, "ReadOnlyData");
}

std::string ProgramResourcesFolder()
{
    return FirstHolding(JoinPath(ProgramFolder(), "resources"), VARIST_SOURCE_RESOURCES_DIR, "help");
}

std::string HelpFolder() { return JoinPath(ProgramResourcesFolder(), "help"); }
