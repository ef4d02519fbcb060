// The advanced area selection dialog: edits an HSV block (the colour the
// force field measures closeness to, the invert flag and the smoothing
// level) beside a thumbnail of the original as the force field sees it and
// a swatch of the selection colour.
//
// Hue, saturation and value are upright real pairs with the largest value at
// the top; the smoothing slider has level 8 at the top and the edge map (-1)
// at its foot (position = 7 - level).
#pragma once

#include <memory>

#include "imaging/HsvColor.h"
#include "imaging/ui/DialogBuilder.h"

class CDADC;
class QPainter;

class CHlsRgb : public CTableDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 154;
    static constexpr int IDC_THUMBNAIL = 1001;
    static constexpr int IDC_DEFAULT = 1002;
    static constexpr int IDC_INVERT = 1003;
    static constexpr int IDC_HUE_EDIT = 1004;
    static constexpr int IDC_HUE_SLIDER = 1005;
    static constexpr int IDC_SAT_EDIT = 1006;
    static constexpr int IDC_SAT_SLIDER = 1007;
    static constexpr int IDC_VAL_EDIT = 1008;
    static constexpr int IDC_VAL_SLIDER = 1009;
    static constexpr int IDC_SWATCH = 1010;
    static constexpr int IDC_SMOOTH_SLIDER = 1011;

    // Paints the intensity map of `in` under `block` as grey pixels into
    // `out` (same size); false on failure. Until the force-field code
    // installs one, the filtered thumbnail shows the plain thumbnail.
    using ThumbnailFilter = bool (*)(CDADC* out, CDADC* in, CHsvColor* block);
    static void SetThumbnailFilter(ThumbnailFilter filter);

    explicit CHlsRgb(QWidget* parent = nullptr);
    ~CHlsRgb() override;

    // Thumbnails of image at 1/divisor of its size (each side at least 2);
    // false, after a message, for no image or a divisor outside 1..64.
    bool CreateThumbnails(const CDADC* image, int divisor);

    // The area-selection command's protocol: thumbnails of the original at
    // its thumbnail step, a working copy of *block, and the copy written back
    // only on OK. True on OK.
    static bool EditAreaSelection(CHsvColor* block, const CDADC* original, QWidget* parent = nullptr);

    // The block the thumbnail is filtered with: the pairs' colour, the
    // working block's invert flag and its smoothing halved (the thumbnail is
    // small), the edge map (-1) kept as it is.
    CHsvColor ThumbnailBlock();
    // The colour of the pairs' hue, saturation and value.
    COLORREF SelectionColor();
    const CDADC* FilteredThumbnail() const { return m_pFilThumb.get(); }

    CHsvColor m_Hsv;        // the working block
    int m_iInvert = 0;      // the check box
    bool m_bOkPressed = false;

public slots:
    void accept() override;

protected:
    void OnInitDialog() override;
    void OnControl(int id, CtlEvent event) override;

private:
    void OnDefault();
    void LoadBlock();
    void RefreshThumbnail();
    void PaintThumbnail(QPainter& painter, const QRect& rect);
    int SmoothFromSlider() const;

    std::unique_ptr<CDADC> m_pOrgThumb;
    std::unique_ptr<CDADC> m_pFilThumb;
};
