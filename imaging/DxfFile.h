// The ASCII DXF reader: layers, blocks and the entities of the ENTITIES
// section of a drawing, read into the model of DxfEntity.h.
//
// The file is outside input: every count and index is bounded, nothing is
// allocated from a size the file claims, and a broken or truncated file ends
// the reading with what was read so far. Most errors go to the silent
// reporter DxfError; callers look at what was read.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "imaging/DxfEntity.h"
#include "imaging/Geometry.h"

constexpr unsigned kMaxDxfBlocks = 1500;
// Longest code or value line kept; longer lines are read in pieces.
constexpr size_t kDxfLineChars = 1024;
// Longest path accepted (the platform's path limit).
constexpr size_t kDxfMaxPathChars = 4096;

class CDxfFile {
public:
    // Empties the drawing and reads the file (layer names starting with
    // layerFilter are left out; spacesFlag 1 turns blanks in layer names into
    // underscores). The result of the reading is not kept.
    CDxfFile(const char* name, const char* layerFilter, int spacesFlag);
    ~CDxfFile();
    CDxfFile(const CDxfFile&) = delete;
    CDxfFile& operator=(const CDxfFile&) = delete;

    // False when the reading stopped at an error; what was read stays.
    bool ReadFile(const char* name, const char* layerFilter, int spacesFlag);

    unsigned GetEntityCount() const { return m_Entities.GetEntityCount(); }
    CDxfEntity* GetEntityPtr(unsigned i) const { return m_Entities.GetEntityPtr(i); }
    // The union of the extents of the entities on layers that are on, each
    // axis widened on both sides by its length times margin; (0, 0, 0) twice
    // when nothing counts.
    void GetExtents(CVec* min, CVec* max, const CVec& margin) const;

    // Reads one group (a code line and a value line); expectedCode -1 takes
    // any code. False at the end of the input or on a mismatch.
    bool ReadGroup(int expectedCode);

    // Null when the table is full; the earlier block when the name is taken.
    CDxfBlock* AddBlock(const CDxfBlock& block);
    CDxfBlock* FindBlock(const char* name) const;
    unsigned GetBlockCount() const { return static_cast<unsigned>(m_Blocks.size()); }

    const CLayerTable& GetLayerTable() const { return m_Layers; }
    double GetViewTwist() const { return m_ViewTwist; }
    double GetScale() const { return m_Scale; }
    const CVec& GetOffset() const { return m_Offset; }
    int GetLineNumber() const { return m_iLineNumber; }
    int GetGroupCode() const { return m_iGroupCode; }
    const char* GetGroupText() const { return m_szValue; }
    double GetGroupReal() const { return m_dValue; }
    int GetGroupInt() const { return m_iValue; }

private:
    enum class ValueKind { None, Text, Real, Int };
    // Where the entity readers put what they read.
    struct Target {
        CDxfBlock* block = nullptr;  // null: the top level
    };

    void ResetDrawing();
    bool ReadTopLevel();
    // One line without its line end; false at the end of the input.
    bool ReadTextLine(char* buffer, size_t size);
    void ChooseLineReader(const std::string& path);
    bool ReadSection();
    bool SkipToEndSec(const char* errorFormat);
    bool SkipRawSection(const char* section);
    bool ReadTablesSection();
    bool ReadTable();
    bool ReadLayerTable();
    bool ReadVportTable();
    bool SkipOtherTable(const char* name);
    bool ReadEntitiesSection();
    bool ReadBlocksSection();
    bool ReadBlock();
    // Reads the record whose group 0 is current; false when the input failed.
    bool ReadEntityRecord(const Target& target, bool* known);
    bool SkipToNextGroup0();
    bool ReadPoint(const Target& target);
    bool ReadLineEntity(const Target& target);
    bool ReadLwPolyline(const Target& target);
    bool ReadCircle(const Target& target);
    bool ReadArc(const Target& target);
    bool ReadEllipse(const Target& target);
    bool ReadText(const Target& target);
    bool ReadInsert(const Target& target);
    bool ReadPolyline(const Target& target);
    // Reads the groups of the current record; adds e when it is not in
    // paper space and keep() agrees. False when the input failed.
    template <class Take, class Keep>
    bool ReadEntityGroups(CDxfEntity& e, const Target& target, Take&& take, Keep&& keep);
    void AddEntity(CDxfEntity& e, const Target& target);
    // Groups 8 and 67, shared by every entity reader.
    void TakeCommonGroup(bool* paperSpace);
    void SelectLayer(const char* name);
    void OrientPolyfaceMeshes();

    bool IsGroup0(const char* keyword) const;
    bool ValueIs(const char* keyword) const;
    // The value text with blanks turned into underscores when asked to.
    std::string LayerNameFromValue() const;

    CEntList m_Entities;
    CLayerTable m_Layers;
    std::vector<std::unique_ptr<CDxfBlock>> m_Blocks;
    std::unordered_map<std::string, CDxfBlock*> m_BlocksByName;  // folded names
    int m_iSpacesFlag = 0;
    double m_ViewTwist = 0.0;  // radians
    CLayer* m_pCurrentLayer = nullptr;
    int m_iLineNumber = 0;
    double m_Scale = 1.0;
    CVec m_Offset;
    FILE* m_pFile = nullptr;
    std::string m_FileName;
    std::string m_LayerFilter;
    int m_iGroupCode = -1;
    ValueKind m_eValueKind = ValueKind::None;
    char m_szValue[kDxfLineChars + 1] = {};
    double m_dValue = 0.0;
    int m_iValue = 0;
    bool m_bCarriageReturnLines = false;
};
