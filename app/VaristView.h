// The sequence view: a scrolling view of the image on show of one sequence,
// with zoom. It owns the drawing canvas into which every render's final mix
// writes; it paints a copy of the last finished picture, so a repaint never
// reads the canvas while the worker writes it.
#pragma once

#include <memory>
#include <string>

#include <QAbstractScrollArea>
#include <QImage>

#include "platform/sys/WinTypes.h"

class CDADC;
class CVarChildWnd;
class CVaristDoc;
class PackedDib;
class QPainter;
class QPrinter;

constexpr int kMinZoom = 5;
constexpr int kMaxZoom = 500;
constexpr int kZoomStep = 5;

class CVaristView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CVaristView(CVaristDoc* doc, QWidget* parent = nullptr);
    ~CVaristView() override;

    CVaristDoc* GetDocument() const { return m_pDoc; }
    CVarChildWnd* GetParentFrame() const;

    // Makes the drawing canvas of a new sequence from the bitmap (with a
    // border of borderPercent of the diagonal) and sizes the window to it;
    // null on failure. The view keeps the canvas.
    CDADC* CreateViewBitmap(const PackedDib* dib, bool skipWizard, double borderPercent, COLORREF borderColour,
                            bool askResize);
    CDADC* GetDrawingCanvas() const { return m_pDrwDC.get(); }
    int GetWidth() const;
    int GetHeight() const;
    // The smallest n >= 1 for which width / n is at most 75.
    int GetPreviewDivisor() const;
    // Takes the drawing canvas's picture for painting and repaints. Call on
    // the user-interface thread whenever the canvas holds a finished picture
    // and no worker writes it.
    void OnPictureChanged();

    int GetZoom() const { return m_iZoomPcent; }
    void OnZoomIn();
    void OnZoomOut();
    // View Size 30 %, 50 %, 70 %.
    void OnViewSize(int percent);
    void OnViewNormal();
    // Sizes the window to the canvas at the zoom.
    void ApplyZoom();
    // Sizes the window so its inside is w x h, within the main window's
    // area, restoring a maximised one.
    void SetFrameSize(int w, int h);
    // The document's title changed: the frames show it.
    void OnDocumentTitleChanged();

    // Save image file: asks for a file (the five written formats) and
    // writes the image on show; false when nothing was written.
    bool SaveImage();
    // The image on show to the clipboard inside a border of percent (0..40)
    // of its diagonal; false when nothing was copied.
    bool CopyBordered(double percent, COLORREF colour);
    // Copy Bordered: the border dialog, then the copy.
    void OnCopyBordered();
    // Internal copy and paste: the image on show as a new sequence.
    void OnCopyPasteInternal();
    // Writes the image on show to path (its format from the extension) and
    // records it as the current entry's file; false after the writer's
    // message.
    bool SaveImageTo(const std::string& path);

    // Print: the print dialog on the application's printer, then the
    // image on show on one page.
    void OnFilePrint();
    // Prints the image on show on printer; false when nothing was printed.
    bool PrintTo(QPrinter* printer);
    // Draws the image on show into a printable area of size area (device
    // pixels): the full width, centred vertically, or the full height,
    // centred horizontally, whichever fits.
    void PrintDraw(QPainter& painter, const QSize& area);
    // Where PrintDraw puts an image of size image in area.
    static QRect PrintRect(const QSize& image, const QSize& area);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool AskToReduce(const CDADC& canvas, SIZE* newSize);
    // Scroll ranges and steps for the zoomed picture.
    void UpdateScrollSizes();
    // The zoom a new sequence opens at in the main window's client area.
    void FitToMainWindow();
    QSize ZoomedSize() const;
    // What the sequence window adds around the view's picture area.
    QSize FrameDecoration() const;

    CVaristDoc* m_pDoc;
    std::unique_ptr<CDADC> m_pDrwDC;
    int m_iZoomPcent = 100;
    QImage m_Shown;
};

// The zoom a new sequence opens at: 100 when the image fits client, else
// 100 stepped down by 5 until it does not exceed the fitting percent (at
// least 5).
int InitialZoomFor(const SIZE& image, const SIZE& client);
