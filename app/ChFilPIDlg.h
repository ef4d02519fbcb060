// The effect chooser: the list of effects, fifteen ready-made examples of
// each drawn on a small copy of the original, and the way into the chosen
// effect's settings dialog ("Fine tune").
//
// The caller copies its filter spec into m_FilSpec, runs the dialog and,
// after OK, takes m_FilSpec back. The examples render synchronously on the
// user-interface thread, at twice the thumbnail's size, when they are
// shown. Only effects the program has built are listed (the factory would
// give a Sepia in place of any other).
//
// The plug-in run (which renders the result on the worker and writes it)
// derives from this dialog: it overrides ApplyFilter and OnFineTuneAccepted.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include <QDialog>

#include "engine/FilSpec.h"

class CDADC;
class CPaintArea;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

class CChFilPIDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kExamples = 15;
    // Control ids.
    static constexpr int kEffectList = 1639;
    static constexpr int kOriginalPicture = 1640;
    static constexpr int kExamplePicture = 1638;
    static constexpr int kPrevExample = 1647;
    static constexpr int kNextExample = 1645;
    static constexpr int kFineTune = 1646;
    static constexpr int kAAOn = 1691;
    static constexpr int kAAOff = 1692;
    static constexpr int kProgress = 1649;
    static constexpr int kVersionText = 1656;
    // The side of the two pictures.
    static constexpr int kPictureSide = 240;

    explicit CChFilPIDlg(QWidget* parent = nullptr);
    ~CChFilPIDlg() override;

    // The original image (not owned); a normal run takes the application's
    // current image when the dialog initialises.
    CDADC* m_pOrigDADC = nullptr;
    // The filter spec being chosen.
    CFilSpec m_FilSpec;

    // Fills the list and makes the examples; runs once, before the dialog
    // first shows.
    void InitDialog();
    // The catalogue row selected, and the example on show (0..14).
    int GetCurrentFilter() const { return m_iCurrFilter; }
    int GetCurrentExample() const { return m_iCurrExample; }
    // The filter spec of example k of catalogue row (null for an effect
    // not listed).
    const CFilSpec* GetExample(int row, int k) const;
    // The list position of the catalogue row, -1 when it is not listed.
    int ListPositionOf(int row) const;
    QListWidget* GetList() const { return m_pList; }
    // The example picture last drawn (null before the first).
    const CDADC* GetExamplePicture() const { return m_pExamplePicture.get(); }

    void OnSelectionChanged();
    void OnPrevExample();
    void OnNextExample();
    void OnFineTune();

    void setVisible(bool visible) override;

protected:
    // A plug-in render runs: the buttons that would start another or change
    // its settings are disabled meanwhile.
    virtual bool IsRendering() const { return false; }
    // Enables the buttons for the example on show and the render state.
    void EnableButtons();
    // Apply Filter: a normal run ends with OK.
    virtual void ApplyFilter();
    // After OK in the settings dialog: a normal run ends with OK.
    virtual void OnFineTuneAccepted();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void FillList();
    void MakeExamples();
    void ShowExample(int k);
    void PaintOriginal(QPainter& painter);
    void PaintExample(QPainter& painter);
    // The example picture of the current filter spec, rendered when the
    // filter spec changed since the last one.
    bool UpdateExamplePicture();

    std::unique_ptr<CDADC> m_pThumbnail;
    std::unique_ptr<CDADC> m_pExamplePicture;
    bool m_bExampleFailed = false;
    int m_iCurrExample = 0;
    int m_iCurrFilter = 0;
    // Per catalogue row; empty for the rows not listed.
    std::vector<std::vector<CFilSpec>> m_pExamples;
    // The catalogue row of every list line.
    std::vector<int> m_ListRows;
    CFilSpec m_StartSpec;
    bool m_bFineTuning = false;
    bool m_bInitDone = false;

    QListWidget* m_pList = nullptr;
    CPaintArea* m_pOriginal = nullptr;
    CPaintArea* m_pExample = nullptr;
    QPushButton* m_pPrev = nullptr;
    QPushButton* m_pNext = nullptr;
    QPushButton* m_pFineTune = nullptr;
    QPushButton* m_pApply = nullptr;
    QRadioButton* m_pAAOn = nullptr;
    QRadioButton* m_pAAOff = nullptr;
    QProgressBar* m_pProgress = nullptr;
};
