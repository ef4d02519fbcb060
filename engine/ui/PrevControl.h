// The live preview panel of every effect settings dialog: a square picture
// of the dialog's working copy of the effect applied to a thumbnail of the
// preview image, under it the final-mix controls ("Mix" and "Sharpness"
// sliders and the mix geometry list) and, for some dialogs, a click on the
// picture that moves a centre or position.
//
// Life in a dialog: constructed with it; SetFilSpec (and SetClickFunc)
// while the dialog is constructed; Init when it is initialised (the panel's
// controls go into the dialog's side panel, ids above the dialog's highest);
// RefreshPreview whenever the picture frame paints; GreyUpdate with the
// dialog's own enabling; UpdateFilSpec on OK only.
//
// The panel listens to its own controls (no messages need forwarding). It
// renders synchronously on the user-interface thread, seeded with its seed,
// and reuses its picture while the effect's settings (IsEqual), the mix, the
// HSV block and the seed are those of the last render. A render that fails
// is reported once and not tried again until one of those changes.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QObject>

#include "engine/MixSpec.h"
#include "imaging/HsvColor.h"
#include "platform/sys/WinTypes.h"

class CDADC;
class CFilSpec;
class CFilter;
class CPaintArea;
class CTableDialog;
class QComboBox;
class QLabel;
class QPainter;
class QPoint;
class QSlider;
class QWidget;

class CPrevControl : public QObject {
    Q_OBJECT
public:
    // A click on the picture: x from -1 (left edge) to 1 (right edge), y from
    // -1 (bottom) to 1 (top), 0 at the centre.
    using ClickFunc = std::function<void(double x, double y)>;
    using ClickCallback = void (*)(double x, double y, void* dataA, void* dataB, void* dataC);

    // The thumbnail's longer side: 55 percent of the dialog's height within
    // these bounds, so that every preview is large enough to judge and cheap
    // to render.
    static constexpr int kMinPreviewSide = 160;
    static constexpr int kMaxPreviewSide = 256;
    static constexpr int kNoControlsMaxId = 3000;

    CPrevControl();
    ~CPrevControl() override;
    CPrevControl(const CPrevControl&) = delete;
    CPrevControl& operator=(const CPrevControl&) = delete;

    // Binds the filter spec the dialog edits and starts from its mix, HSV
    // block and seed.
    void SetFilSpec(CFilSpec* spec);
    // The title (when not empty) replaces "Preview" under the picture.
    void SetClickFunc(ClickFunc func, const char* title);
    void SetClickFunc(ClickCallback callback, void* dataA, const char* title, void* dataB, void* dataC);

    // Adds the panel's controls to the dialog's side panel. Mode 1 renders
    // the effect at the thumbnail's size, any other mode at twice that.
    void Init(CTableDialog* dlg, int mode);

    // Brings the picture up to date for effect (rendering only when needed)
    // and paints it, with the frame, through painter (the frame's own).
    void RefreshPreview(CFilter* effect, QPainter* painter);
    // Brings the picture up to date without painting; false when there is
    // none (no render possible, or the last one failed).
    bool UpdatePicture(CFilter* effect);
    // Enables the Mix controls for any geometry but 0, the Sharpness
    // controls for geometries other than 0 and 1.
    void GreyUpdate();
    // Writes mix, HSV block and seed into the bound filter spec.
    void UpdateFilSpec();

    int GetRandomSeed() const { return m_iSeed; }
    // The preview's seed (kept by UpdateFilSpec); redraws the picture.
    void SetRandomSeed(int seed);

    const CMixSpec& GetMixSpec() const { return m_MixSpec; }
    // The mix the preview starts from instead of the filter spec's (kept
    // by UpdateFilSpec); the controls show it.
    void SetMixSpec(const CMixSpec& mix);
    bool IsTwoTimes() const { return m_bTwoTimes; }
    int GetPreviewSide() const { return m_iPreviewSide; }
    const std::string& GetTitle() const { return m_csTitle; }
    // The last rendered picture (the drawing canvas of the final mix).
    const CDADC* GetPicture() const { return m_pPicture.get(); }
    // Where the picture lies in the frame (frame coordinates).
    const RECT& GetPictureRect() const { return m_PictureRect; }
    // How many renders ran (reuses not counted).
    int GetRenderCount() const { return m_iRenderCount; }
    CPaintArea* GetFrame() const { return m_pFrame; }
    // Repaints the picture frame.
    void Invalidate();

    // Control ids: the frame is the dialog's highest id + 1, the title + 2,
    // then Mix slider, Mix label, Sharpness slider, Sharpness label and mix
    // list + 3 .. + 7.
    int m_iFrameId = 0;
    int m_iTitleId = 0;
    int m_iMixSliderId = 0;
    int m_iMixLabelId = 0;
    int m_iSharpSliderId = 0;
    int m_iSharpLabelId = 0;
    int m_iMixListId = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int GetControlData();
    void CreatePreviewControls();
    QSlider* MakeMixSlider(QWidget* panel, int position);
    void FillMixCombo();
    void OnMixScroll(int position);
    void OnSharpScroll(int position);
    void OnMixListChanged(int index);
    void OnPreviewPress(const QPoint& pos);
    void WriteLabels();
    bool IsLastAttempt(const CFilter& effect) const;
    bool Render(CFilter* effect);
    void RememberAttempt(const CFilter& effect, bool ok);
    void SetPictureRect(SIZE size);
    void DrawPicture(QPainter* painter);

    CTableDialog* m_pDlg = nullptr;
    std::unique_ptr<CDADC> m_pPicture;
    CPaintArea* m_pFrame = nullptr;
    RECT m_FrameRect{};    // the square the picture is fitted into, frame coordinates
    RECT m_PictureRect{};  // the part of it the picture covers
    SIZE m_PictureSize{10, 10};
    ClickFunc m_ClickFunc;
    std::string m_csTitle = "Preview";
    QLabel* m_pTitle = nullptr;
    QSlider* m_pMixSlider = nullptr;
    QLabel* m_pMixLabel = nullptr;
    QSlider* m_pSharpSlider = nullptr;
    QLabel* m_pSharpLabel = nullptr;
    QComboBox* m_pMixList = nullptr;
    bool m_bTwoTimes = false;
    CMixSpec m_MixSpec;
    CHsvColor m_HsvColor;
    // The last attempt to render: its settings, and whether it succeeded.
    CHsvColor m_LastHsvColor;
    CMixSpec m_LastMixSpec;
    std::unique_ptr<CFilter> m_pLastFilter;
    bool m_bLastFailed = false;
    CFilSpec* m_pFilSpec = nullptr;
    int m_iSeed = 33;
    int m_iLastSeed = 39;
    int m_iPreviewSide = 0;
    int m_iRenderCount = 0;
};
