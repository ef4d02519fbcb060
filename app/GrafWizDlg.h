// The graphics wizard: three modal steps (brightness and contrast, rotation,
// crop) that adjust a newly opened image before it starts a sequence. Each
// step dialog shows the image it receives on the left and its result on the
// right; Next passes the result on, Back returns to the previous step.
#pragma once

#include <memory>

#include "imaging/GrafWizOp.h"
#include "imaging/ui/DialogBuilder.h"

class CDADC;
class QImage;

// Runs the three steps on input (not taken over); the last step's result,
// owned by the caller, or null when the user cancelled or input is null or
// holds no pixels.
CDADC* RunGraphicsWizard(CDADC* input);

enum eWizCmd { ekCancelCmd = 1, ekNextCmd = 2, ekBackCmd = 3 };

// What every step dialog has: the picture it works on (not owned), its
// current result (owned until taken), the command that ended it, the two
// pictures and the Back, Next and Cancel buttons. Closing the window any
// other way leaves ekCancelCmd.
class CGrafWizStepDlg : public CTableDialog {
    Q_OBJECT
public:
    static constexpr int kText = 1002;
    static constexpr int kOrigPicture = 1011;
    static constexpr int kNewPicture = 1012;
    static constexpr int kNextButton = 1014;
    static constexpr int kBackButton = 1020;
    static constexpr int kPictureSide = 260;

    explicit CGrafWizStepDlg(QWidget* parent = nullptr);
    ~CGrafWizStepDlg() override;

    // The result, handed to the caller (null when there is none).
    CDADC* TakeNewImage();
    void FreeNewImage();

    // The first step has nowhere to go back to: its Back is disabled.
    void SetFirstStep(bool first);

    virtual void OnNext();
    virtual void OnBack();
    void reject() override;

    CDADC* m_pOrigImage = nullptr;
    CDADC* m_pNewImage = nullptr;
    eWizCmd eCmd = ekCancelCmd;

protected:
    // The step's own controls, then the two pictures, then the buttons.
    void BuildStep(const char* title, std::vector<CtlRow> controls);
    // Paints a canvas fitted into a picture control, the control first
    // filled with background when given.
    void PaintFitted(QPainter& painter, const CDADC* canvas, const QRect& area) const;
    virtual void PaintOrig(QPainter& painter, const QRect& area);
    virtual void PaintNew(QPainter& painter, const QRect& area);
    void EndWith(eWizCmd cmd);
    // The dialog has ended: the focus leaving its edit as it hides makes no
    // new result.
    bool HasEnded() const { return m_bEnded; }

private:
    bool m_bEnded = false;
};

class CBriConDlg : public CGrafWizStepDlg {
    Q_OBJECT
public:
    static constexpr int kBrightnessEdit = 1008;
    static constexpr int kBrightnessSlider = 1010;
    static constexpr int kContrastEdit = 1646;
    static constexpr int kContrastSlider = 1647;

    explicit CBriConDlg(QWidget* parent = nullptr);

    CGrafWizOpBriCon m_Op;

protected:
    void OnInitDialog() override;
    void OnControl(int id, CtlEvent event) override;

private:
    void MakePreview();
};

class CRotDlg : public CGrafWizStepDlg {
    Q_OBJECT
public:
    static constexpr int kAngleEdit = 1007;
    static constexpr int kAngleSlider = 1009;
    static constexpr int kPlus90 = 1015;
    static constexpr int kPlus180 = 1016;
    static constexpr int kMinus90 = 1017;
    static constexpr int kZero = 1018;
    static constexpr int kBackColor = 1398;

    explicit CRotDlg(QWidget* parent = nullptr);
    void OnNext() override;

    CGrafWizOpRot m_Op;

protected:
    void OnInitDialog() override;
    void OnControl(int id, CtlEvent event) override;
    void PaintNew(QPainter& painter, const QRect& area) override;

private:
    void SetAngle(double degrees);
    void EnableBackColor();
    void ChooseBackColor();
};

class CCropDlg : public CGrafWizStepDlg {
    Q_OBJECT
public:
    static constexpr int kSelectAll = 1021;
    // A selection narrower than this many displayed pixels shows no result.
    static constexpr int kMinSelection = 10;

    explicit CCropDlg(QWidget* parent = nullptr);
    void OnNext() override;

    CGrafWizOpCrop m_Op;

    // Where the image is shown in the left picture, in dialog coordinates.
    RECT DisplayedImage() const;

protected:
    void OnInitDialog() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void PaintOrig(QPainter& painter, const QRect& area) override;
    void PaintNew(QPainter& painter, const QRect& area) override;

private:
    // A dialog point within the displayed image or a tenth of its width
    // around it, made relative to the image's corner and clamped into it.
    bool AcceptPoint(QPoint at, POINT* out) const;
    bool IsSelectionTooSmall() const;
    void ApplySelection();
    void SelectAll();
    // The selection, corners ordered, relative to the displayed image.
    RECT Selection() const;
    RECT SelectionInImage(const RECT& selection) const;
    // Inverts the pixels under the selection's outline in the shown image.
    static void InvertOutline(QImage& shown, const RECT& selection);

    POINT m_Start{};
    POINT m_End{};
    POINT m_Current{};
    bool m_bDragging = false;
    bool m_bSelectionMade = false;
};
