// The liners and noders that draw a node network in the style of the
// Primitive Art, Ivy and Ditsies effects. Node positions are field pixels;
// each drawer multiplies them by its scale.
#pragma once

#include <functional>
#include <memory>

#include "engine/helpers/NodeNetwork.h"
#include "platform/gdi/GdiObjects.h"

class CPolygon;

// What the Ditsies drawers read of their effect: sizes in percent of the
// image diagonal and the effect's random palette pick.
struct CDitsiesNetworkStyle {
    double m_LeafSizePcent = 1.625;
    double m_LineWidthPcent = 1.0;
    std::function<COLORREF()> GetRandomPaletteColor;
};

// Each link a soft stroke: passes from wide and dim (merged into the canvas)
// to one scale unit wide in the full colour.
class CPrimitiveLinerFunc : public CLinerFunc {
public:
    CPrimitiveLinerFunc(COLORREF colour, int passes);
    void Draw(CDC* dc, CPsOp* ps, const std::vector<CConnex>& links, const std::vector<CFFPnt>& nodes,
              int scale) override;

private:
    COLORREF m_Colour;
    int m_iPasses;
};

// Each link a wavy stem of 3 to 5 points with a leaf at about every third.
class CIvyLinerFunc : public CLinerFunc {
public:
    // The leaf size is leafPcent (held within 2..6) of the size's diagonal.
    CIvyLinerFunc(COLORREF colour1, COLORREF colour2, double leafPcent, const SIZE* size);
    ~CIvyLinerFunc() override;
    void Draw(CDC* dc, CPsOp* ps, const std::vector<CConnex>& links, const std::vector<CFFPnt>& nodes,
              int scale) override;

private:
    COLORREF m_Colour1;  // leaf fill
    COLORREF m_Colour2;  // leaf outline
    int m_iLeafSize;
    std::unique_ptr<CPolygon> m_pLeaf;
};

// Each link a quarter ellipse in a palette colour.
class CDitsieLinerFunc : public CLinerFunc {
public:
    CDitsieLinerFunc(const CDitsiesNetworkStyle* effect, const SIZE* size);
    void Draw(CDC* dc, CPsOp* ps, const std::vector<CConnex>& links, const std::vector<CFFPnt>& nodes,
              int scale) override;

private:
    const CDitsiesNetworkStyle* m_pEffect;
    int m_iPenWidth;
};

// Each node a shape sized by its value: 2 a circle, 1 a square, any other a
// triangle, turned at random, outlined in passes like the Primitive liner.
class CPrimitiveNoderFunc : public CNoderFunc {
public:
    CPrimitiveNoderFunc(COLORREF lineColour, COLORREF fillColour, int size, int passes, int shape, int scale);
    void Draw(CDC* dc, CPsOp* ps, const CFFPnt& node) override;

private:
    COLORREF m_colLine;
    COLORREF m_colFill;
    int m_iSize;
    int m_iPasses;
    int m_iShape;
    CPen m_Pen;
    CBrush m_Brush;
};

// Each node a cluster of one to four leaves.
class CIvyNoderFunc : public CNoderFunc {
public:
    CIvyNoderFunc(COLORREF colour1, COLORREF colour2, double leafPcent, const SIZE* size, int scale);
    ~CIvyNoderFunc() override;
    void Draw(CDC* dc, CPsOp* ps, const CFFPnt& node) override;

private:
    int m_iLeafSize;
    COLORREF m_Colour1;  // leaf fill
    COLORREF m_Colour2;  // leaf outline
    std::unique_ptr<CPolygon> m_pLeaf;
};

// Each node a sprig: three spokes a third of a turn apart, each ending in a
// disc, each in a palette colour.
class CDitsieNoderFunc : public CNoderFunc {
public:
    CDitsieNoderFunc(const CDitsiesNetworkStyle* effect, const SIZE* size, int scale);
    void Draw(CDC* dc, CPsOp* ps, const CFFPnt& node) override;

private:
    int m_iLeafSize;
    int m_iPenWidth;
    const CDitsiesNetworkStyle* m_pEffect;
    CPen m_Pen;
    CBrush m_Brush;
};
