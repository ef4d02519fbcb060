#include "app/FileDialogs.h"

#include <algorithm>
#include <filesystem>

#include <QFileDialog>

QStringList QtNameFilters(const char* filter)
{
    const QStringList parts = QString::fromLatin1(filter).split('|', Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString label = parts[i].left(parts[i].indexOf('(')).trimmed();
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts))
            patterns << pattern << pattern.toLower();
        filters << label + " (" + patterns.join(' ') + ")";
    }
    return filters;
}

std::string FileExtension(const std::string& path)
{
    const std::string name = std::filesystem::path(path).filename().string();
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

namespace {

// "*.BMP" of the filter entry as "bmp"; empty for "*.*" and the like.
std::string FirstPatternExtension(const char* filter, int index)
{
    const QStringList parts = QString::fromLatin1(filter).split('|', Qt::SkipEmptyParts);
    const qsizetype at = 2 * static_cast<qsizetype>(index) + 1;
    if (index < 0 || at >= parts.size())
        return {};
    const QString pattern = parts[at].split(';').first();
    const QString ext = pattern.mid(pattern.lastIndexOf('.') + 1);
    return ext.contains('*') ? std::string() : ext.toLower().toStdString();
}

}  // namespace

std::string AskForFile(QWidget* parent, const CFileDialogRequest& request, int* selectedFilter)
{
    QFileDialog dialog(parent, request.title, QString::fromStdString(request.folder));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = QtNameFilters(request.filter);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(request.selectedFilter));
    if (request.save && !request.proposedName.empty())
        dialog.selectFile(QString::fromStdString(request.proposedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const int chosen = static_cast<int>(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())));
    if (selectedFilter)
        *selectedFilter = chosen;
    std::string path = dialog.selectedFiles().first().toStdString();
    if (request.save && FileExtension(path).empty()) {
        const std::string ext = FirstPatternExtension(request.filter, chosen);
        if (!ext.empty())
            path += "." + ext;
    }
    return path;
}
