// The Color TV settings dialog: one slider of tile sizes in steps of three
// pixels, so a confirmed tile width is always a multiple of three.
#pragma once

#include "effects/ColorTV.h"
#include "engine/ui/EffectDlg.h"

class CColTvDlg : public CEffectDlgOf<CColorTV> {
    Q_OBJECT
public:
    static constexpr int IDC_PIXEL_SIZE = 1621;

    explicit CColTvDlg(CFilSpec* spec, QWidget* parent = nullptr);

    // The slider's position, in thirds of the tile width.
    int GetPosition() const { return m_iPosition; }

public slots:
    void accept() override;

protected:
    void OnInitDialog() override;
    void OnControl(int id, CtlEvent event) override;

private:
    int m_iPosition = 1;
};
