/*
 * Builds the image-open dialog: a Qt-drawn file dialog with a side panel that previews the current
 * file. Each change of the current file loads it through LoadPreviewBitmap with reader messages
 * silenced, turns 24-bit pixels into a QImage and fills the width, height, colour and file-size
 * labels; the paint area draws that image scaled to fit. The check box writes the static
 * s_bShowPreview, so later dialogs start with the same choice, and switching it on re-reads the
 * remembered path. RunOpenImage wraps one run, carrying the chosen filter index in and out.
 */
#include "app/OpenImageDlg.h"

#include <cstring>
#include <filesystem>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "app/FileDialogs.h"
#include "imaging/AppServices.h"
#include "imaging/ImageFiles.h"
#include "imaging/Logger.h"
#include "imaging/PackedDib.h"
#include "imaging/Utils.h"
#include "imaging/ui/DialogBuilder.h"

namespace {

constexpr int kPreviewSide = 200;

// Colour-count text for a pixel depth; any depth not listed gives an empty label.
const char* ColorsText(int bitsPerPixel)
{
    switch (bitsPerPixel) {
    case 1: return "Colors: 2 (monocromatic)";
    case 4: return "Colors: 16";
    case 8: return "Colors: 256";
    case 16: return "Colors: 65,536";
    case 24: return "Colors: 16 millions";
    default: return "";
    }
}

// The packed bitmap's pixels as an image to paint; null for depths other
// than the loaders' 24 bits.
QImage ToImage(const PackedDib& dib)
{
    // Only 24-bit data with a positive size is copied, 3 bytes per pixel.
    if (dib.BitCount() != 24 || dib.Width() <= 0 || dib.Height() <= 0)
        return {};
    QImage image(dib.Width(), dib.Height(), QImage::Format_BGR888);
    // Rows start BitsOffset bytes into the packed block and lie Stride bytes apart, so stepping by
    // Stride skips row padding while only Width * 3 bytes are copied.
    const BYTE* bits = dib.Data() + dib.BitsOffset();
    for (int y = 0; y < dib.Height(); ++y) {
        // Bottom-up bitmaps store the top row last: with Height 100, output row 0 reads stored row
        // 99.
        const int stored = dib.TopDown() ? y : dib.Height() - 1 - y;
        std::memcpy(image.scanLine(y), bits + static_cast<size_t>(stored) * dib.Stride(),
                    static_cast<size_t>(dib.Width()) * 3);
    }
    return image;
}

// Keeps the readers' message boxes away while a preview is read: a file
// that cannot be read simply shows no preview; opening it reports why.
class CQuietMessages : public CMessageSink {
public:
    // Installs itself as the sink on construction and puts the previous one back on destruction,
    // so messages are silenced only for its lifetime; copying is deleted so the restore happens
    // once.
    CQuietMessages() : m_pPrevious(GetMessageSink()) { InstallMessageSink(this); }
    ~CQuietMessages() override { InstallMessageSink(m_pPrevious); }
    CQuietMessages(const CQuietMessages&) = delete;
    CQuietMessages& operator=(const CQuietMessages&) = delete;
    // Answers every message as if OK were pressed, without showing it.
    int ShowMessage(const char*, const char*, MsgButtons, unsigned) override { return IDOK; }

private:
    CMessageSink* m_pPrevious;
};

}  // namespace

bool CBmpDialog::s_bShowPreview = true;

std::unique_ptr<PackedDib> LoadPreviewBitmap(const char* path)
{
    // The cheap checks come first, so folders, missing files and unknown extensions never reach
    // the loader.
    if (!path || !FileExists(path) || !IsKnownImageExtension(path) || IsDirectory(path))
        return nullptr;
    // Lives until LoadImageFile returns, so only this load's messages are swallowed.
    CQuietMessages quiet;
    return LoadImageFile(path);
}

CBmpDialog::CBmpDialog(bool open, const char* defaultExtension, const char* fileName, const char* filter,
                       QWidget* parent)
    : QFileDialog(parent)
{
    // The Qt-drawn dialog is needed because its layout() is the grid that the preview panel joins;
    // a native dialog would leave that cast null.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (defaultExtension)
        setDefaultSuffix(defaultExtension);
    if (filter)
        setNameFilters(QtNameFilters(filter));
    // A folder becomes the starting directory; any other name is preselected as the file.
    if (fileName && *fileName) {
        if (IsDirectory(fileName))
            setDirectory(QString::fromUtf8(fileName));
        else
            selectFile(QString::fromUtf8(fileName));
    }
    // The panel goes in a new column on the right, spanning every existing row.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(MakePanel(), 0, grid->columnCount(), grid->rowCount(), 1);
    ShowFileColumnsWhole(this);
    connect(this, &QFileDialog::currentChanged, this, &CBmpDialog::OnSelectionChanged);
    // Must follow MakePanel, which creates the check box, labels and area used here and by
    // ClearPreview.
    m_pShowPreview->setChecked(s_bShowPreview);
    ClearPreview();
}

