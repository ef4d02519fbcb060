// The steps of the graphics wizard that adjusts an opened image before it
// becomes a sequence's original: brightness and contrast, rotation and
// cropping. Each step is a small value that makes a new canvas from an
// input canvas; the wizard's dialogs edit copies of them.
#pragma once

#include <memory>

#include "platform/sys/WinTypes.h"

class CDADC;
struct DibSurface;

class CGrafWizOp {
public:
    virtual ~CGrafWizOp() = default;
    // 1 crop, 2 rotation, 3 brightness and contrast.
    virtual int GetType() const = 0;
    // A new canvas made from in, owned by the caller; null when it cannot be made.
    virtual CDADC* Apply(const CDADC* in) const = 0;
    virtual CGrafWizOp* Clone() const = 0;

    bool IsEnabled() const { return m_bEnabled; }
    void Enable(bool enabled) { m_bEnabled = enabled; }

protected:
    bool m_bEnabled = false;  // only the crop step looks at it
};

class CGrafWizOpBriCon : public CGrafWizOp {
public:
    int GetType() const override { return 3; }
    CDADC* Apply(const CDADC* in) const override;
    CGrafWizOp* Clone() const override { return new CGrafWizOpBriCon(*this); }

    double GetBrightness() const { return m_dBrightness; }
    void SetBrightness(double factor) { m_dBrightness = factor; }
    double GetContrast() const { return m_dContrast; }
    void SetContrast(double factor) { m_dContrast = factor; }

private:
    double m_dBrightness = 1.0;
    double m_dContrast = 1.0;
};

class CGrafWizOpRot : public CGrafWizOp {
public:
    int GetType() const override { return 2; }
    // Turned by minus the angle in RotateDADC's sense, so the angle shown to
    // the user turns clockwise on the screen.
    CDADC* Apply(const CDADC* in) const override;
    CGrafWizOp* Clone() const override { return new CGrafWizOpRot(*this); }
    // For a render: Apply's picture of the source painted centred on the
    // target (cut where it is larger), as blitting Apply's canvas there
    // would, without making that canvas. False when Apply would fail, or
    // when the render's stop (bAbort) ends it, the target partly painted.
    bool PaintCentredOn(const DibSurface& source, CDADC* target) const;

    double GetAngle() const { return m_dAngle; }
    void SetAngle(double degrees) { m_dAngle = degrees; }
    COLORREF GetFillColor() const { return m_FillColor; }
    void SetFillColor(COLORREF colour) { m_FillColor = colour; }

private:
    double m_dAngle = 0.0;
    COLORREF m_FillColor = RGB(100, 100, 100);
};

class CGrafWizOpCrop : public CGrafWizOp {
public:
    int GetType() const override { return 1; }
    // Disabled: a copy. Enabled: the rectangle when it is a non-empty part
    // of the image with right < width and bottom < height, else a message
    // and a copy of the whole image.
    CDADC* Apply(const CDADC* in) const override;
    CGrafWizOp* Clone() const override { return new CGrafWizOpCrop(*this); }

    const RECT& GetRect() const { return m_Rect; }
    void SetRect(const RECT& rect) { m_Rect = rect; }

private:
    RECT m_Rect{0, 0, 4000, 4000};
};

// The wizard's three steps, in order: 0 brightness and contrast, 1
// rotation, 2 crop.
class CGrafWizOpSet {
public:
    CGrafWizOpSet();
    CGrafWizOpSet(const CGrafWizOpSet&) = delete;
    CGrafWizOpSet& operator=(const CGrafWizOpSet&) = delete;

    unsigned GetCount() const { return kCount; }
    // A clone of step i, owned by the caller; i out of range shows a message
    // and gives a clone of step 0. Null once the steps are deleted.
    CGrafWizOp* GetWizOpCopy(unsigned i) const;
    // Replaces step i (0..2) by a clone of op; i out of range shows a message.
    void SetWizOp(const CGrafWizOp* op, unsigned i);
    void DeleteOps();

private:
    static constexpr unsigned kCount = 3;
    std::unique_ptr<CGrafWizOp> m_Ops[kCount];
};
