#include "app/FileDialogs.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include <QAbstractItemView>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QTreeView>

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

enum FileColumn { kNameColumn, kSizeColumn, kTypeColumn, kDateColumn, kFileColumns };

// The least widths of the columns' texts before any entry is listed: a
// size and a date of the widest kinds the locale writes (the model writes
// them the same way), and room for a name.
std::array<int, kFileColumns> LeastTextWidths(const QFontMetrics& metrics)
{
    const QLocale locale = QLocale::system();
    std::array<int, kFileColumns> widths{};
    widths[kNameColumn] = metrics.horizontalAdvance(QString(16, 'w'));
    for (qint64 bytes : {qint64(1023) * 1024 + 1013, qint64(1023) * 1024 * 1024 * 1024})
        widths[kSizeColumn] = std::max(widths[kSizeColumn], metrics.horizontalAdvance(locale.formattedDataSize(bytes)));
    for (int month = 1; month <= 12; ++month) {
        const QDateTime when(QDate(2000, month, 28), QTime(20, 58, 58));
        widths[kDateColumn] =
            std::max(widths[kDateColumn], metrics.horizontalAdvance(locale.toString(when, QLocale::ShortFormat)));
    }
    return widths;
}

// Fits the file list's columns whenever entries come in or the dialog
// shows, and makes the dialog wider, within the screen, when the list has
// too little room for them.
class CFileColumnsFitter : public QObject {
public:
    CFileColumnsFitter(QFileDialog* dialog, QTreeView* list) : QObject(dialog), m_pDialog(dialog), m_pList(list)
    {
        // Entries arrive in batches from the model's own thread: fit them
        // once a batch is in, not once per row.
        m_Refit.setSingleShot(true);
        m_Refit.setInterval(0);
        connect(&m_Refit, &QTimer::timeout, this, &CFileColumnsFitter::Fit);
        if (auto* model = qobject_cast<QFileSystemModel*>(list->model())) {
            for (auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
                connect(model, changed, &m_Refit, qOverload<>(&QTimer::start));
            connect(model, &QFileSystemModel::directoryLoaded, &m_Refit, qOverload<>(&QTimer::start));
        }
        // The names take the room the others leave; they may be cut (the
        // name box shows the chosen one whole), the others not.
        list->header()->setStretchLastSection(false);
        list->header()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
        dialog->installEventFilter(this);
        Fit();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Laid out and not yet on screen: widened now, it opens wide.
        if (watched == m_pDialog && event->type() == QEvent::Show)
            Fit();
        return QObject::eventFilter(watched, event);
    }

private:
    void Fit()
    {
        QHeaderView* header = m_pList->header();
        // An item's text sits between these margins, as the view draws it.
        const int margins = 2 * (m_pList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_pList) + 1);
        const std::array<int, kFileColumns> least = LeastTextWidths(m_pList->fontMetrics());
        const QAbstractItemView* view = m_pList;
        int total = 0;
        for (int column = 0; column < kFileColumns; ++column) {
            const int entries = column == kNameColumn ? 0 : view->sizeHintForColumn(column);
            const int width = std::max({least[column] + margins, entries, header->sectionSizeHint(column)});
            if (column != kNameColumn)
                header->resizeSection(column, width);
            total += width;
        }
        if (!m_pDialog->isVisible())
            return;
        // The list's frame and scroll bar take from the columns' room; the
        // list takes what the dialog grows by.
        const int scrollBar =
            m_pList->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_pList->verticalScrollBar());
        const int needed = total + 2 * m_pList->frameWidth() + scrollBar;
        int width = m_pDialog->width() - m_pList->width() + needed;
        if (const QScreen* screen = m_pDialog->screen())
            width = std::min(width, screen->availableGeometry().width());
        if (width > m_pDialog->width())
            m_pDialog->resize(width, m_pDialog->height());
    }

    QFileDialog* m_pDialog;
    QTreeView* m_pList;
    QTimer m_Refit;
};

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

void ShowFileColumnsWhole(QFileDialog* dialog)
{
    if (auto* list = dialog->findChild<QTreeView*>())
        new CFileColumnsFitter(dialog, list);
}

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
    ShowFileColumnsWhole(&dialog);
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
