// The drawing model behind the DXF reader: drawing entities of ten kinds,
// the layer table, the owning entity list and named blocks; and the small
// message channels of the vector-shape code.
//
// Entities point at the name of a layer record of their drawing's layer
// table and inserts at a block of their drawing, so nothing taken from a
// drawing may outlive it.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "imaging/Geometry.h"
#include "platform/sys/WinTypes.h"

class CDC;
class CDxfFile;
class CDxfBlock;

// ---------------------------------------------------------------------------
// Message and error channels of the vector-shape code.

// A task-modal box with OK and the caption "DxfMsg" (DxfWalertBox, with an
// icon, lives beside the other boxes in Logger.h).
int DxfMsgBox(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Debugger output: written to stderr in debug builds, dropped otherwise.
void DxfDebugOut(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The DXF error reporter. It discards what it is given: callers learn of a
// failure from their result (false, null or what was read).
void DxfError(const char* format, ...) __attribute__((format(printf, 1, 2)));

double DxfDegToRad(double degrees);
// The name in lower case: layer and block names match without regard to case.
std::string DxfFoldName(const char* name);
// The DXF arbitrary-axis algorithm: the object x and y axes of the plane whose
// normal is n, both normalised.
void ArbitraryAxis(const CVec& n, CVec* ax, CVec* ay);

// DXF colour numbers: 1..255 palette entries, 256 "by layer".
constexpr int kDxfColorByLayer = 256;
// The palette colour of a colour number (0..255; others read as 7, black).
COLORREF DxfPaletteColor(int colourNumber);

// ---------------------------------------------------------------------------
// Layers.

// A pen description of a layer. Entities draw with the device context's
// current pen, so no platform pen is made from it.
struct CLayerPen {
    COLORREF m_Color = RGB(255, 255, 255);
    int m_iStyle = 0;
    int m_iWidth = 1;

    void SetColor(COLORREF c) { m_Color = c; }
    void SetStyle(int style) { m_iStyle = style; }
    void SetWidth(int width) { m_iWidth = width; }
};

constexpr size_t kDxfLayerNameChars = 255;

struct CLayer {
    char m_szName[kDxfLayerNameChars + 1] = {};
    BYTE m_bOn = 1;  // 0: off or frozen
    int m_iColor = 7;
    int m_iLineStyle = 0;
    CLayerPen m_DrawPen;   // black
    CLayerPen m_ColorPen;  // the layer's palette colour
};

constexpr unsigned kMaxDxfLayers = 1024;

class CLayerTable {
public:
    // Holds layer "0" (colour 7, on).
    CLayerTable();
    CLayerTable(const CLayerTable&) = delete;
    CLayerTable& operator=(const CLayerTable&) = delete;

    // Adds a layer, or updates the colour of the layer of that name (any
    // case) and returns it; null for a bad name or a full table.
    CLayer* AddLayer(const char* name, int colour, int style, BYTE on);
    // The first layer of that name (any case); layer 0 when there is none;
    // null only for an empty table.
    CLayer* GetLayerPtrFromName(const char* name) const;
    bool IsLayerOn(const char* name) const;
    void RemoveAll();
    // RemoveAll, then layer "0".
    void Reset();
    unsigned GetCount() const { return static_cast<unsigned>(m_Layers.size()); }
    CLayer* GetLayer(unsigned i) const { return i < m_Layers.size() ? m_Layers[i].get() : nullptr; }

private:
    std::vector<std::unique_ptr<CLayer>> m_Layers;
    std::unordered_map<std::string, CLayer*> m_ByName;  // folded names
};

// ---------------------------------------------------------------------------
// Entities.

class CDxfEntity {
public:
    CDxfEntity() = default;
    CDxfEntity(const CDxfEntity&) = default;
    CDxfEntity& operator=(const CDxfEntity&) = default;
    virtual ~CDxfEntity() = default;

    // The entity's DXF group lines; with a drawing, coordinates and lengths
    // pass through its offset and scale first.
    virtual void WriteGroups(FILE* f, const CDxfFile* norm) const = 0;
    // A new entity of the same kind, layer, colour and data; null on failure.
    virtual std::unique_ptr<CDxfEntity> Clone() const = 0;
    virtual int GetTypeId() const = 0;
    virtual const char* GetTypeName() const = 0;
    virtual void Normalize(const CDxfFile* norm) = 0;
    // About the origin (radians); stored angles gain the angle in degrees.
    // An angle of exactly 0 changes nothing.
    virtual void Rotate(double angle) = 0;
    // The bounding box; kinds that have none leave min and max alone.
    virtual void GetExtents(CVec* min, CVec* max) const = 0;
    // Draws with the device context's current pen and brush.
    virtual void DrawIntoDC(CDC* dc, const CMatrix& m) const = 0;

    // 1..256; other values are ignored.
    void SetColor(int n);
    int GetColor() const { return m_iColor; }
    // The pointer is kept, not the text: it names a layer of the drawing.
    void SetLayer(const char* name);
    // "0" when none is set or it is empty.
    const char* GetLayerName() const;

protected:
    // Group 8 with the layer and, unless by layer, group 62 with the colour.
    void WriteCommonGroups(FILE* f) const;

private:
    const char* m_pLayerName = nullptr;
    int m_iColor = kDxfColorByLayer;
};

enum eDxfEntityType {
    kDxfPoint = 0,
    kDxfLine = 1,
    kDxfPline = 2,
    kDxfCircle = 3,
    kDxfEllipse = 4,
    kDxfArc = 5,
    kDxfText = 6,
    kDxfMesh = 7,
    kDxfPgonMesh = 8,
    kDxfInsert = 9,
};

class CDxfPoint : public CDxfEntity {
public:
    CVec m_Pos;

    void WriteGroups(FILE* f, const CDxfFile* norm) const override;
    std::unique_ptr<CDxfEntity> Clone() const override { return std::make_unique<CDxfPoint>(*this); }
    int GetTypeId() const override { return kDxfPoint; }
    const char* GetTypeName() const override { return "POINT"; }
    void Normalize(const CDxfFile* norm) override;
    void Rotate(double angle) override;
    void GetExtents(CVec* min, CVec* max) const override;
    void DrawIntoDC(CDC* dc, const CMatrix& m) const override;
};

class CDxfLine : public CDxfEntity {
public:
    CVec m_Start;
    CVec m_End;

    void WriteGroups(FILE* f, const CDxfFile* norm) const override;
    std::unique_ptr<CDxfEntity> Clone() const override { return std::make_unique<CDxfLine>(*this); }
    int GetTypeId() const override { return kDxfLine; }
    const char* GetTypeName() const override { return "LINE"; }
    void Normalize(const CDxfFile* norm) override;
    void Rotate(double angle) override;
    void GetExtents(CVec* min, CVec* max) const override;
    void DrawIntoDC(CDC* dc, const CMatrix& m) const override;
};

struct CDxfVertex {
    double m_Bulge = 0.0;
    double m_StartWidth = 0.0;
    double m_EndWidth = 0.0;
    CVec m_Pos;
};

class CDxfPline : public CDxfEntity {
public:
    void WriteGroups(FILE* f, const CDxfFile* norm) const override;
    std::unique_ptr<CDxfEntity> Clone() const override { return std::make_unique<CDxfPline>(*this); }
    int GetTypeId() const override { return kDxfPline; }
    const char* GetTypeName() const override { return "POLYLINE"; }
    void Normalize(const CDxfFile* norm) override;
    void Rotate(double angle) override;
    void GetExtents(CVec* min, CVec* max) const override;
    void DrawIntoDC(CDC* dc, const CMatrix& m) const override;

    void AddVertex(const CVec& pos, double bulge, double startWidth, double endWidth);
    void AddVertexXY(double x, double y, double startWidth, double endWidth);
    void AddVertexXYZ(double x, double y, double z);
    // Nothing when there are no vertices.
    void SetLastBulge(double bulge);
    // No vertices any more; the storage is kept for the next ones.
    void ClearVertices() { m_Vertices.clear(); }
    // Vertex 0 (after a warning box) for an index out of range; (0, 0, 0)
    // when there are no vertices at all.
    CVec GetVertexAt(unsigned i) const;
    double GetStartWidthAt(unsigned i) const;
    const CDxfVertex& GetVertexRecord(unsigned i) const { return m_Vertices[i]; }
    unsigned GetNumVertices() const { return static_cast<unsigned>(m_Vertices.size()); }

    void SetClosed(bool closed) { m_bClosed = closed ? 1 : 0; }
    bool IsClosed() const { return m_bClosed != 0; }
    bool Is3D() const { return m_b3D != 0; }
    void SetDefaultStartWidth(double w) { m_DefStartWidth = w; }
    void SetDefaultEndWidth(double w) { m_DefEndWidth = w; }
    double GetDefaultStartWidth() const { return m_DefStartWidth; }
    double GetDefaultEndWidth() const { return m_DefEndWidth; }

private:
    BYTE m_bClosed = 0;
    BYTE m_b3D = 0;  // the reader never sets it
    std::vector<CDxfVertex> m_Vertices;
    double m_DefStartWidth = 0.0;
    double m_DefEndWidth = 0.0;
};

class CDxfCircle : public CDxfEntity {
public:
    CVec m_Center;
    double m_Radius = 1.0;

    void WriteGroups(FILE* f, const CDxfFile* norm) const override;
    std::unique_ptr<CDxfEntity> Clone() const override { return std::make_unique<CDxfCircle>(*this); }
    int GetTypeId() const override { return kDxfCircle; }
    const char* GetTypeName() const override { return "CIRCLE"; }
    void Normalize(const CDxfFile* norm) override;
    void Rotate(double angle) override;
    void GetExtents(CVec* min, CVec* max) const override;
    void DrawIntoDC(CDC* dc, const CMatrix& m) const override;
};

class CDxfEllipse : public CDxfEntity {
public:
    CVec m_Center;
    double m_XRadius = 1.0;
    double m_YRadius = 1.0;

    // An ellipse writes no groups and is neither normalised nor drawn.
    void WriteGroups(FILE*, const CDxfFile*) const override {}
    std::unique_ptr<CDxfEntity> Clone() const override { return std::make_unique<CDxfEllipse>(*this); }
    int GetTypeId() const override { return kDxfEllipse; }
    const char* GetTypeName() const override { return "ELLIPSE"; }
    void Normalize(const CDxfFile*) override {}
    void Rotate(double angle) override;
    void GetExtents(CVec* min, CVec* max) const override;
    void DrawIntoDC(CDC*, const CMatrix&) const override {}
};

class CDxfArc : public CDxfEntity {
public:
    CVec m_Center;
    double m_Radius = 1.0;
    double m_StartAngle = 0.0;  // degrees
    double m_EndAngle = 0.0;

    void WriteGroups(FILE* f, const CDxfFile* norm) const override;
    std::unique_ptr<CDxfEntity> Clone() const override { return std::make_unique<CDxfArc>(*this); }
    int GetTypeId() const override { return kDxfArc; }
    const char* GetTypeName() const override { return "ARC"; }
    void Normalize(const CDxfFile* norm) override;
    void Rotate(double angle) override;
    void GetExtents(CVec* min, CVec* max) const override;
    void DrawIntoDC(CDC* dc, const CMatrix& m) const override;
};

constexpr size_t kDxfTextChars = 255;

class CDxfText : public CDxfEntity {
public:
    CDxfText();

    void WriteGroups(FILE* f, const CDxfFile* norm) const override;
    std::unique_ptr<CDxfEntity> Clone() const override { return std::make_unique<CDxfText>(*this); }
    int GetTypeId() const override { return kDxfText; }
    const char* GetTypeName() const override { return "TEXT"; }
    void Normalize(const CDxfFile* norm) override;
    void Rotate(double angle) override;
    void GetExtents(CVec* min, CVec* max) const override;
    void DrawIntoDC(CDC* dc, const CMatrix& m) const override;

    // Keeps the first 255 characters.
    void SetText(const char* text);
    const char* GetText() const { return m_szText; }
    // The text as drawn: "%%C" (any case) becomes D, "%%U" vanishes.
    std::string GetDisplayText() const;

    CVec m_Insert;
    CVec m_Align;
    double m_Rotation = 0.0;  // degrees
    CVec m_Extrusion{0.0, 0.0, 1.0};
    int m_iHJust = 0;
    int m_iVJust = 0;
    double m_Height = 1.0;
    double m_WidthFactor = 1.0;
    char m_szFont[kDxfTextChars + 1] = "Arial";
    BYTE m_bFlag = 0;
    BYTE m_bItalic = 0;

private:
    char m_szText[kDxfTextChars + 1] = {};
};

// One face of a polyface mesh: 3 or 4 one-based vertex indices (a count of 0
// marks a face merged into another).
struct CDxfFace {
    int m_iCount = 0;
    int m_Index[4] = {0, 0, 0, 0};
};

class CDxfMesh : public CDxfEntity {
public:
    void WriteGroups(FILE* f, const CDxfFile* norm) const override;
    std::unique_ptr<CDxfEntity> Clone() const override { return std::make_unique<CDxfMesh>(*this); }
    int GetTypeId() const override { return kDxfMesh; }
    const char* GetTypeName() const override { return "MESH"; }
    void Normalize(const CDxfFile* norm) override;
    void Rotate(double) override {}
    void GetExtents(CVec* min, CVec* max) const override;
    void DrawIntoDC(CDC*, const CMatrix&) const override {}

    // Flags bit 64: the position is the next vertex (the first is vertex 1);
    // otherwise the face record is the next face.
    void AddVertexOrFace(const CVec& pos, int flags, const CDxfFace& face);
    // Vertex i for 1 <= i <= vertex count; (0, 0, 0) otherwise.
    CVec GetPoint(unsigned i) const;
    // The unit normal of face f (its first three corners, or 1, 2 and 4 of a
    // quadrilateral); (1, 0, 0) for a degenerate face.
    CVec GetFaceNormal(unsigned f) const;
    void MergeTriangles();
    // Reverses the corner order of every face of 3 or 4 vertices.
    void ReverseFaces();

    unsigned GetNumVertices() const { return m_Points.empty() ? 0 : static_cast<unsigned>(m_Points.size() - 1); }
    unsigned GetNumFaces() const { return static_cast<unsigned>(m_Faces.size()); }
    const CDxfFace& GetFace(unsigned f) const { return m_Faces[f]; }

private:
    // Merges triangle b into triangle a when they share an edge and a plane.
    bool TryMerge(size_t a, size_t b);

    // Slot 0 stays empty so that the one-based indices of the faces fit.
    std::vector<CVec> m_Points;
    std::vector<CDxfFace> m_Faces;
};

// Meshes larger than this are refused: their point count comes from the file.
constexpr unsigned long long kMaxPgonMeshPoints = 1u << 22;

class CDxfPgonMesh : public CDxfEntity {
public:
    void WriteGroups(FILE* f, const CDxfFile* norm) const override;
    // Null, after a message box, unless the mesh holds exactly M x N points.
    std::unique_ptr<CDxfEntity> Clone() const override;
    int GetTypeId() const override { return kDxfPgonMesh; }
    const char* GetTypeName() const override { return "PGON-MESH"; }
    void Normalize(const CDxfFile* norm) override;
    void Rotate(double) override {}
    void GetExtents(CVec* min, CVec* max) const override;
    void DrawIntoDC(CDC*, const CMatrix&) const override {}

    void SetM(unsigned m);
    void SetN(unsigned n);
    void SetFlags(int flags);
    // Appends while fewer than M x N points are held; the first point too
    // many is reported.
    void AddPoint(const CVec& p);

    unsigned GetM() const { return m_M; }
    unsigned GetN() const { return m_N; }
    int GetFlags() const { return m_iFlags; }
    unsigned GetNumFaces() const { return m_NumFaces; }
    unsigned GetNumPoints() const { return static_cast<unsigned>(m_Points.size()); }
    bool IsClosedInM() const { return (m_iFlags & 1) != 0; }
    bool IsClosedInN() const { return (m_iFlags & 32) != 0; }
    // M x N, or 0 when it exceeds kMaxPgonMeshPoints.
    unsigned long long GetRequiredPoints() const;

private:
    void UpdateFaceCount();

    unsigned m_M = 0;
    unsigned m_N = 0;
    unsigned m_NumFaces = 0;
    int m_iFlags = 0;
    std::vector<CVec> m_Points;
    bool m_bToldTooMany = false;
};

class CDxfInsert : public CDxfEntity {
public:
    CVec m_Insert;
    CVec m_Scale{1.0, 1.0, 1.0};
    double m_Rotation = 0.0;  // degrees
    const CDxfBlock* m_pBlock = nullptr;

    void WriteGroups(FILE* f, const CDxfFile* norm) const override;
    std::unique_ptr<CDxfEntity> Clone() const override { return std::make_unique<CDxfInsert>(*this); }
    int GetTypeId() const override { return kDxfInsert; }
    const char* GetTypeName() const override { return "INSERT"; }
    void Normalize(const CDxfFile* norm) override;
    void Rotate(double angle) override;
    void GetExtents(CVec* min, CVec* max) const override;
    void DrawIntoDC(CDC* dc, const CMatrix& m) const override;

    // Scale, then rotation, then the insertion point.
    CMatrix GetTransform() const;
};

// ---------------------------------------------------------------------------
// Entity list and blocks.

class CEntList {
public:
    CEntList() = default;
    CEntList(const CEntList& other) { CopyFrom(other); }
    CEntList& operator=(const CEntList& other);
    ~CEntList() = default;

    // Appends a clone of e on the layer; false when nothing was added.
    bool AddEntity(const CDxfEntity* e, const CLayer* layer);
    bool AddEntity(const CDxfEntity* e, const char* layerName);
    // Null for an empty list; entity 0 (after a message box) past the end.
    CDxfEntity* GetEntityPtr(unsigned i) const;
    unsigned GetEntityCount() const { return static_cast<unsigned>(m_Entities.size()); }
    void RemoveAll();
    void CopyFrom(const CEntList& other);

private:
    std::vector<std::unique_ptr<CDxfEntity>> m_Entities;
};

constexpr size_t kDxfBlockNameChars = 256;

class CDxfBlock {
public:
    CDxfBlock() = default;
    CDxfBlock(const CDxfBlock& other) = default;
    CDxfBlock& operator=(const CDxfBlock& other);

    // Non-empty names only.
    void SetName(const char* name);
    void SetLayer(const char* name);
    void SetBase(const CVec& base);
    bool AddEntity(const CDxfEntity* e, const CLayer* layer);

    const char* GetName() const { return m_Name.c_str(); }
    const char* GetLayer() const { return m_Layer.c_str(); }
    const CVec& GetBase() const { return m_Base; }
    const CEntList& GetEntities() const { return m_List; }
    unsigned GetEntityCount() const { return m_List.GetEntityCount(); }

    // Relative to the base point; (0, 0, 0) twice for an empty block.
    void GetExtents(CVec* min, CVec* max) const;
    void DrawIntoDC(CDC* dc, const CMatrix& m) const;

private:
    std::string m_Name;
    std::string m_Layer = "0";
    CVec m_Base;
    CEntList m_List;
    // A block is complete once it joins the block table; its extents are
    // kept so that nested inserts are measured once, not once per use.
    mutable std::optional<std::pair<CVec, CVec>> m_Extents;
};
