// Image Chaos: a symmetric patchwork of pieces of the picture. The top-left
// quarter is divided into cells; each gets a piece from a random place and,
// outside a triangle, an inset rectangle or an ellipse, a second piece from
// another place. The quarter is then mirrored into the other three.
#pragma once

#include "engine/Filter.h"
#include "engine/helpers/ValueTables.h"

class CDC;

// The sub-block types: the shape inside which a cell keeps its base piece.
enum eSubBlockType {
    SUBBLOCK_MIXED = 0,  // each cell draws one of the others
    SUBBLOCK_RISING_TRIANGLES = 1,
    SUBBLOCK_FALLING_TRIANGLES = 2,
    SUBBLOCK_RECTANGLES = 3,
    SUBBLOCK_ELLIPSES = 4,
};

extern const ValueTable kSubBlockTypeTable;
const char* GetSubBlockTypeDesc(int type);
int GetSubBlockTypeFromDesc(const char* text);

class CImageChaos : public CFilterImpl<CImageChaos> {
public:
    static constexpr int kType = 53;
    static constexpr const char* kName = "Image Chaos";
    static constexpr bool kVectorOutput = false;
    static constexpr int kRandomDraws = 2;

    static constexpr int kMinTiles = 2;
    static constexpr int kMaxTiles = 10;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    int m_iNumXTiles = 6;  // cells across the top-left quarter
    int m_iNumYTiles = 6;  // cells down it
    int m_eSubType = SUBBLOCK_MIXED;

    static constexpr SettingDecl<CImageChaos> kSettings[] = {
        setting::Int("m_eSubType", &CImageChaos::m_eSubType, SUBBLOCK_MIXED, SUBBLOCK_ELLIPSES),
        setting::Int("m_iNumXTiles", &CImageChaos::m_iNumXTiles, kMinTiles, kMaxTiles, "Detail (horizontal)"),
        setting::Int("m_iNumYTiles", &CImageChaos::m_iNumYTiles, kMinTiles, kMaxTiles, "Detail (vertical)"),
    };
};

// One cell of the patchwork, rectangles in input pixels.
struct CSubBlock {
    int m_eType = SUBBLOCK_RECTANGLES;
    RECT m_rcDest = RECT(0, 0, 10, 10);     // the cell in the top-left quarter
    RECT m_rcBase = RECT(0, 0, 10, 10);     // where the piece filling the cell comes from
    RECT m_rcOverlay = RECT(0, 0, 10, 10);  // where the piece outside the shape comes from
};

// The cells of the top-left quarter and the places of their pieces.
class CQuarterBlock {
public:
    static constexpr int kMaxBlocks = 100;

    CQuarterBlock(const CImageChaos* settings, const SIZE* imageSize);

    int GetNumSubBlocks() const { return m_iNumBlocks; }
    // Block index; block 0 (logged) for an index out of range.
    void GetSubBlockAt(CSubBlock* out, unsigned index) const;

private:
    CSubBlock m_Blocks[kMaxBlocks];
    int m_iNumBlocks = 0;
};

// Draws one cell on dest at the scale: the base piece, then the overlay
// piece outside the cell's shape.
void DrawSubBlock(CDC* dest, const CSubBlock* block, CDC* source, int s);
