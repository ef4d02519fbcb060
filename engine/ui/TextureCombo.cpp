/*
 * Fills texture combos from the texture folder and binds one to a setting's name field.
 * MatchingFiles lists and sorts the folder's matching plain files, FillTextureCombo shows them cut
 * at the first dot and selects the stored name, and the row's change handler copies the chosen
 * entry back into the field. The row captures the prefix and name pointers, so both must stay
 * valid while the dialog lives.
 */
#include "engine/ui/TextureCombo.h"

#include <dirent.h>
#include <fnmatch.h>
#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <QComboBox>

#include "imaging/AppServices.h"
#include "imaging/Logger.h"
#include "imaging/Utils.h"

namespace {

// Sorted plain-file names of dir matching pattern without regard to case.
std::vector<std::string> MatchingFiles(const std::string& dir, const std::string& pattern)
{
    std::vector<std::string> names;
    DIR* handle = opendir(dir.c_str());
    // A folder that cannot be opened gives an empty list, which the caller logs.
    if (!handle)
        return names;
    while (const dirent* entry = readdir(handle)) {
        if (fnmatch(pattern.c_str(), entry->d_name, FNM_CASEFOLD) != 0)
            continue;
        const std::string path = JoinPath(dir, entry->d_name);
        if (FileExists(path.c_str()) && !IsDirectory(path.c_str()))
            names.push_back(entry->d_name);
    }
    closedir(handle);
    // Sorted by byte value, so upper-case names come before lower-case ones.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

void FillTextureCombo(QComboBox* combo, const char* prefix, const char* selected)
{
    if (!combo)
        return;
    combo->clear();
    const std::string dir = AppServices().GetTextureDir();
    const std::string pattern = std::string(prefix ? prefix : "") + "*.JPG";
    const std::vector<std::string> names = MatchingFiles(dir, pattern);
    if (names.empty()) {
        gLogger.Log(2, "Textures in %s ", JoinPath(dir, pattern).c_str());
        return;
    }
    for (const std::string& name : names)
        combo->addItem(QString::fromStdString(name.substr(0, name.find('.'))));
    if (!selected || !*selected)
        return;
    const size_t length = std::strlen(selected);
    for (int i = 0; i < combo->count(); ++i) {
        // Only the first strlen(selected) characters are compared, so "Wo" picks the first entry
        // starting with it, in sorted order.
        if (strncasecmp(combo->itemText(i).toStdString().c_str(), selected, length) == 0) {
            combo->setCurrentIndex(i);
            return;
        }
    }
}

CtlRow TextureComboRow(int id, const char* prefix, char* name, size_t capacity)
{
    return ctl::Combo(
        id, "Texture:", [prefix, name](QComboBox* combo) { FillTextureCombo(combo, prefix, name); },
        [name, capacity](QComboBox* combo) {
            if (combo->currentIndex() < 0) {
                MsgBox("Could not get texture selection");
                return;
            }
            // snprintf cuts the text to capacity - 1 characters and always terminates it.
            std::snprintf(name, capacity, "%s", combo->currentText().toStdString().c_str());
        });
}