CBmpDialog::~CBmpDialog() = default;

std::string CBmpDialog::RunOpenImage(const std::string& startFolder, int* filterIndex, QWidget* parent)
{
    CBmpDialog dlg(true, nullptr, startFolder.c_str(), kImageFilter, parent);
    dlg.setWindowTitle("Select image to open");
    const QStringList filters = dlg.nameFilters();
    // An index outside the list falls back to the first filter; filterIndex must not be null.
    dlg.selectNameFilter(filters.value(*filterIndex, filters.value(0)));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    // The index is written back only when the chosen filter is one of the list's.
    if (const qsizetype chosen = filters.indexOf(dlg.selectedNameFilter()); chosen >= 0)
        *filterIndex = static_cast<int>(chosen);
    return dlg.selectedFiles().first().toStdString();
}

QWidget* CBmpDialog::MakePanel()
{
    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel("Preview", panel));
    m_pArea = new CPaintArea(panel);
    m_pArea->setFixedSize(kPreviewSide, kPreviewSide);
    m_pArea->SetPainter([this](QPainter& painter, const QRect& area) { PaintPreview(painter, area); });
    SetDlgItemId(m_pArea, kPreviewArea);
    column->addWidget(m_pArea);
    // This order fixes m_pTexts: 0 width, 1 height, 2 colours, 3 file size, as OnSelectionChanged
    // fills them.
    const int ids[4] = {kWidthText, kHeightText, kColorsText, kSizeText};
    for (int i = 0; i < 4; ++i) {
        m_pTexts[i] = new QLabel(panel);
        SetDlgItemId(m_pTexts[i], ids[i]);
        column->addWidget(m_pTexts[i]);
    }
    m_pShowPreview = new QCheckBox("Show Preview", panel);
    SetDlgItemId(m_pShowPreview, kShowPreview);
    connect(m_pShowPreview, &QCheckBox::clicked, this, &CBmpDialog::OnShowPreviewClicked);
    column->addWidget(m_pShowPreview);
    column->addStretch(1);
    return panel;
}

void CBmpDialog::OnSelectionChanged(const QString& path)
{
    // The path is remembered even with previews off, so switching them on later can load it.
    m_csCurrent = path;
    if (!m_pShowPreview->isChecked()) {
        m_Preview = QImage();
        return;
    }
    const std::string name = path.toStdString();
    std::unique_ptr<PackedDib> dib = LoadPreviewBitmap(name.c_str());
    m_Preview = dib ? ToImage(*dib) : QImage();
    m_pArea->update();
    // Unreadable or non-24-bit files leave a null image, and the labels are cleared as well.
    if (m_Preview.isNull()) {
        ClearPreview();
        return;
    }
    // A failed size query sets error and shows 0; otherwise e.g. 150,000 bytes shows 146 Kb.
    std::error_code error;
    const auto bytes = std::filesystem::file_size(name, error);
    m_pTexts[0]->setText(QString::asprintf("Width: %d pixels", dib->Width()));
    m_pTexts[1]->setText(QString::asprintf("Height: %d pixels", dib->Height()));
    m_pTexts[2]->setText(ColorsText(dib->BitCount()));
    m_pTexts[3]->setText(QString::asprintf("Size: %ld Kb", error ? 0L : static_cast<long>(bytes / 1024)));
}

void CBmpDialog::OnShowPreviewClicked(bool checked)
{
    s_bShowPreview = checked;
    if (checked) {
        // Reloads the remembered current file at once rather than waiting for the next selection
        // change.
        OnSelectionChanged(m_csCurrent);
        return;
    }
    ClearPreview();
}

void CBmpDialog::ClearPreview()
{
    m_Preview = QImage();
    for (QLabel* text : m_pTexts)
        text->clear();
    m_pArea->update();
}

// Example: area 200x200 and image 400x100 give height 200 * 100 / 400 = 50 and top offset (200 -
// 50) / 2 = 75. A square image takes the second branch and fills the area. Non-positive sizes give
// an empty rect.
QRect CBmpDialog::PreviewRect(QSize imageSize, const QRect& area)
{
    const int w = imageSize.width();
    const int h = imageSize.height();
    if (w <= 0 || h <= 0)
        return {};
    if (h < w) {
        const int height = area.width() * h / w;
        return QRect(area.left(), area.top() + (area.height() - height) / 2, area.width(), height);
    }
    const int width = area.height() * w / h;
    return QRect(area.left() + (area.width() - width) / 2, area.top(), width, area.height());
}

void CBmpDialog::PaintPreview(QPainter& painter, const QRect& area) const
{
    if (m_Preview.isNull())
        return;
    painter.drawImage(PreviewRect(m_Preview.size(), area), m_Preview);
}

void CBmpDialog::accept()
{
    // Drops the decoded preview before the dialog closes.
    m_Preview = QImage();
    QFileDialog::accept();
}
