// The file-open dialog of the open-image command: the file dialog with a
// preview panel on its right showing the selected picture, its size in
// pixels, its colours and its file size. The show-preview choice is kept for
// the rest of the run.
#pragma once

#include <memory>
#include <string>

#include <QFileDialog>
#include <QImage>

#include "platform/sys/WinTypes.h"

class CPaintArea;
class PackedDib;
class QCheckBox;
class QLabel;

// The picture of an image file the program opens, or null for a folder, a
// missing file, an unknown extension or a file that cannot be read.
std::unique_ptr<PackedDib> LoadPreviewBitmap(const char* path);

class CBmpDialog : public QFileDialog {
    Q_OBJECT
public:
    static constexpr int kPreviewArea = 5001;
    static constexpr int kWidthText = 5002;
    static constexpr int kHeightText = 5003;
    static constexpr int kColorsText = 5004;
    static constexpr int kSizeText = 5005;
    static constexpr int kShowPreview = 5006;
    // The image types the program opens, one filter each and one for all
    // of them, written "label|patterns|...".
    static constexpr const char* kImageFilter =
        "Bitmap   (*.BMP)|*.BMP|Targa    (*.TGA)|*.TGA|Jpeg     (*.JPG)|*.JPG|Pcx      (*.PCX)|*.PCX|PNG      "
        "(*.PNG)|*.PNG|All Files(*.*)|*.PNG;*.TGA;*.BMP;*.JPG;*.PCX|";

    // open: an open dialog (else a save dialog); fileName: the selection it
    // starts with, a folder to start in or empty; filter: written
    // "label|patterns|...".
    CBmpDialog(bool open, const char* defaultExtension, const char* fileName, const char* filter,
               QWidget* parent = nullptr);
    ~CBmpDialog() override;

    // "Select image to open" in startFolder with filter *filterIndex (0..5)
    // chosen; the chosen path, empty when cancelled. After OK *filterIndex
    // holds the filter the user chose.
    static std::string RunOpenImage(const std::string& startFolder, int* filterIndex, QWidget* parent = nullptr);

    // Whether the panel shows previews; shared by every dialog of the run.
    static bool s_bShowPreview;

    // Where a picture of imageSize is drawn in area: the full width, centred
    // vertically, when wider than tall, else the full height, centred
    // horizontally.
    static QRect PreviewRect(QSize imageSize, const QRect& area);

    // The panel's reaction to a new current file and to its check box.
    void OnSelectionChanged(const QString& path);
    void OnShowPreviewClicked(bool checked);

    const QImage& PreviewImage() const { return m_Preview; }

    void accept() override;

private:
    QWidget* MakePanel();
    void ClearPreview();
    void PaintPreview(QPainter& painter, const QRect& area) const;

    QImage m_Preview;
    QString m_csCurrent;
    CPaintArea* m_pArea = nullptr;
    QCheckBox* m_pShowPreview = nullptr;
    QLabel* m_pTexts[4] = {};
};
