// The Composite Image settings dialog: prints across and down, their shift,
// border and shadow, the two colours, a button stepping the preview through
// ten seeds and the background under the prints.
#pragma once

#include "effects/CompositeImage.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"
#include "engine/ui/PreviewSeeds.h"

class CCompositeDlg : public CEffectDlgOf<CCompositeImage> {
    Q_OBJECT
public:
    static constexpr int IDC_XDIVS_EDIT = 1001;
    static constexpr int IDC_XDIVS_SLIDER = 1002;
    static constexpr int IDC_YDIVS_EDIT = 1003;
    static constexpr int IDC_YDIVS_SLIDER = 1004;
    static constexpr int IDC_POSVAR_EDIT = 1005;
    static constexpr int IDC_POSVAR_SLIDER = 1006;
    static constexpr int IDC_BORDER_EDIT = 1007;
    static constexpr int IDC_BORDER_SLIDER = 1008;
    static constexpr int IDC_SHADOW_EDIT = 1009;
    static constexpr int IDC_SHADOW_SLIDER = 1010;
    static constexpr int IDC_SHADOW_COLOR = 1011;
    static constexpr int IDC_BORDER_COLOR = 1012;
    static constexpr int IDC_RANDOM = 1013;
    static constexpr BkgGroupIds kBkgIds = {1014, 1015, 1016, 1017};
    static constexpr int kPreviewSeeds = 10;

    explicit CCompositeDlg(CFilSpec* spec, QWidget* parent = nullptr);

    const CPreviewSeeds& Seeds() const { return m_Seeds; }

protected:
    void OnInitDialog() override;

private:
    CPreviewSeeds m_Seeds;
};
