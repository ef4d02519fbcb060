// The sequence overview: the thumbnails of one sequence (one per entry, 0
// the original) and the dialog that shows five of them at a time with the
// current entry in the middle and closes on the one the user clicks.
//
// COvDlg is the store the document owns for its whole life; DoModal shows
// it in a COvDlgWindow made for that run.
#pragma once

#include <array>
#include <memory>
#include <string>

#include <QDialog>

#include "app/VaristDoc.h"

class CDADC;
class CPaintArea;
class QLabel;

class COvDlg {
public:
    static constexpr int kThumbnailSide = 100;
    static constexpr int kLabelChars = 8;
    // Control ids of the dialog.
    static constexpr int kPictureArea = 1150;
    static constexpr int kFirstNumber = 1159;
    static constexpr int kFirstLabel = 1164;
    static constexpr int kCells = 5;

    COvDlg();
    ~COvDlg();
    COvDlg(const COvDlg&) = delete;
    COvDlg& operator=(const COvDlg&) = delete;

    // A thumbnail of image (longer side 100) labelled with the first 8
    // characters of label, at the next index, which becomes current; the
    // index, or 0 after a message when it is refused.
    int AddToThumbnails(const CDADC* image, const char* label);
    // Removes thumbnail i (0 < i < count), the later ones moving down.
    void RemoveThumbnailAt(int i);
    // Ignores an index outside 0..count - 1.
    void SetCurrent(int i);
    int GetCurrent() const { return m_iCurrent; }
    int GetCount() const { return m_iCount; }
    const CDADC* GetThumbnail(int i) const;
    const std::string& GetLabel(int i) const { return m_Labels[static_cast<size_t>(i)]; }
    SIZE GetImageSize() const { return m_ImageSize; }

    // Runs the dialog with the current entry in the middle; true after OK
    // (read GetCurrent then).
    bool DoModal(QWidget* parent);

private:
    std::array<std::unique_ptr<CDADC>, kMaxSequenceEntries> m_Thumbnails;
    int m_iCount = 0;
    int m_iCurrent = -1;
    SIZE m_ImageSize{100, 100};
    std::array<std::string, kMaxSequenceEntries> m_Labels;
};

// The overview dialog on a store: "|<<", "<<", ">>", ">>|" and the arrow
// keys move the middle entry; a click on a thumbnail picks it.
class COvDlgWindow : public QDialog {
    Q_OBJECT
public:
    COvDlgWindow(COvDlg& store, QWidget* parent = nullptr);

    // The cell side in pixels; the picture area is five cells wide.
    static constexpr int kCellSide = 120;

    void GoFirst();
    void GoBack();
    void GoForward();
    void GoLast();
    // A left click at (x, y) in the picture area's coordinates.
    void ClickAt(int x, int y);
    // The rectangle of the five cells inside the picture area.
    QRect CellsArea() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Paint(QPainter& painter);
    void PaintCell(QPainter& painter, const QRect& cell, int entry, bool middle);
    QRect ThumbnailRect(const QRect& cell) const;
    void Moved();

    COvDlg& m_Store;
    CPaintArea* m_pArea = nullptr;
    std::array<QLabel*, COvDlg::kCells> m_Numbers{};
    std::array<QLabel*, COvDlg::kCells> m_CellLabels{};
};
