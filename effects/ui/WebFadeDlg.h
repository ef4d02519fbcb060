// The Web Fader settings dialog: the fade colour as hex text, from the
// colour dialog, or picked from anywhere on the screen by dragging from the
// pick area. A filter spec that does not mix is shown (and, on OK, kept)
// with an elliptical vignette, since without mixing the fader gives a plain
// canvas.
#pragma once

#include <string>

#include "effects/WebFade.h"
#include "engine/ui/EffectDlg.h"

class QPoint;

class CFadeDlg : public CEffectDlgOf<CWebFade> {
    Q_OBJECT
public:
    static constexpr int IDC_FADE_GROUP = 1631;
    static constexpr int IDC_HEX_EDIT = 1632;
    static constexpr int IDC_CHOOSE = 1633;
    static constexpr int IDC_SWATCH = 1634;
    static constexpr int IDC_PICK_AREA = 1635;
    static constexpr int kHexEditChars = 8;

    explicit CFadeDlg(CFilSpec* spec, QWidget* parent = nullptr);

    // Reads the colour of the screen at the global position into *colour;
    // when the screen cannot be read, white and the failure's message.
    virtual const char* ReadScreenColor(const QPoint& globalPos, COLORREF* colour) const;
    bool IsPicking() const { return m_bPicking; }

public slots:
    // The hex text is read before the frame's OK.
    void accept() override;

protected:
    void OnInitDialog() override;
    void OnControl(int id, CtlEvent event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ShowHexText();
    void ReadHexText();
    void ShowFadeColor();
    void EndPicking();

    std::string m_csHex;  // the edit box's text
    bool m_bPicking = false;
    COLORREF m_colLastPicked = 0;
};
