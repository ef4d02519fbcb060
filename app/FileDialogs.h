// The file dialogs of the application, from filters written as
// "Label (*.X)|*.X;*.Y|...", and the extension of a file name.
#pragma once

#include <string>

#include <QStringList>

class QFileDialog;
class QWidget;

// The filter text as Qt's name filters; each pattern matches in either case.
QStringList QtNameFilters(const char* filter);

// The text after the last '.' of the file's name (a folder's dots do not
// count); empty when the name has none.
std::string FileExtension(const std::string& path);

// Keeps the file list's Size, Type and Date columns as wide as their titles
// and entries need, and the dialog wide enough to show them beside the
// names; they follow the folder on show. Does nothing for a dialog of the
// desktop's own.
void ShowFileColumnsWhole(QFileDialog* dialog);

struct CFileDialogRequest {
    const char* title = "";
    std::string folder;
    std::string proposedName;   // save dialogs
    const char* filter = "";
    int selectedFilter = 0;     // index into the filter's entries
    bool save = false;
};

// The path the user chose, or empty after Cancel. selectedFilter (when
// given) receives the filter chosen. A save dialog asks before replacing a
// file and gives a name typed without an extension the chosen filter's.
std::string AskForFile(QWidget* parent, const CFileDialogRequest& request, int* selectedFilter = nullptr);
