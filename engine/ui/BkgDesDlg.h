// The background designer: edits a background design (geometry, two
// colours, ripple frequency, centre and tilt angle) beside a live sample of
// it. Effect dialogs open it from their "&Select Colors..." button (mode 0);
// the new-gradient-image command opens it in mode 1, where it also asks for
// the new image's width and height.
#pragma once

#include "imaging/Bkg.h"
#include "imaging/ui/DialogBuilder.h"

class QPainter;
class QRect;

class CBkgDesDlg : public CTableDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 237;
    static constexpr int IDC_HEADING = 1801;
    static constexpr int IDC_GEOMETRY_FIRST = 1802;  // the six radios, geometry 0 .. 5
    static constexpr int IDC_SAMPLE = 1810;
    static constexpr int IDC_CENTER_HINT = 1811;
    static constexpr int IDC_COLOR1 = 1812;
    static constexpr int IDC_COLOR1_SWATCH = 1813;
    static constexpr int IDC_COLOR2 = 1814;
    static constexpr int IDC_COLOR2_SWATCH = 1815;
    static constexpr int IDC_SWAP = 1816;
    static constexpr int IDC_RIPPLE_EDIT = 1817;
    static constexpr int IDC_RIPPLE_SLIDER = 1818;
    static constexpr int IDC_ANGLE_EDIT = 1819;
    static constexpr int IDC_ANGLE_SLIDER = 1820;
    static constexpr int IDC_SIZE_GROUP = 1821;
    static constexpr int IDC_WIDTH_EDIT = 1822;
    static constexpr int IDC_WIDTH_SLIDER = 1823;
    static constexpr int IDC_HEIGHT_EDIT = 1824;
    static constexpr int IDC_HEIGHT_SLIDER = 1825;

    static constexpr int kMinImageSide = 20;
    static constexpr int kMaxImageSide = 8500;

    enum eMode { kEffectBackground = 0, kNewGradientImage = 1 };

    explicit CBkgDesDlg(QWidget* parent = nullptr);

    // The caller's protocol for an effect's background: the designer on a
    // copy of *design, the copy written back only on OK. True on OK.
    static bool EditDesign(CBkg* design, QWidget* parent = nullptr);

    CBkg m_Bkg;  // the working design
    int m_iMode = kEffectBackground;
    int m_iWidth = 400;   // the new image's size (mode 1)
    int m_iHeight = 300;

protected:
    void OnInitDialog() override;
    void OnControl(int id, CtlEvent event) override;
    void OnEnablingUpdated() override;
    void OnHelp() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnSwapColors();
    void OnSampleClick(const QPoint& pos);
};

// Paints the design over rect (a background sample in a dialog).
void PaintBkgSample(QPainter& painter, const QRect& rect, const CBkg& design);
