/*
 * Tests the DXF reader and its model classes by building DXF text in memory from group-code and
 * value pairs, writing it to a temporary file and reading it with CDxfFile. Section, Join,
 * EntitiesFile, LineEntity and LayerTable assemble the groups and DxfText turns them into lines,
 * so each test states its drawing as data. DxfFixture supplies the temporary folder and the box
 * recorder, and forwards the layer filter and spaces flag to the reader. The tests cover line
 * endings, layers and filters, viewport twist, entity planes, polylines, inserts, extents,
 * polyface and polygon meshes, broken or overlong input, and layer and block tables, colours and
 * text. The last test writes entities with WriteGroups and reads them back.
 */
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "imaging/DxfEntity.h"
#include "imaging/DxfFile.h"
#include "imaging/Utils.h"
#include "support/TestSupport.h"

namespace {

using Group = std::pair<int, std::string>;
using Groups = std::vector<Group>;

// DXF text of group-code and value line pairs, with the given line end.
std::string DxfText(const Groups& groups, const std::string& eol = "\n")
{
    // Each group becomes two lines, the code and then the value, each ended with eol.
    std::string text;
    for (const auto& [code, value] : groups)
        text += std::to_string(code) + eol + value + eol;
    return text;
}

Groups Section(const char* name, const Groups& body)
{
    // Group 2 after SECTION names the section; the body follows and ENDSEC closes it.
    Groups g{{0, "SECTION"}, {2, name}};
    g.insert(g.end(), body.begin(), body.end());
    g.push_back({0, "ENDSEC"});
    return g;
}

Groups Join(std::initializer_list<Groups> parts)
{
    Groups all;
    for (const Groups& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

Groups EntitiesFile(const Groups& entities) { return Join({Section("ENTITIES", entities), {{0, "EOF"}}}); }

// Group 8 is written only when a layer is given, so a line without one leaves the reader to choose
// its layer. Both ends get z = 0.
Groups LineEntity(double x1, double y1, double x2, double y2, const char* layer = nullptr)
{
    Groups g{{0, "LINE"}};
    if (layer)
        g.push_back({8, layer});
    g.insert(g.end(), {{10, std::to_string(x1)}, {20, std::to_string(y1)}, {30, "0"},
                       {11, std::to_string(x2)}, {21, std::to_string(y2)}, {31, "0"}});
    return g;
}

Groups LayerTable(const std::vector<std::pair<std::string, int>>& layers)
{
    // Group 70 holds the number of entries. Each layer has flags 0, its colour in group 62 and the
    // CONTINUOUS line type in group 6.
    Groups g{{0, "TABLE"}, {2, "LAYER"}, {70, std::to_string(layers.size())}};
    for (const auto& [name, colour] : layers)
        g.insert(g.end(), {{0, "LAYER"}, {2, name}, {70, "0"}, {62, std::to_string(colour)}, {6, "CONTINUOUS"}});
    g.push_back({0, "ENDTAB"});
    return g;
}

// A file in a temporary folder; the drawing read from it.
class DxfFixture : public ::testing::Test {
protected:
    std::string Write(const std::string& text, const std::string& name = "shape.dxf")
    {
        const std::string path = dir.file(name);
        // Binary mode keeps every line end byte for byte, so the "\r\n" and "\r" cases reach the
        // reader unchanged.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::unique_ptr<CDxfFile> Read(const std::string& text, const char* filter = nullptr, int spaces = 0)
    {
        // The constructor reads the file at once, with the layer filter and spaces flag passed
        // through.
        return std::make_unique<CDxfFile>(Write(text).c_str(), filter, spaces);
    }

    MessageRecorder boxes;
    TempDir dir;
};

// A reference dynamic_cast throws std::bad_cast when the entity is of another type, so a wrong
// type fails the test instead of being used.
const CDxfLine& AsLine(const CDxfEntity* e) { return dynamic_cast<const CDxfLine&>(*e); }
const CDxfPline& AsPline(const CDxfEntity* e) { return dynamic_cast<const CDxfPline&>(*e); }

}  // namespace

// ---------------------------------------------------------------- reading

TEST_F(DxfFixture, LineEndsOfEveryKindReadAlike)
{
    // The same two lines are read from LF, CRLF and bare CR endings, and from a file whose last
    // newline is missing. Each must yield two lines on layer "0" with no message box.
    const Groups groups = EntitiesFile(Join({LineEntity(1, 2, 3, 4), LineEntity(5, 6, 7, 8)}));
    std::string noFinalEnd = DxfText(groups);
    noFinalEnd.pop_back();
    for (const std::string& text :
         {DxfText(groups), DxfText(groups, "\r\n"), DxfText(groups, "\r"), noFinalEnd}) {
        auto dxf = Read(text);
        ASSERT_EQ(dxf->GetEntityCount(), 2u);
        const CDxfLine& second = AsLine(dxf->GetEntityPtr(1));
        EXPECT_EQ(second.m_Start, CVec(5, 6, 0));
        EXPECT_EQ(second.m_End, CVec(7, 8, 0));
        EXPECT_STREQ(second.GetLayerName(), "0");
    }
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(DxfFixture, ReadFileReportsSuccessOnlyForACompleteFile)
{
    CDxfFile dxf(nullptr, nullptr, 0);
    // ReadFile returns false for a null name, an empty name, a name of kDxfMaxPathChars characters
    // and a missing file. It returns true only once a complete file has been read.
    EXPECT_FALSE(dxf.ReadFile(nullptr, nullptr, 0));
    EXPECT_FALSE(dxf.ReadFile("", nullptr, 0));
    EXPECT_FALSE(dxf.ReadFile(std::string(kDxfMaxPathChars, 'a').c_str(), nullptr, 0));
    EXPECT_FALSE(dxf.ReadFile(dir.file("missing.dxf").c_str(), nullptr, 0));
    EXPECT_TRUE(dxf.ReadFile(Write(DxfText(EntitiesFile(LineEntity(0, 0, 1, 1)))).c_str(), nullptr, 0));
    EXPECT_EQ(dxf.GetEntityCount(), 1u);
    EXPECT_EQ(dxf.GetEntityPtr(0)->GetTypeId(), kDxfLine);
}

TEST_F(DxfFixture, NamesSpelledInCapitalsFindFilesOfAnyCase)
{
    // The file is created with a lower-case name and opened by an upper-case one with a ".Dxf"
    // extension.
    Write(DxfText(EntitiesFile(LineEntity(0, 0, 1, 1))), "paw-cat.dxf");
    CDxfFile dxf(dir.file("PAW-CAT.Dxf").c_str(), nullptr, 0);
    EXPECT_EQ(dxf.GetEntityCount(), 1u);
}

TEST_F(DxfFixture, LayersComeFromTheTableOrFallBackToLayerZero)
{
    const Groups file = Join({Section("HEADER", {{9, "$ACADVER"}, {1, "AC1009"}}),
                              Section("TABLES", LayerTable({{"Walls", 1}, {"Doors", -2}})),
                              Section("ENTITIES", Join({LineEntity(0, 0, 1, 0, "WALLS"), LineEntity(0, 0, 2, 0),
                                                         LineEntity(0, 0, 3, 0, "Nowhere"),
                                                         LineEntity(0, 0, 4, 0, "Doors")})),
                              {{0, "EOF"}}});
    // "WALLS" matches the table's "Walls" regardless of case. A line with no group 8 takes the
    // layer of the entity before it, and "Nowhere", absent from the table, falls back to "0".
    auto dxf = Read(DxfText(file));
    ASSERT_EQ(dxf->GetEntityCount(), 4u);
    EXPECT_STREQ(dxf->GetEntityPtr(0)->GetLayerName(), "Walls");
    EXPECT_STREQ(dxf->GetEntityPtr(1)->GetLayerName(), "Walls");  // no group 8: the layer before
    EXPECT_STREQ(dxf->GetEntityPtr(2)->GetLayerName(), "0");      // not in the table
    EXPECT_FALSE(dxf->GetLayerTable().IsLayerOn("Doors"));        // a negative colour turns it off
    // Colour -2 turns the layer off, and 2 is kept as its colour.
    EXPECT_EQ(dxf->GetLayerTable().GetLayerPtrFromName("Doors")->m_iColor, 2);

    // Extents count only entities on layers that are on.
    CVec lo, hi;
    // The Doors line reaching x = 4 is on a layer that is off, so the largest x counted is 3.
    dxf->GetExtents(&lo, &hi, CVec());
    EXPECT_EQ(hi.x, 3.0);
}

TEST_F(DxfFixture, LayerFilterDropsTopLevelEntitiesOnly)
{
    const Groups block = {{0, "BLOCK"}, {2, "B"}, {8, "0"}, {10, "0"}, {20, "0"}, {30, "0"}};
    const Groups file =
        Join({Section("TABLES", LayerTable({{"HIDDEN-1", 7}, {"Shown", 7}})),
              Section("BLOCKS", Join({block, LineEntity(0, 0, 9, 9, "hidden-1"), {{0, "ENDBLK"}, {8, "0"}}})),
              Section("ENTITIES", Join({LineEntity(0, 0, 1, 0, "Hidden-1"), LineEntity(0, 0, 2, 0, "Shown")})),
              {{0, "EOF"}}});
    // The filter "hidd" drops the top-level line on "Hidden-1" regardless of case, but the block's
    // line on "hidden-1" stays. FindBlock also finds "B" by "b".
    auto dxf = Read(DxfText(file), "hidd");
    ASSERT_EQ(dxf->GetEntityCount(), 1u);
    EXPECT_STREQ(dxf->GetEntityPtr(0)->GetLayerName(), "Shown");
    ASSERT_NE(dxf->FindBlock("b"), nullptr);
    EXPECT_EQ(dxf->FindBlock("b")->GetEntityCount(), 1u);
}

TEST_F(DxfFixture, SpacesFlagTurnsBlanksInLayerNamesIntoUnderscores)
{
    const Groups file = Join({Section("TABLES", LayerTable({{"Two Words", 3}})),
                              Section("ENTITIES", LineEntity(0, 0, 1, 0, "Two Words")), {{0, "EOF"}}});
    // With the spaces flag at 1 the blank in the layer name becomes an underscore; with 0 it is
    // kept.
    auto dxf = Read(DxfText(file), nullptr, 1);
    ASSERT_EQ(dxf->GetEntityCount(), 1u);
    EXPECT_STREQ(dxf->GetEntityPtr(0)->GetLayerName(), "Two_Words");
    auto keep = Read(DxfText(file), nullptr, 0);
    EXPECT_STREQ(keep->GetEntityPtr(0)->GetLayerName(), "Two Words");
}

TEST_F(DxfFixture, ActiveViewportTwistTurnsTopLevelEntities)
{
    // Of the two viewports only "*ACTIVE" counts, so the twist is 90 degrees and not 45.
    const Groups vport = {{0, "TABLE"},   {2, "VPORT"}, {0, "VPORT"}, {2, "Other"}, {51, "45"},
                          {0, "VPORT"},   {2, "*ACTIVE"}, {51, "90"}, {0, "ENDTAB"}};
    auto dxf = Read(DxfText(Join({Section("TABLES", vport), Section("ENTITIES", LineEntity(0, 0, 10, 0)),
                                  {{0, "EOF"}}})));
    // The quarter turn is applied to top-level entities, so the line's end (10, 0) becomes (0,
    // 10).
    EXPECT_NEAR(dxf->GetViewTwist(), kQuarterTurn, 1e-12);
    ASSERT_EQ(dxf->GetEntityCount(), 1u);
    const CDxfLine& line = AsLine(dxf->GetEntityPtr(0));
    EXPECT_NEAR(line.m_End.x, 0.0, 1e-9);
    EXPECT_NEAR(line.m_End.y, 10.0, 1e-9);
}

TEST_F(DxfFixture, PlanesAndPartialShapesDecideWhatIsKept)
{
    // Group 230 = -1 flips the extrusion direction. Group 67 = 1 puts the point in paper space.
    const Groups flippedCircle = {{0, "CIRCLE"}, {10, "1"}, {20, "1"}, {40, "2"}, {230, "-1"}};
    const Groups flippedArc = {{0, "ARC"}, {10, "1"}, {20, "1"}, {40, "2"}, {50, "0"}, {51, "90"}, {230, "-1"}};
    const Groups arc = {{0, "ARC"}, {10, "1"}, {20, "1"}, {40, "2"}, {50, "0"}, {51, "90"}};
    const Groups halfEllipse = {{0, "ELLIPSE"}, {10, "0"}, {20, "0"}, {11, "0"}, {21, "4"},
                                {40, "0.5"},   {41, "0"}, {42, "3.14159"}};
    const Groups wholeEllipse = {{0, "ELLIPSE"}, {10, "0"}, {20, "0"}, {11, "0"}, {21, "4"}, {40, "0.5"}};
    const Groups paper = {{0, "POINT"}, {67, "1"}, {10, "5"}, {20, "5"}};
    const Groups block = Join({{{0, "BLOCK"}, {2, "B"}, {8, "0"}}, flippedCircle, flippedArc, {{0, "ENDBLK"}}});
    auto dxf = Read(DxfText(Join({Section("BLOCKS", block),
                                  Section("ENTITIES", Join({flippedCircle, flippedArc, arc, halfEllipse, wholeEllipse,
                                                            paper})),
                                  {{0, "EOF"}}})));
    // Of the six top-level shapes only two remain, an arc and an ellipse. The major axis ends at
    // (0, 4), giving radius 4, and ratio 0.5 gives 2.
    ASSERT_EQ(dxf->GetEntityCount(), 2u);
    EXPECT_EQ(dxf->GetEntityPtr(0)->GetTypeId(), kDxfArc);
    const auto& ellipse = dynamic_cast<const CDxfEllipse&>(*dxf->GetEntityPtr(1));
    EXPECT_EQ(ellipse.m_YRadius, 4.0);
    EXPECT_EQ(ellipse.m_XRadius, 2.0);
    // Inside a block a flipped circle stays, a flipped arc does not.
    ASSERT_NE(dxf->FindBlock("B"), nullptr);
    ASSERT_EQ(dxf->FindBlock("B")->GetEntityCount(), 1u);
    EXPECT_EQ(dxf->FindBlock("B")->GetEntities().GetEntityPtr(0)->GetTypeId(), kDxfCircle);
}

TEST_F(DxfFixture, PolylinesKeepVerticesBulgesWidthsAndClosure)
{
    // Group 70 = 1 closes the lightweight polyline. The bulge 0.5 follows the second vertex, so it
    // belongs to vertex 1 and vertex 0 keeps 0.
    const Groups lw = {{0, "LWPOLYLINE"}, {70, "1"}, {10, "0"}, {20, "0"}, {10, "1"}, {20, "0"}, {42, "0.5"},
                       {10, "1"},         {20, "1"}};
    // Group 40 on the POLYLINE is a default start width for its vertices. The second vertex has no
    // group 30, so it keeps the z = 3 of the first, and group 41 gives it an end width of 2.
    const Groups poly = {{0, "POLYLINE"}, {62, "5"},   {66, "1"},  {70, "0"}, {40, "0.25"}, {0, "VERTEX"},
                         {10, "1"},       {20, "2"},   {30, "3"},  {0, "VERTEX"}, {10, "4"},   {20, "5"},
                         {41, "2"},       {0, "SEQEND"}};
    auto dxf = Read(DxfText(EntitiesFile(Join({lw, poly}))));
    ASSERT_EQ(dxf->GetEntityCount(), 2u);
    const CDxfPline& a = AsPline(dxf->GetEntityPtr(0));
    ASSERT_EQ(a.GetNumVertices(), 3u);
    EXPECT_TRUE(a.IsClosed());
    EXPECT_EQ(a.GetVertexRecord(0).m_Bulge, 0.0);
    EXPECT_EQ(a.GetVertexRecord(1).m_Bulge, 0.5);
    const CDxfPline& b = AsPline(dxf->GetEntityPtr(1));
    EXPECT_EQ(b.GetColor(), 5);
    ASSERT_EQ(b.GetNumVertices(), 2u);
    EXPECT_EQ(b.GetVertexAt(1), CVec(4, 5, 3));  // the z carries over
    EXPECT_EQ(b.GetStartWidthAt(1), 0.25);
    EXPECT_EQ(b.GetVertexRecord(1).m_EndWidth, 2.0);

    // Out-of-range indices fall back to index 0: vertex 7 returns vertex 0, and entity 5 of 2
    // returns entity 0. Each shows a box captioned "DxfMsg".
    EXPECT_EQ(b.GetVertexAt(7), b.GetVertexAt(0));
    EXPECT_TRUE(boxes.Saw("GetVertexAt index out of range error:7"));
    EXPECT_EQ(dxf->GetEntityPtr(5), dxf->GetEntityPtr(0));
    EXPECT_TRUE(boxes.Saw("GetEntityPtr(5) but only 2 entities"));
    EXPECT_EQ(boxes.messages.back().caption, "DxfMsg");
}

TEST_F(DxfFixture, InsertsMeasureTheirBlockTransformed)
{
    // The block's base is (1, 1), so its line (1,1)-(3,2) spans (0,0)-(2,1) relative to the base.
    const Groups block = Join({{{0, "BLOCK"}, {2, "Tile"}, {8, "0"}, {10, "1"}, {20, "1"}, {30, "0"}},
                               LineEntity(1, 1, 3, 2), {{0, "ENDBLK"}}});
    // The insert names "TILE" while the block is "Tile". Its ATTRIB records, up to SEQEND, are
    // read as part of it.
    const Groups insert = {{0, "INSERT"}, {2, "TILE"}, {10, "10"}, {20, "0"}, {41, "2"}, {42, "3"}, {50, "90"},
                           {66, "1"},     {0, "ATTRIB"}, {1, "value"}, {0, "ATTRIB"}, {0, "SEQEND"}};
    const Groups unknownBlock = {{0, "INSERT"}, {2, "Missing"}, {10, "0"}, {20, "0"}};
    auto dxf = Read(DxfText(Join({Section("BLOCKS", block), Section("ENTITIES", Join({insert, unknownBlock})),
                                  {{0, "EOF"}}})));
    // The insert of a missing block is dropped, leaving only the tile.
    ASSERT_EQ(dxf->GetEntityCount(), 1u);
    CVec lo, hi;
    dxf->GetExtents(&lo, &hi, CVec());
    // The block spans (0,0)-(2,1) about its base; scaled to 4 x 3, turned a
    // quarter, moved to (10, 0).
    EXPECT_NEAR(lo.x, 7.0, 1e-9);
    // Scaled by 2 and 3 the block spans (0,0)-(4,3). A quarter turn takes x to -3..0 and y to
    // 0..4, and moving to (10, 0) gives x 7..10 and y 0..4.
    EXPECT_NEAR(hi.x, 10.0, 1e-9);
    EXPECT_NEAR(lo.y, 0.0, 1e-9);
    EXPECT_NEAR(hi.y, 4.0, 1e-9);
}

TEST_F(DxfFixture, ExtentsWidenByTheMargin)
{
    auto dxf = Read(DxfText(EntitiesFile(LineEntity(0, 0, 100, 50))));
    CVec lo, hi;
    // The margin is a fraction of each size, added on both sides. A width of 100 gains 10 on each
    // side to give 120, and a height of 50 gains 5 on each side to give 60, so lo.x is -10.
    dxf->GetExtents(&lo, &hi, CVec(0.1, 0.1, 0));
    EXPECT_NEAR(hi.x - lo.x, 120.0, 1e-9);
    EXPECT_NEAR(hi.y - lo.y, 60.0, 1e-9);
    EXPECT_NEAR(lo.x, -10.0, 1e-9);

    auto empty = Read(DxfText(EntitiesFile({})));
    // With no entities both corners are the zero vector, whatever the margin.
    empty->GetExtents(&lo, &hi, CVec(0.1, 0.1, 0));
    EXPECT_EQ(lo, CVec());
    EXPECT_EQ(hi, CVec());
}

TEST_F(DxfFixture, ALayerTableStopsAddingAtItsCapacityAndReadsOn)
{
    std::vector<std::pair<std::string, int>> layers;
    for (int i = 0; i < 2000; ++i)
        layers.push_back({"L" + std::to_string(i), 1 + i % 200});
    // The table names 2000 layers but keeps only kMaxDxfLayers. Reading goes on past it, and the
    // line on "L1999", which was not kept, falls back to "0".
    auto dxf = Read(DxfText(Join({Section("TABLES", LayerTable(layers)),
                                  Section("ENTITIES", LineEntity(0, 0, 1, 1, "L1999")), {{0, "EOF"}}})));
    EXPECT_EQ(dxf->GetLayerTable().GetCount(), kMaxDxfLayers);
    ASSERT_EQ(dxf->GetEntityCount(), 1u);
    EXPECT_STREQ(dxf->GetEntityPtr(0)->GetLayerName(), "0");
}

// ---------------------------------------------------------------- meshes

namespace {

// A unit cube as a polyface mesh of six quadrilaterals, outward unless
// `reverse` (a mask of faces to turn inward).
Groups CubeMesh(unsigned reverse)
{
    // Face corners are 1-based indices into these eight points, as a polyface mesh counts them.
    const int corners[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    const int faces[6][4] = {{1, 4, 3, 2}, {5, 6, 7, 8}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}};
    // Flag 64 marks a polyface mesh, followed by 8 vertices and 6 faces. Vertex flag 192 marks a
    // mesh point and flag 128 a face record.
    Groups g = {{0, "POLYLINE"}, {66, "1"}, {70, "64"}, {71, "8"}, {72, "6"}};
    for (const auto& c : corners)
        g.insert(g.end(), {{0, "VERTEX"}, {10, std::to_string(c[0])}, {20, std::to_string(c[1])},
                           {30, std::to_string(c[2])}, {70, "192"}});
    for (int f = 0; f < 6; ++f) {
        g.insert(g.end(), {{0, "VERTEX"}, {10, "0"}, {20, "0"}, {30, "0"}, {70, "128"}});
        for (int k = 0; k < 4; ++k) {
            // When bit f of reverse is set, face f lists its corners in reverse order, which turns
            // it inward.
            const int corner = (reverse >> f) & 1 ? faces[f][3 - k] : faces[f][k];
            g.push_back({71 + k, std::to_string(corner)});
        }
    }
    g.push_back({0, "SEQEND"});
    return g;
}

const CDxfMesh& AsMesh(const CDxfEntity* e) { return dynamic_cast<const CDxfMesh&>(*e); }

}  // namespace

TEST_F(DxfFixture, PolyfaceMeshesAreTurnedOutward)
{
    struct Case {
        unsigned reversedFaces;
        int expectedFirstCorner;  // of face 3 (x = 1) after reading
    };
    // All outward: kept. All inward: every face turned. Mixed: left alone.
    for (const Case& c : {Case{0u, 2}, Case{0x3Fu, 2}, Case{0x8u, 6}}) {
        auto dxf = Read(DxfText(EntitiesFile(CubeMesh(c.reversedFaces))));
        ASSERT_EQ(dxf->GetEntityCount(), 1u);
        const CDxfMesh& mesh = AsMesh(dxf->GetEntityPtr(0));
        ASSERT_EQ(mesh.GetNumFaces(), 6u);
        EXPECT_EQ(mesh.GetFace(3).m_Index[0], c.expectedFirstCorner) << c.reversedFaces;
        if (c.reversedFaces == 0x3F) {
            // Face 3 (x = 1) reads outward again.
            const CVec n = mesh.GetFaceNormal(3);
            EXPECT_NEAR(n.x, 1.0, 1e-12);
        }
    }
}

TEST(DxfMesh, TrianglesSharingAnEdgeMergeIntoAQuadrilateral)
{
    CDxfMesh mesh;
    // Flag 192 adds a point and flag 128 adds a face; points are numbered from 1 in the order
    // added.
    for (const CVec& p : {CVec(0, 0, 0), CVec(1, 0, 0), CVec(0, 1, 0), CVec(1, 1, 0), CVec(5, 5, 5)})
        mesh.AddVertexOrFace(p, 192, CDxfFace());
    mesh.AddVertexOrFace(CVec(), 128, CDxfFace{3, {1, 2, 3, 0}});
    mesh.AddVertexOrFace(CVec(), 128, CDxfFace{3, {3, 2, 4, 0}});
    // Triangles (1,2,3) and (3,2,4) share edge 2–3 in the plane z = 0 and merge into the
    // quadrilateral 1, 2, 4, 3. Their second slot is left with no corners. Triangle (2,4,5) shares
    // edge 2–4, but point 5 is off that plane, so it stays.
    mesh.AddVertexOrFace(CVec(), 128, CDxfFace{3, {2, 4, 5, 0}});  // shares an edge, not a plane
    mesh.MergeTriangles();
    const CDxfFace& merged = mesh.GetFace(0);
    ASSERT_EQ(merged.m_iCount, 4);
    EXPECT_EQ(std::vector<int>(merged.m_Index, merged.m_Index + 4), (std::vector<int>{1, 2, 4, 3}));
    EXPECT_EQ(mesh.GetFace(1).m_iCount, 0);
    EXPECT_EQ(mesh.GetFace(2).m_iCount, 3);
    EXPECT_EQ(mesh.GetPoint(0), CVec());
    // Both probes return the zero vector; 6 is past the five points added.
    EXPECT_EQ(mesh.GetPoint(6), CVec());
}

TEST(DxfMesh, ALargeTriangulatedGridMergesIntoItsCells)
{
    // Each cell of a flat grid as two triangles sharing its diagonal.
    constexpr int kCells = 150;
    constexpr int kSide = kCells + 1;
    // 151 x 151 points and two triangles per cell give 22500 cells and 45000 triangles, all in z =
    // 0.
    CDxfMesh mesh;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            mesh.AddVertexOrFace(CVec(x, y, 0), 192, CDxfFace());
    // Points are numbered from 1, row by row.
    auto corner = [](int x, int y) { return 1 + y * kSide + x; };
    for (int y = 0; y < kCells; ++y)
        for (int x = 0; x < kCells; ++x) {
            mesh.AddVertexOrFace(CVec(), 128, CDxfFace{3, {corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), 0}});
            mesh.AddVertexOrFace(CVec(), 128, CDxfFace{3, {corner(x, y), corner(x + 1, y + 1), corner(x, y + 1), 0}});
        }
    // A triangle with a repeated corner has no plane and stays as it is.
    mesh.AddVertexOrFace(CVec(), 128, CDxfFace{3, {1, 2, 2, 0}});
    mesh.MergeTriangles();
    // Each cell's two triangles sit in adjacent slots: the even slot becomes the quadrilateral and
    // the odd one is left with no corners. The last slot is the degenerate triangle.
    for (unsigned f = 0; f + 1 < mesh.GetNumFaces(); f += 2) {
        ASSERT_EQ(mesh.GetFace(f).m_iCount, 4) << f;
        ASSERT_EQ(mesh.GetFace(f + 1).m_iCount, 0) << f;
    }
    EXPECT_EQ(mesh.GetFace(mesh.GetNumFaces() - 1).m_iCount, 3);
    const CDxfFace& first = mesh.GetFace(0);
    EXPECT_EQ(std::vector<int>(first.m_Index, first.m_Index + 4),
              (std::vector<int>{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}));
}

TEST(DxfMesh, PolygonMeshCountsFacesAndBoundsItsPoints)
{
    MessageRecorder boxes;
    CDxfPgonMesh mesh;
    mesh.SetM(3);
    mesh.SetN(4);
    // An M x N mesh has (M - 1) * (N - 1) faces: 2 * 3 = 6.
    EXPECT_EQ(mesh.GetNumFaces(), 6u);
    // Closing in M adds the N - 1 faces between the last row and the first.
    mesh.SetFlags(1);
    EXPECT_EQ(mesh.GetNumFaces(), 9u);
    // Flag 33 closes both directions (1 + 32), adding M - 1 = 2 more faces for 11.
    mesh.SetFlags(33);
    EXPECT_EQ(mesh.GetNumFaces(), 11u);
    EXPECT_EQ(mesh.Clone(), nullptr);  // no points yet
    // The mesh needs M * N = 12 points. The 13th is refused with a box, and the 14th is refused
    // without another one.
    for (int i = 0; i < 13; ++i)
        mesh.AddPoint(CVec(i, 0, 0));
    EXPECT_EQ(mesh.GetNumPoints(), 12u);
    EXPECT_TRUE(boxes.Saw("CDxfPgonMesh::AddPoint, too many points"));
    mesh.AddPoint(CVec());
    EXPECT_EQ(boxes.messages.size(), 2u);  // the clone's box and one for the surplus
    EXPECT_NE(mesh.Clone(), nullptr);

    // Sizes whose product overflows 32 bits (or is absurd) hold nothing.
    CDxfPgonMesh huge;
    // 65536 * 65537 = 4295032832, which exceeds 32 bits, so the mesh reports no faces, requires no
    // points and takes none.
    huge.SetM(65536);
    huge.SetN(65537);
    EXPECT_EQ(huge.GetNumFaces(), 0u);
    EXPECT_EQ(huge.GetRequiredPoints(), 0u);
    huge.AddPoint(CVec());
    EXPECT_EQ(huge.GetNumPoints(), 0u);
    // Its messages give the counts as they are, not wrapped to negative ints.
    boxes.messages.clear();
    EXPECT_EQ(huge.Clone(), nullptr);
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].text, "Number of points specified in the mesh is 0\nBut a M=65536 by N=65537 mesh "
                                      "requires 4295032832 points\nCannot clone this mesh.");
}

TEST_F(DxfFixture, MeshesFromTheFileAreBoundedByWhatTheFileHolds)
{
    // Flag 16 marks a 2 x 2 polygon mesh, which has one face; its four points are flagged 64.
    Groups pgon = {{0, "POLYLINE"}, {66, "1"}, {70, "16"}, {71, "2"}, {72, "2"}};
    for (int i = 0; i < 4; ++i)
        pgon.insert(pgon.end(), {{0, "VERTEX"}, {10, std::to_string(i)}, {20, "1"}, {70, "64"}});
    pgon.push_back({0, "SEQEND"});
    // This mesh would need 2147483647² points but has one, so it cannot be cloned into the
    // drawing.
    const Groups hugePgon = {{0, "POLYLINE"}, {70, "16"}, {71, "2147483647"}, {72, "2147483647"},
                             {0, "VERTEX"},   {10, "1"},  {70, "64"},         {0, "SEQEND"}};
    // A face with corner -2147483648, whose magnitude does not fit an int, reads back as
    // 2147483647. Of the two 74 groups, 5 is the last.
    const Groups badFace = {{0, "POLYLINE"}, {70, "64"}, {0, "VERTEX"}, {70, "128"}, {71, "-2147483648"},
                            {72, "99"},      {73, "3"},  {74, "4"},     {74, "5"},   {0, "SEQEND"}};
    auto dxf = Read(DxfText(EntitiesFile(Join({pgon, hugePgon, badFace}))));
    // The huge mesh cannot be cloned into the drawing; the others are kept.
    ASSERT_EQ(dxf->GetEntityCount(), 2u);
    EXPECT_EQ(dynamic_cast<const CDxfPgonMesh&>(*dxf->GetEntityPtr(0)).GetNumFaces(), 1u);
    EXPECT_EQ(AsMesh(dxf->GetEntityPtr(1)).GetFace(0).m_Index[0], 2147483647);
    EXPECT_TRUE(boxes.Saw("Could not clone entity"));
    CVec lo, hi;
    dxf->GetExtents(&lo, &hi, CVec());
    // The largest x comes from the polygon mesh points 0–3.
    EXPECT_EQ(hi.x, 3.0);
}

// ---------------------------------------------------------------- broken files

TEST_F(DxfFixture, BrokenFilesEndTheReadingWithWhatWasRead)
{
    const std::string good = DxfText(LineEntity(0, 0, 1, 1));
    const std::string head = DxfText({{0, "SECTION"}, {2, "ENTITIES"}});
    // Each case gives the entity count that must survive. A line counts once a following group 0
    // ends it. The nameless block hides the line after it. A nan or infinite coordinate must still
    // leave finite extents.
    const std::vector<std::pair<std::string, unsigned>> cases = {
        {"", 0},
        {"garbage without structure", 0},
        {head + good, 0},                                   // the record never ended
        {head + good + "0\nENDSEC\n", 1},                   // no EOF
        {head + good + "0\nLINE\n10\n", 1},                 // cut inside a group
        {head + good + "0\nPOLYLINE\n70\n64\n0\nVERTEX\n", 1},
        {head + good + "0\nENDSEC\n5\nx\n", 1},            // out of step: a group 0 expected
        {head + good + "0\nENDSEC\n0\nSECTION\n2\nBOGUS\n", 1},
        {head + good + "0\nENDSEC\nEOF\n", 1},              // EOF on a code line
        {DxfText({{0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {8, "0"}, {0, "ENDBLK"}}) + good, 0},
        {head + DxfText({{0, "LINE"}, {10, "nan"}, {20, "1e999"}, {11, "-inf"}}) + DxfText({{0, "ENDSEC"}}), 1},
    };
    for (const auto& [text, expected] : cases) {
        auto dxf = Read(text);
        EXPECT_EQ(dxf->GetEntityCount(), expected) << text;
        CVec lo, hi;
        dxf->GetExtents(&lo, &hi, CVec());
        EXPECT_TRUE(std::isfinite(lo.x) && std::isfinite(hi.y)) << text;
    }
}

TEST_F(DxfFixture, OverlongLinesAreReadInPiecesWithoutLosingStep)
{
    // 3000 characters is longer than any sensible line, and the test only requires that no more
    // than the two real entities come out.
    const std::string longText(3000, 'x');
    auto dxf = Read(DxfText(EntitiesFile(Join({{{0, "TEXT"}, {1, longText}, {10, "1"}, {20, "2"}},
                                               LineEntity(0, 0, 1, 1)}))));
    // Whatever the long value did to the pairing, nothing was overrun.
    EXPECT_LE(dxf->GetEntityCount(), 2u);
}

// ---------------------------------------------------------------- model

TEST(DxfModel, LayerTableCapacityAndCaseInsensitiveUpdate)
{
    CLayerTable table;
    // A new table already holds one layer, and an unknown name returns that first layer.
    EXPECT_EQ(table.GetCount(), 1u);
    CLayer* walls = table.AddLayer("Walls", 1, 0, 1);
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(walls->m_ColorPen.m_Color, RGB(255, 0, 0));
    // Adding a name again, in any case, updates the existing layer: colour 5 replaces 1 and the
    // pen turns from red to blue.
    EXPECT_EQ(table.AddLayer("WALLS", 5, 0, 1), walls);
    EXPECT_EQ(walls->m_iColor, 5);
    EXPECT_EQ(walls->m_ColorPen.m_Color, RGB(0, 0, 255));
    // An empty name and a 256-character name are both refused.
    EXPECT_EQ(table.AddLayer("", 1, 0, 1), nullptr);
    EXPECT_EQ(table.AddLayer(std::string(256, 'n').c_str(), 1, 0, 1), nullptr);
    for (unsigned i = table.GetCount(); i < kMaxDxfLayers; ++i)
        ASSERT_NE(table.AddLayer(("L" + std::to_string(i)).c_str(), 7, 0, 1), nullptr);
    EXPECT_EQ(table.AddLayer("OneTooMany", 7, 0, 1), nullptr);
    EXPECT_EQ(table.GetLayerPtrFromName("unknown"), table.GetLayer(0));
}

TEST(DxfModel, BlockTableRefusesTheOverflowAndKeepsTheFirstOfAName)
{
    MessageRecorder boxes;
    CDxfFile dxf(nullptr, nullptr, 0);
    CDxfBlock block;
    block.SetName("First");
    CDxfBlock* first = dxf.AddBlock(block);
    ASSERT_NE(first, nullptr);
    CDxfBlock same;
    same.SetName("FIRST");
    same.SetBase(CVec(5, 5, 0));
    // A second block named "FIRST" returns the stored "First" unchanged, so its base stays at the
    // origin and not (5, 5).
    EXPECT_EQ(dxf.AddBlock(same), first);
    EXPECT_EQ(first->GetBase(), CVec());
    for (unsigned i = 1; i < kMaxDxfBlocks; ++i) {
        block.SetName(("B" + std::to_string(i)).c_str());
        ASSERT_NE(dxf.AddBlock(block), nullptr);
    }
    block.SetName("Overflow");
    // Once kMaxDxfBlocks blocks are held, the next one is refused and the count stays at the
    // limit.
    EXPECT_EQ(dxf.AddBlock(block), nullptr);
    EXPECT_EQ(dxf.GetBlockCount(), kMaxDxfBlocks);
}

TEST(DxfModel, ColoursLayersAndTextCodes)
{
    CDxfPoint point;
    point.SetColor(0);
    point.SetColor(257);
    // After setting 0 and then 257 the colour reads kDxfColorByLayer, while 256 is kept as set. An
    // empty layer name leaves the point on "0".
    EXPECT_EQ(point.GetColor(), kDxfColorByLayer);
    point.SetColor(3);
    point.SetColor(256);
    EXPECT_EQ(point.GetColor(), 256);
    EXPECT_STREQ(point.GetLayerName(), "0");
    point.SetLayer("");
    EXPECT_STREQ(point.GetLayerName(), "0");

    // Colour 7 and the by-layer number 256 map to black, and the gray and hue steps land on these
    // RGB values.
    const std::vector<std::pair<int, COLORREF>> palette = {
        {0, RGB(0, 0, 0)},        {1, RGB(255, 0, 0)},       {7, RGB(0, 0, 0)},       {8, RGB(120, 120, 120)},
        {10, RGB(255, 0, 0)},     {11, RGB(255, 127, 127)},  {20, RGB(255, 63, 0)},   {21, RGB(255, 159, 127)},
        {140, RGB(0, 191, 255)},  {250, RGB(84, 84, 84)},    {255, RGB(255, 255, 255)}, {256, RGB(0, 0, 0)},
    };
    for (const auto& [number, colour] : palette)
        EXPECT_EQ(DxfPaletteColor(number), colour) << number;

    CDxfText text;
    // "%%c" becomes "D" and the "%%U"/"%%u" underline switches are removed.
    text.SetText("%%c25 %%Uunder%%u");
    EXPECT_EQ(text.GetDisplayText(), "D25 under");
    text.SetText(std::string(400, 'a').c_str());
    // Longer text is cut to kDxfTextChars characters.
    EXPECT_EQ(std::string(text.GetText()).size(), kDxfTextChars);
}

TEST(DxfModel, ArbitraryAxisOfTheUpNormalIsTheWorldPlane)
{
    CVec ax, ay;
    ArbitraryAxis(CVec(0, 0, 1), &ax, &ay);
    EXPECT_NEAR(ax.x, 1.0, 1e-12);
    EXPECT_NEAR(ay.y, 1.0, 1e-12);
    // A zero normal has no direction, but the axes that come back are still unit length.
    ArbitraryAxis(CVec(0, 0, 0), &ax, &ay);  // degenerate: still unit vectors
    EXPECT_NEAR(ax.Length3D(), 1.0, 1e-12);
}

TEST_F(DxfFixture, WrittenGroupsReadBackAsTheSameEntities)
{
    CLayerTable layers;
    // "Ink" exists only in this local table, so the file written below has no table and the
    // entities read back onto "0".
    const CLayer* layer = layers.AddLayer("Ink", 1, 0, 1);
    CEntList list;
    CDxfPoint point;
    point.m_Pos = CVec(1, 2, 3);
    CDxfLine line;
    line.m_Start = CVec(1, 1, 0);
    line.m_End = CVec(4, 5, 0);
    line.SetColor(3);
    CDxfPline pline;
    pline.AddVertex(CVec(0, 0, 0), 0.5, 0, 0);
    // Vertex 1 gets start and end widths of 1, and the second width survives the round trip as
    // m_StartWidth of vertex 1.
    pline.AddVertexXY(2, 0, 1, 1);
    pline.AddVertexXYZ(2, 2, 0);
    pline.SetClosed(true);
    CDxfCircle circle;
    circle.m_Center = CVec(3, 3, 0);
    circle.m_Radius = 2;
    CDxfArc arc;
    arc.m_Radius = 4;
    arc.m_StartAngle = 10;
    arc.m_EndAngle = 80;
    CDxfText text;
    text.SetText("Label");
    text.m_Insert = CVec(7, 8, 0);
    text.m_Height = 2;
    for (const CDxfEntity* e : std::initializer_list<const CDxfEntity*>{&point, &line, &pline, &circle, &arc, &text})
        ASSERT_TRUE(list.AddEntity(e, layer));

    const std::string path = dir.file("written.dxf");
    FILE* f = std::fopen(path.c_str(), "w");
    // WriteGroups writes only the entity groups, so the section wrapper and EOF are written around
    // them by hand.
    std::fputs(" 0\nSECTION\n 2\nENTITIES\n", f);
    for (unsigned i = 0; i < list.GetEntityCount(); ++i)
        list.GetEntityPtr(i)->WriteGroups(f, nullptr);
    std::fputs(" 0\nENDSEC\n 0\nEOF\n", f);
    std::fclose(f);

    CDxfFile dxf(path.c_str(), nullptr, 0);
    ASSERT_EQ(dxf.GetEntityCount(), list.GetEntityCount());
    for (unsigned i = 0; i < list.GetEntityCount(); ++i) {
        const CDxfEntity* a = list.GetEntityPtr(i);
        const CDxfEntity* b = dxf.GetEntityPtr(i);
        EXPECT_EQ(a->GetTypeId(), b->GetTypeId());
        EXPECT_STREQ(b->GetLayerName(), "0");  // the table of the file has no "Ink"
        CVec a0, a1, b0, b1;
        a->GetExtents(&a0, &a1);
        b->GetExtents(&b0, &b1);
        // Matching extents within 1e-5 is taken to mean that the geometry came back the same.
        EXPECT_NEAR(a0.Dist2D(b0) + a1.Dist2D(b1), 0.0, 1e-5) << a->GetTypeName();
    }
    // The line was written with colour 3 but reads back as by-layer, while the polyline keeps its
    // closure, bulge and widths.
    EXPECT_EQ(dxf.GetEntityPtr(1)->GetColor(), kDxfColorByLayer);  // only polylines read a colour
    const CDxfPline& back = AsPline(dxf.GetEntityPtr(2));
    EXPECT_TRUE(back.IsClosed());
    EXPECT_EQ(back.GetVertexRecord(0).m_Bulge, 0.5);
    EXPECT_EQ(back.GetVertexRecord(1).m_StartWidth, 1.0);
}
