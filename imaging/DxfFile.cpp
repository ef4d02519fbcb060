/*
 * Reads a DXF text file into the drawing: its layer table, view twist, named blocks and top-level
 * entity list, then turns polyface meshes to face outward. ReadFile resets the drawing, chooses
 * how lines end and starts a recursive descent: ReadTopLevel dispatches sections, and each section
 * and record reader pulls code and value pairs through ReadGroup. Every reader returns with the
 * next group 0 as the current group, so the following reader can see which record starts. The
 * current group code, its typed value and the current layer are state shared by all readers, so
 * calls must follow the order of the file. Entities are parsed into local objects and cloned into
 * the entity list or the block being read, and blocks must be read before the inserts that name
 * them.
 */
#include "imaging/DxfFile.h"

#include <strings.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "imaging/Logger.h"
#include "imaging/Utils.h"

namespace {

// Bytes looked at to tell lone carriage returns from CR LF line ends.
constexpr size_t kSniffBytes = 2048;

// Non-numeric text reads as 0, and values beyond int are clamped: "99999999999" gives INT_MAX
// where long is wider than int, so a group code or flag from the file cannot wrap.
int ParseInt(const char* text)
{
    errno = 0;
    const long v = std::strtol(text, nullptr, 10);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

// A coordinate that is not a finite number ("nan", "1e999") reads as 0, so
// that nothing downstream computes with it.
double ParseReal(const char* text)
{
    const double v = std::strtod(text, nullptr);
    return std::isfinite(v) ? v : 0.0;
}

// |v| without the overflow of abs(INT_MIN).
int SafeAbs(int v) { return v == INT_MIN ? INT_MAX : (v < 0 ? -v : v); }

// Removes every trailing CR and LF, so "LINE\r\n" and "LINE\r" both become "LINE".
void StripLineEnd(char* line)
{
    size_t len = std::strlen(line);
    while (len > 0 && (line[len - 1] == '\n' || line[len - 1] == '\r'))
        line[--len] = '\0';
}

// Inclusive at both ends: InRange(9, 0, 9) is true.
bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

// ---------------------------------------------------------------------------
// Set-up

CDxfFile::CDxfFile(const char* name, const char* layerFilter, int spacesFlag)
{
    // The result is dropped here; whatever was read before a failure stays in the drawing.
    ReadFile(name, layerFilter, spacesFlag);
}

CDxfFile::~CDxfFile()
{
    // ReadFile closes the file before it returns; this covers a file left open.
    if (m_pFile)
        std::fclose(m_pFile);
}

void CDxfFile::ResetDrawing()
{
    m_Entities.RemoveAll();
    // Blocks go too: their entities name layers of the table emptied below.
    m_Blocks.clear();
    m_BlocksByName.clear();
    // Reset keeps only layer 0, and the current layer is looked up after it because the old
    // pointer named a record that is now gone.
    m_Layers.Reset();
    m_pCurrentLayer = m_Layers.GetLayerPtrFromName("0");
    m_Scale = 1.0;
    m_Offset = CVec();
    m_ViewTwist = 0.0;
    m_iLineNumber = 0;
    m_iGroupCode = -1;
    // With no value kind set, ValueIs matches nothing until the first group is read.
    m_eValueKind = ValueKind::None;
    m_szValue[0] = '\0';
    if (m_pFile) {
        std::fclose(m_pFile);
        m_pFile = nullptr;
    }
}

// Peeks at the start of the file in binary mode to choose how ReadTextLine splits lines: lone CRs
// count as line ends only when the first CR in the first 2048 bytes is not followed by LF. For
// "0\r\nSECTION" the flag stays false; for "0\rSECTION" it becomes true. A file with no CR there,
// or one that cannot be opened, is read with fgets.
void CDxfFile::ChooseLineReader(const std::string& path)
{
    m_bCarriageReturnLines = false;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return;
    // One byte more than looked at, to see what follows a CR at the edge.
    char head[kSniffBytes + 1];
    const size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    const size_t looked = std::min(n, kSniffBytes);
    const char* cr = static_cast<const char*>(std::memchr(head, '\r', looked));
    if (cr) {
        const size_t at = static_cast<size_t>(cr - head);
        // A CR at index 2047 is judged by byte 2048, the extra byte read; when the file ends right
        // after the CR, it counts as a lone line end.
        m_bCarriageReturnLines = !(at + 1 < n && head[at + 1] == '\n');
    }
}

// The name is checked before ResetDrawing, so a rejected name leaves the previous drawing as it
// was; any later failure returns false and keeps what was read so far.
bool CDxfFile::ReadFile(const char* name, const char* layerFilter, int spacesFlag)
{
    if (!name) {
        DxfError("CDxfFile::ReadFile, bad DXF file name");
        return false;
    }
    if (!*name) {
        DxfError("CDxfFile::ReadFile, no filename specified");
        return false;
    }
    if (std::strlen(name) >= kDxfMaxPathChars) {
        DxfError("CDxfFile::ReadFile, filename too long");
        return false;
    }
    ResetDrawing();
    // Shape files are named in capitals ("PAW-CAT.Dxf") but may be stored in
    // any case.
    m_FileName = ResolvePathNoCase(name);
    ChooseLineReader(m_FileName);
    m_iSpacesFlag = spacesFlag;
    m_LayerFilter = layerFilter ? layerFilter : "";

    // The sniffing above opened the resolved path in binary; here it is opened again in text mode
    // for the actual reading.
    m_pFile = std::fopen(m_FileName.c_str(), "r");
    if (!m_pFile) {
        DxfError("ERROR: cannot open DXF file %s", m_FileName.c_str());
        m_FileName.clear();
        return false;
    }
    const bool ok = ReadTopLevel();
    std::fclose(m_pFile);
    m_pFile = nullptr;
    // The filter steers AddEntity only while reading, so it is cleared once the file is done.
    m_LayerFilter.clear();
    // Runs even after a failed read, on the top-level entities gathered so far.
    OrientPolyfaceMeshes();
    return ok;
}

// Each section reader returns with its ENDSEC consumed, so the next group 0 here must be another
// SECTION or EOF; anything else ends the read.
bool CDxfFile::ReadTopLevel()
{
    for (;;) {
        if (!ReadGroup(0)) {
            DxfError("Expected to read group 0 (line %d)", m_iLineNumber);
            return false;
        }
        if (ValueIs("SECTION")) {
            if (!ReadSection())
                return false;
        } else if (ValueIs("EOF")) {
            return true;
        } else {
            DxfError("Missing top level separator in DXF file\nat line %d of %s", m_iLineNumber,
                     m_FileName.c_str());
            return false;
        }
    }
}

// ---------------------------------------------------------------------------
// Lines and groups

bool CDxfFile::ReadTextLine(char* buffer, size_t size)
{
    // Needs an open file and room for at least one character plus the terminator.
    if (!m_pFile || size < 2)
        return false;
    // In either mode a line longer than the buffer comes back in pieces, and each piece counts as
    // a line.
    if (!m_bCarriageReturnLines) {
        if (!std::fgets(buffer, static_cast<int>(size), m_pFile))
            return false;
    } else {
        // Up to and including a carriage return, the end or a full buffer.
        size_t n = 0;
        int c = EOF;
        // The CR is kept in the buffer and removed later by StripLineEnd, along with any LF that
        // follows it.
        while (n + 1 < size && (c = std::fgetc(m_pFile)) != EOF) {
            buffer[n++] = static_cast<char>(c);
            if (c == '\r')
                break;
        }
        if (n == 0)
            return false;
        buffer[n] = '\0';
    }
    // The running count is the line number that the error messages report.
    ++m_iLineNumber;
    StripLineEnd(buffer);
    return true;
}

// Reads one code line and one value line. With expectedCode -1 any code is accepted; otherwise a
// different code shows a warning box and fails, although m_iGroupCode already holds the code that
// was read.
bool CDxfFile::ReadGroup(int expectedCode)
{
    if (!m_pFile)
        return false;
    char line[kDxfLineChars + 1];
    if (!ReadTextLine(line, sizeof line)) {
        if (std::feof(m_pFile))
            DxfError("DXF_Error, end of file at line %d of <%s>", m_iLineNumber, m_FileName.c_str());
        else
            DxfError("DXF_Error,could not read group code at\nline %d of <%s>", m_iLineNumber, m_FileName.c_str());
        return false;
    }
    // A code line starting with EOF, in any case, ends reading with false after a box.
    if (strncasecmp(line, "EOF", 3) == 0) {
        DxfMsgBox("EOF found");
        return false;
    }
    // strtol skips leading blanks, so a code line "  62" gives 62.
    const int code = ParseInt(line);
    m_iGroupCode = code;
    if (expectedCode != -1 && code != expectedCode) {
        DxfWalertBox(MB_ICONEXCLAMATION, "DXF_Error, match_code=%d\nbut code read = %d\nline %d of %s", expectedCode,
                     code, m_iLineNumber, m_FileName.c_str());
        return false;
    }
    if (!ReadTextLine(line, sizeof line)) {
        if (std::feof(m_pFile))
            DxfError("DXF_Error, end of file at line %d of <%s>", m_iLineNumber, m_FileName.c_str());
        else
            DxfError("m_FgetsFunc in ReadGroup could not read group value\nat line %d of <%s>\n", m_iLineNumber,
                     m_FileName.c_str());
        return false;
    }
    // Codes the reader has no use for leave the previous value in place.
    if (InRange(code, 0, 9) || code == 100 || code == 102 || InRange(code, 300, 309) || code == 999 ||
        InRange(code, 1000, 1009)) {
        // The value's type follows its group code: 8 is text, 40 real, 62 integer. Only the field
        // of that type changes, so after a 62 m_dValue still holds the last real read.
        m_eValueKind = ValueKind::Text;
        std::memcpy(m_szValue, line, std::strlen(line) + 1);
    } else if (InRange(code, 10, 59) || InRange(code, 140, 147) || InRange(code, 210, 239) ||
               InRange(code, 1010, 1059)) {
        m_eValueKind = ValueKind::Real;
        m_dValue = ParseReal(line);
    } else if (InRange(code, 60, 78) || code == 90 || code == 105 || InRange(code, 170, 178) ||
               InRange(code, 270, 275) || InRange(code, 280, 289) || InRange(code, 330, 350) ||
               InRange(code, 1060, 1079)) {
        m_eValueKind = ValueKind::Int;
        m_iValue = ParseInt(line);
    }
    return true;
}

// Case-insensitive, and only against a text value: after a real or integer group it is false.
// After a code the reader does not use, the earlier text stays and can still match, which is why
// IsGroup0 also checks the code.
bool CDxfFile::ValueIs(const char* keyword) const
{
    return m_eValueKind == ValueKind::Text && strcasecmp(m_szValue, keyword) == 0;
}

bool CDxfFile::IsGroup0(const char* keyword) const { return m_iGroupCode == 0 && ValueIs(keyword); }

// With the spaces flag at 1, "My Layer" becomes "My_Layer"; a value that is not text gives "".
std::string CDxfFile::LayerNameFromValue() const
{
    std::string name(m_eValueKind == ValueKind::Text ? m_szValue : "");
    if (m_iSpacesFlag == 1)
        std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

// Stops with the next group 0 as the current group, so the caller can test its keyword; a failed
// read returns false.
bool CDxfFile::SkipToNextGroup0()
{
    do {
        if (!ReadGroup(-1))
            return false;
    } while (m_iGroupCode != 0);
    return true;
}

// ---------------------------------------------------------------------------
// Sections and tables

bool CDxfFile::ReadSection()
{
    if (!ReadGroup(2)) {
        DxfError("DXF error: Expected a group 2\nbut not found, line %d of <%s>", m_iLineNumber, m_FileName.c_str());
        return false;
    }
    if (ValueIs("HEADER"))
        return SkipToEndSec("DXF Error, while reading Header section\nline %d of file <%s>");
    if (ValueIs("CLASSES"))
        return SkipToEndSec("DXF Error, while skipping a section\nline %d of file <%s>");
    if (ValueIs("OBJECTS"))
        return SkipRawSection("OBJECTS");
    if (ValueIs("TABLES"))
        return ReadTablesSection();
    if (ValueIs("BLOCKS"))
        return ReadBlocksSection();
    if (ValueIs("ENTITIES"))
        return ReadEntitiesSection();
    DxfError("DXF error: Bad section (%s) in\n<%s>,line %d", m_szValue, m_FileName.c_str(), m_iLineNumber);
    return false;
}

// Stops at the first group 0 ENDSEC; the format must take the line number and then the file name.
bool CDxfFile::SkipToEndSec(const char* errorFormat)
{
    for (;;) {
        if (!ReadGroup(-1)) {
            DxfError(errorFormat, m_iLineNumber, m_FileName.c_str());
            return false;
        }
        if (IsGroup0("ENDSEC"))
            return true;
    }
}

// Reads raw lines without pairing codes and values, and the first line of either kind that starts
// with ENDSEC (any case) ends the section. The code line before it has already been read as a
// plain line, so the next ReadGroup starts at the following section.
bool CDxfFile::SkipRawSection(const char* section)
{
    char line[kDxfLineChars + 1];
    for (;;) {
        if (!ReadTextLine(line, sizeof line)) {
            DxfError("SkipSection Error, while skipping a section %s,\nline %d of file <%s>. Line=<%s>", section,
                     m_iLineNumber, m_FileName.c_str(), "");
            return false;
        }
        if (strncasecmp(line, "ENDSEC", 6) == 0)
            return true;
    }
}

// A series of TABLE records up to ENDSEC; any other group 0 value is reported, and the next group
// read must again be a group 0.
bool CDxfFile::ReadTablesSection()
{
    for (;;) {
        if (!ReadGroup(0))
            return false;
        if (ValueIs("TABLE")) {
            if (!ReadTable())
                return false;
        } else if (ValueIs("ENDSEC")) {
            return true;
        } else {
            DxfError("DXF: Missing table in <%s>", m_FileName.c_str());
        }
    }
}

bool CDxfFile::ReadTable()
{
    if (!ReadGroup(2)) {
        DxfError("DXF Error: reading tables section");
        return false;
    }
    if (ValueIs("LAYER"))
        return ReadLayerTable();
    if (ValueIs("VPORT"))
        return ReadVportTable();
    // The name is copied because SkipOtherTable's reads overwrite m_szValue, and the copy is still
    // needed for its error message.
    const std::string name = m_szValue;
    return SkipOtherTable(name.c_str());
}

bool CDxfFile::ReadLayerTable()
{
    // Passes the table's own header groups and stops at the first LAYER record, or at ENDTAB when
    // the table is empty. Each pass of the loop below reads one record, whose groups end at the
    // group 0 of the next record.
    if (!SkipToNextGroup0())
        return false;
    // Name and colour carry over between records, as they always have.
    std::string name = "0";
    int colour = 7;
    BYTE on = 1;
    while (!ValueIs("ENDTAB")) {
        for (;;) {
            if (!ReadGroup(-1)) {
                DxfError("DXF Error getting layer entity group");
                return false;
            }
            if (m_iGroupCode == 0)
                break;
            if (m_iGroupCode == 2) {
                name = LayerNameFromValue();
            } else if (m_iGroupCode == 62) {
                // A negative colour marks the layer off: 62 = -5 gives colour 5 and off.
                colour = SafeAbs(m_iValue);
                if (m_iValue < 0)
                    on = 0;
            } else if (m_iGroupCode == 70 && (m_iValue & 1)) {
                // Flag bit 1 (frozen) also turns the layer off.
                on = 0;
            }
        }
        // For a name already in the table (any case), AddLayer updates that layer's colour instead
        // of adding a second record.
        m_Layers.AddLayer(name.c_str(), colour, 0, on);
        // Only the on state starts fresh for each record.
        on = 1;
    }
    return true;
}

// Takes the view twist (group 51, degrees) only from the first VPORT record named *Active; later
// records with that name and all other viewports are ignored. AddEntity then rotates every
// top-level entity by the angle in radians, and a twist of 0 changes nothing.
bool CDxfFile::ReadVportTable()
{
    double twistDegrees = 0.0;
    bool foundActive = false;
    bool inActive = false;
    bool ok = SkipToNextGroup0();
    // IsGroup0 rather than ValueIs, because a text value under another code could also read
    // ENDTAB.
    while (ok && !IsGroup0("ENDTAB")) {
        if (!ReadGroup(-1)) {
            DxfError("DXF Error getting layer entity group");
            ok = false;
            break;
        }
        if (m_iGroupCode == 2) {
            inActive = !foundActive && ValueIs("*Active");
            foundActive = foundActive || inActive;
        } else if (m_iGroupCode == 51 && inActive) {
            twistDegrees = m_dValue;
        }
    }
    m_ViewTwist = DxfDegToRad(twistDegrees);
    return ok;
}

bool CDxfFile::SkipOtherTable(const char* name)
{
    for (;;) {
        if (!ReadGroup(-1)) {
            DxfError("ReadOtherTable(%s),\nReadGroup failed with code %d at line %d.", name, m_iGroupCode,
                     m_iLineNumber);
            return false;
        }
        // Any group whose text value is ENDTAB ends the skip, whatever its code.
        if (ValueIs("ENDTAB"))
            return true;
    }
}

// ---------------------------------------------------------------------------
// Entities

bool CDxfFile::ReadEntitiesSection()
{
    // This reads the first record's group 0; after that, each record reader leaves the next group
    // 0 current.
    if (!ReadGroup(0)) {
        DxfError("DXF error: reading entities section, expected group 0,\nline %d of %s", m_iLineNumber,
                 m_FileName.c_str());
        return false;
    }
    // A Target without a block sends entities to the drawing's own list.
    const Target top;
    while (!ValueIs("ENDSEC")) {
        // Every record reader consumes at least one group.
        if (!ReadEntityRecord(top, nullptr))
            return false;
    }
    return true;
}

// Dispatches on the keyword of the current group 0. Unknown kinds, and ellipses inside a block,
// have their groups skipped; *known, when given, reports which case it was.
bool CDxfFile::ReadEntityRecord(const Target& target, bool* known)
{
    const bool inBlock = target.block != nullptr;
    bool isKnown = true;
    bool ok;
    if (ValueIs("INSERT"))
        ok = ReadInsert(target);
    else if (ValueIs("POLYLINE"))
        ok = ReadPolyline(target);
    else if (ValueIs("LWPOLYLINE"))
        ok = ReadLwPolyline(target);
    else if (ValueIs("LINE"))
        ok = ReadLineEntity(target);
    else if (ValueIs("POINT"))
        ok = ReadPoint(target);
    else if (ValueIs("ARC"))
        ok = ReadArc(target);
    else if (ValueIs("CIRCLE"))
        ok = ReadCircle(target);
    else if (ValueIs("TEXT"))
        ok = ReadText(target);
    else if (ValueIs("ELLIPSE") && !inBlock)
        ok = ReadEllipse(target);
    else {
        isKnown = false;
        ok = SkipToNextGroup0();
    }
    if (known)
        *known = isKnown;
    return ok;
}

// An empty name or "0" picks layer 0, and so does an unknown name, since the table falls back to
// layer 0. The choice stays in effect for later records until another group 8.
void CDxfFile::SelectLayer(const char* name)
{
    if (!name || !*name || std::strcmp(name, "0") == 0)
        m_pCurrentLayer = m_Layers.GetLayerPtrFromName("0");
    else
        m_pCurrentLayer = m_Layers.GetLayerPtrFromName(name);
}

// Group 8 changes the shared current layer at once, so a record without its own group 8 lands on
// the previous record's layer. A positive group 67 marks the record as paper space.
void CDxfFile::TakeCommonGroup(bool* paperSpace)
{
    if (m_iGroupCode == 8)
        SelectLayer(LayerNameFromValue().c_str());
    else if (m_iGroupCode == 67 && m_iValue > 0 && paperSpace)
        *paperSpace = true;
}

// Inside a block the entity goes in unfiltered and unrotated. At top level it is dropped when its
// layer name starts with the filter (any case): filter "DIM" drops both "DIMENSIONS" and "dim2".
// Kept entities are rotated by the view twist and then cloned into the list, so e may be a local
// of the caller.
void CDxfFile::AddEntity(CDxfEntity& e, const Target& target)
{
    const CLayer* layer = m_pCurrentLayer ? m_pCurrentLayer : m_Layers.GetLayerPtrFromName("0");
    if (target.block) {
        target.block->AddEntity(&e, layer);
        return;
    }
    if (!m_LayerFilter.empty() && layer &&
        strncasecmp(layer->m_szName, m_LayerFilter.c_str(), m_LayerFilter.size()) == 0)
        return;
    e.Rotate(m_ViewTwist);
    m_Entities.AddEntity(&e, layer);
}

namespace {

// Reads the groups of one record up to the next group 0, handing each to
// take; false when the input failed.
template <class Reader, class Take>
bool ForEachGroup(Reader& reader, Take&& take)
{
    // Reads until a group 0, which it leaves as the current group without handing it to take.
    for (;;) {
        if (!reader.ReadGroup(-1))
            return false;
        if (reader.GetGroupCode() == 0)
            return true;
        take(reader.GetGroupCode());
    }
}

// Base 10 maps codes 10, 20 and 30 to x, y and z; base 210 maps 210, 220 and 230. Other codes
// leave v alone.
void SetComponent(CVec& v, int code, int base, double value)
{
    if (code == base)
        v.SetX(value);
    else if (code == base + 10)
        v.SetY(value);
    else if (code == base + 20)
        v.SetZ(value);
}

bool IsPointCode(int code, int base) { return code == base || code == base + 10 || code == base + 20; }

// Only exactly +z counts: (0, 0, 2) passes, while (0, 0.001, 1) and (0, 0, -1) do not.
bool IsPlanarUp(const CVec& extrusion) { return extrusion.x == 0.0 && extrusion.y == 0.0 && extrusion.z > 0.0; }

}  // namespace

// For each group, the common groups are taken before the kind's own. The entity is added only when
// its groups read cleanly to the next group 0, it is not in paper space, and keep accepts it after
// all its groups are seen.
template <class Take, class Keep>
bool CDxfFile::ReadEntityGroups(CDxfEntity& e, const Target& target, Take&& take, Keep&& keep)
{
    bool paper = false;
    const bool ok = ForEachGroup(*this, [&](int code) {
        TakeCommonGroup(&paper);
        take(code);
    });
    if (ok && !paper && keep())
        AddEntity(e, target);
    return ok;
}

namespace {

// The keep test for kinds that are always added.
constexpr auto kAlways = [] { return true; };

// Centre, radius and extrusion, shared by circles and arcs.
bool TakeRoundGroup(int code, double value, CVec& centre, double& radius, CVec& extrusion)
{
    // Returns whether the code was one of these, so that callers can go on to test their own
    // codes.
    if (IsPointCode(code, 10))
        SetComponent(centre, code, 10, value);
    else if (code == 40)
        radius = value;
    else if (IsPointCode(code, 210))
        SetComponent(extrusion, code, 210, value);
    else
        return false;
    return true;
}

}  // namespace

bool CDxfFile::ReadPoint(const Target& target)
{
    CDxfPoint e;
    return ReadEntityGroups(
        e, target,
        [&](int code) {
            if (IsPointCode(code, 10))
                SetComponent(e.m_Pos, code, 10, m_dValue);
        },
        kAlways);
}

bool CDxfFile::ReadLineEntity(const Target& target)
{
    CDxfLine e;
    return ReadEntityGroups(
        e, target,
        [&](int code) {
            if (IsPointCode(code, 10))
                SetComponent(e.m_Start, code, 10, m_dValue);
            else if (IsPointCode(code, 11))
                SetComponent(e.m_End, code, 11, m_dValue);
        },
        kAlways);
}

// A group 10 is held until its group 20 arrives, and only then is the vertex appended, so a 10
// without a 20 adds nothing. Group 42 sets the bulge of the latest vertex, and every vertex lies
// at z = 0.
bool CDxfFile::ReadLwPolyline(const Target& target)
{
    CDxfPline e;
    double x = 0.0;
    return ReadEntityGroups(
        e, target,
        [&](int code) {
            if (code == 10)
                x = m_dValue;
            else if (code == 20)
                e.AddVertex(CVec(x, m_dValue, 0.0), 0.0, 0.0, 0.0);
            else if (code == 42)
                e.SetLastBulge(m_dValue);
            else if (code == 70)
                e.SetClosed((m_iValue & 1) != 0);
        },
        kAlways);
}

bool CDxfFile::ReadCircle(const Target& target)
{
    CDxfCircle e;
    // Without group 210, the circle counts as lying in the drawing plane.
    CVec extrusion(0.0, 0.0, 1.0);
    return ReadEntityGroups(
        e, target, [&](int code) { TakeRoundGroup(code, m_dValue, e.m_Center, e.m_Radius, extrusion); },
        // Inside a block a circle is kept whatever its plane.
        [&] { return target.block || IsPlanarUp(extrusion); });
}

bool CDxfFile::ReadArc(const Target& target)
{
    CDxfArc e;
    CVec extrusion(0.0, 0.0, 1.0);
    // Arcs out of the drawing plane are dropped, inside blocks as well.
    return ReadEntityGroups(
        e, target,
        [&](int code) {
            if (TakeRoundGroup(code, m_dValue, e.m_Center, e.m_Radius, extrusion))
                return;
            // The angles stay in degrees, as the file gives them.
            if (code == 50)
                e.m_StartAngle = m_dValue;
            else if (code == 51)
                e.m_EndAngle = m_dValue;
        },
        [&] { return IsPlanarUp(extrusion); });
}

bool CDxfFile::ReadEllipse(const Target& target)
{
    CDxfEllipse e;
    CVec major;
    CVec extrusion(0.0, 0.0, 1.0);
    double ratio = 1.0;
    double start = 0.0;
    double end = kFullTurn;
    auto take = [&](int code) {
        if (IsPointCode(code, 10))
            SetComponent(e.m_Center, code, 10, m_dValue);
        else if (IsPointCode(code, 11))
            SetComponent(major, code, 11, m_dValue);
        else if (code == 40)
            ratio = m_dValue;
        else if (code == 41)
            start = m_dValue;
        else if (code == 42)
            end = m_dValue;
        else if (IsPointCode(code, 210))
            SetComponent(extrusion, code, 210, m_dValue);
    };
    // Whole ellipses in the drawing plane only.
    auto keep = [&] {
        const bool planar = extrusion.x == 0.0 && extrusion.y == 0.0 && extrusion.z != 0.0;
        // Only a start of exactly 0 and an end within 0.00001 of kFullTurn pass, and the extrusion
        // may point along +z or -z.
        if (!planar || start != 0.0 || std::fabs(end - kFullTurn) > 0.00001)
            return false;
        const double ax = std::fabs(major.x);
        const double ay = std::fabs(major.y);
        // The radii come from the larger component of the major axis: major (3, 0) with ratio 0.5
        // gives x radius 3 and y radius 1.5, while major (0, 4) with ratio 0.5 gives x radius 2
        // and y radius 4.
        e.m_XRadius = ay > ax ? ratio * ay : ax;
        e.m_YRadius = ay > ax ? ay : ratio * ax;
        return true;
    };
    return ReadEntityGroups(e, target, take, keep);
}

bool CDxfFile::ReadText(const Target& target)
{
    CDxfText e;
    auto take = [&](int code) {
        // Only x and y of the insertion and alignment points are read, so z stays 0.
        switch (code) {
        case 1: e.SetText(m_szValue); break;
        case 10: e.m_Insert.SetX(m_dValue); break;
        case 20: e.m_Insert.SetY(m_dValue); break;
        case 11: e.m_Align.SetX(m_dValue); break;
        case 21: e.m_Align.SetY(m_dValue); break;
        case 40: e.m_Height = m_dValue; break;
        case 41: e.m_WidthFactor = m_dValue; break;
        case 50: e.m_Rotation = m_dValue; break;
        case 72: e.m_iHJust = m_iValue; break;
        case 73: e.m_iVJust = m_iValue; break;
        default: break;
        }
    };
    // A text with no characters is dropped.
    return ReadEntityGroups(e, target, take, [&] { return e.GetText()[0] != '\0'; });
}

bool CDxfFile::ReadInsert(const Target& target)
{
    CDxfInsert e;
    bool paper = false;
    // Groups are read here by hand rather than through ReadEntityGroups, because attributes may
    // follow the insert's own groups.
    bool ok = ForEachGroup(*this, [&](int code) {
        TakeCommonGroup(&paper);
        switch (code) {
        // The name matches any case, but only among blocks already read: a block named only later,
        // or never defined, leaves the pointer null and the insert is dropped below.
        case 2: e.m_pBlock = FindBlock(m_szValue); break;
        case 10: e.m_Insert.SetX(m_dValue); break;
        case 20: e.m_Insert.SetY(m_dValue); break;
        case 41: e.m_Scale.SetX(m_dValue); break;
        case 42: e.m_Scale.SetY(m_dValue); break;
        case 50: e.m_Rotation = m_dValue; break;
        default: break;
        }
    });
    if (ok && ValueIs("ATTRIB")) {
        // The attributes up to their SEQEND are of no use here.
        do {
            // The loop ends with SEQEND as the current group 0; the caller then skips its groups
            // as an unknown record.
            ok = ReadGroup(-1);
        } while (ok && !IsGroup0("SEQEND"));
    }
    // An insert of an empty block is dropped as well.
    if (ok && !paper && e.m_pBlock && e.m_pBlock->GetEntityCount() > 0)
        AddEntity(e, target);
    return ok;
}

bool CDxfFile::ReadPolyline(const Target& target)
{
    // All three kinds are built side by side, because only the header flags, checked at the end,
    // decide which one is kept.
    CDxfPline pline;
    CDxfMesh mesh;
    CDxfPgonMesh pgon;
    int flags = 0;
    int colour = 0;
    bool paper = false;
    auto takeHeaderGroup = [&](int code) {
        TakeCommonGroup(&paper);
        switch (code) {
        case 40: pline.SetDefaultStartWidth(m_dValue); break;
        case 41: pline.SetDefaultEndWidth(m_dValue); break;
        // 0 when absent; SetColor ignores 0, so such a polyline stays by layer.
        case 62: colour = m_iValue; break;
        case 70: flags = m_iValue; break;
        // M and N are stored unsigned, so a negative count becomes a very large one.
        case 71: pgon.SetM(static_cast<unsigned>(m_iValue)); break;
        case 72: pgon.SetN(static_cast<unsigned>(m_iValue)); break;
        default: break;
        }
    };
    if (!ForEachGroup(*this, takeHeaderGroup))
        return false;

    // The position carries over: a vertex without group 30 keeps the z before.
    CVec pos;
    while (ValueIs("VERTEX")) {
        double startWidth = pline.GetDefaultStartWidth();
        double endWidth = pline.GetDefaultEndWidth();
        double bulge = 0.0;
        int vertexFlags = 0;
        CDxfFace face;
        const bool ok = ForEachGroup(*this, [&](int code) {
            TakeCommonGroup(&paper);
            if (IsPointCode(code, 10)) {
                SetComponent(pos, code, 10, m_dValue);
            } else if (code == 40) {
                startWidth = m_dValue;
            } else if (code == 41) {
                endWidth = m_dValue;
            } else if (code == 42) {
                bulge = m_dValue;
            } else if (code == 70) {
                vertexFlags = m_iValue;
            } else if (code >= 71 && code <= 74) {
                // At most four face indices are kept, each negative index by its size; a fifth is
                // reported and dropped.
                if (face.m_iCount < 4)
                    face.m_Index[face.m_iCount++] = SafeAbs(m_iValue);
                else
                    DxfError("Error reading polyface mesh vertex\niIndex=%d , iNumIndices=%d", code - 71,
                             face.m_iCount);
            }
        });
        if (!ok)
            return false;
        // The vertex flags decide where the position goes: 128 together with 64 is a polyface
        // vertex and 128 alone a face record (AddVertexOrFace tells the two apart), 64 alone is a
        // polygon-mesh point, and anything else is a polyline vertex with its bulge and widths.
        if (vertexFlags & 128)
            mesh.AddVertexOrFace(pos, vertexFlags, face);
        else if (vertexFlags & 64)
            pgon.AddPoint(pos);
        else
            pline.AddVertex(pos, bulge, startWidth, endWidth);
    }
    // The SEQEND's own groups go through the header handler, so a group 8 or 62 there still
    // applies.
    if (ValueIs("SEQEND") && !ForEachGroup(*this, takeHeaderGroup))
        return false;
    // A paper-space polyline is read to the end but not added.
    if (paper)
        return true;

    // Header flag 64 means a polyface mesh and 16 a polygon mesh; otherwise bit 1 closes a
    // polyline. The other two objects built along the way are discarded.
    if (flags & 64) {
        // Merged before adding, since the stored clone takes the faces as they are at that moment.
        mesh.MergeTriangles();
        mesh.SetColor(colour);
        AddEntity(mesh, target);
    } else if (flags & 16) {
        pgon.SetFlags(flags);
        pgon.SetColor(colour);
        AddEntity(pgon, target);
    } else {
        pline.SetClosed((flags & 1) != 0);
        pline.SetColor(colour);
        AddEntity(pline, target);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Blocks

bool CDxfFile::ReadBlocksSection()
{
    static const char* const kNoEndSec = "***ERROR***No ENDSEC found in BLOCKS section\n";
    if (!ReadGroup(0)) {
        DxfError("%s", kNoEndSec);
        return false;
    }
    for (;;) {
        if (ValueIs("BLOCK")) {
            // After its ENDBLK, the groups of that record are skipped.
            if (!ReadBlock() || !SkipToNextGroup0()) {
                DxfError("%s", kNoEndSec);
                return false;
            }
        } else if (ValueIs("ENDSEC")) {
            return true;
        } else {
            DxfError("DXF error: MissingBlock at %d of %s", m_iLineNumber, m_FileName.c_str());
            DxfError("%s", kNoEndSec);
            return false;
        }
    }
}

// The header's group 8 also sets the shared current layer, which the block's entities start from.
bool CDxfFile::ReadBlock()
{
    CDxfBlock block;
    CVec base;
    std::string headerLayer = "0";
    const bool headerOk = ForEachGroup(*this, [&](int code) {
        if (code == 2) {
            block.SetName(m_szValue);
        } else if (code == 8) {
            headerLayer = LayerNameFromValue();
            SelectLayer(headerLayer.c_str());
        } else if (IsPointCode(code, 10)) {
            SetComponent(base, code, 10, m_dValue);
        }
    });
    if (!headerOk)
        return false;
    const Target inBlock{&block};
    // Entities go into the local block through the Target; the loop ends when the record just read
    // is ENDBLK.
    while (!ValueIs("ENDBLK")) {
        if (!ReadEntityRecord(inBlock, nullptr))
            return false;
    }
    // A block with no name, or with an empty group 8, fails the read.
    if (!*block.GetName() || headerLayer.empty())
        return false;
    block.SetBase(base);
    // The layer recorded is the current one at ENDBLK, which group 8 of the block's own entities
    // may have changed since the header.
    block.SetLayer(m_pCurrentLayer ? m_pCurrentLayer->m_szName : "0");
    // The table stores its own copy. A duplicate name still counts as success, and the new
    // definition is discarded.
    return AddBlock(block) != nullptr;
}

CDxfBlock* CDxfFile::AddBlock(const CDxfBlock& block)
{
    // Once the table holds kMaxDxfBlocks, further blocks are refused and ReadBlock fails.
    if (m_Blocks.size() >= kMaxDxfBlocks) {
        DxfDebugOut("Block buffer overflow\n");
        DxfError("Block buffer overflow");
        return nullptr;
    }
    // Names match in any case; the first definition is kept and returned.
    if (CDxfBlock* existing = FindBlock(block.GetName())) {
        DxfError("Block called %s already exists", block.GetName());
        return existing;
    }
    m_Blocks.push_back(std::make_unique<CDxfBlock>(block));
    // The key is the folded name, so that FindBlock matches in any case.
    m_BlocksByName.emplace(DxfFoldName(block.GetName()), m_Blocks.back().get());
    return m_Blocks.back().get();
}

CDxfBlock* CDxfFile::FindBlock(const char* name) const
{
    if (!name)
        return nullptr;
    const auto it = m_BlocksByName.find(DxfFoldName(name));
    return it == m_BlocksByName.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------------------
// Extents and mesh orientation

void CDxfFile::GetExtents(CVec* min, CVec* max, const CVec& margin) const
{
    // With a null pointer, nothing is written.
    if (!min || !max)
        return;
    // Both the total and each entity's box start from inverted extremes, so the first entity sets
    // the total, and a kind that leaves min and max alone changes nothing.
    CVec lo(DBL_MAX, DBL_MAX, DBL_MAX);
    CVec hi(-DBL_MAX, -DBL_MAX, -DBL_MAX);
    bool counted = false;
    for (unsigned i = 0; i < m_Entities.GetEntityCount(); ++i) {
        const CDxfEntity* e = m_Entities.GetEntityPtr(i);
        // Entities on layers that are off or frozen do not count.
        if (!m_Layers.IsLayerOn(e->GetLayerName()))
            continue;
        counted = true;
        CVec a(DBL_MAX, DBL_MAX, DBL_MAX);
        CVec b(-DBL_MAX, -DBL_MAX, -DBL_MAX);
        e->GetExtents(&a, &b);
        lo.Set(std::min(lo.x, a.x), std::min(lo.y, a.y), std::min(lo.z, a.z));
        hi.Set(std::max(hi.x, b.x), std::max(hi.y, b.y), std::max(hi.z, b.z));
    }
    // With no visible entity, both results are (0, 0, 0).
    if (!counted) {
        *min = CVec();
        *max = CVec();
        return;
    }
    // The margin is a fraction of the size on each axis: x from 0 to 10 with margin.x 0.1 becomes
    // -1 to 11.
    if (margin.x != 0.0 || margin.y != 0.0 || margin.z != 0.0) {
        const CVec size = hi - lo;
        lo.Set(lo.x - size.x * margin.x, lo.y - size.y * margin.y, lo.z - size.z * margin.z);
        hi.Set(hi.x + size.x * margin.x, hi.y + size.y * margin.y, hi.z + size.z * margin.z);
    }
    *min = lo;
    *max = hi;
}

namespace {

struct KeptFace {
    bool found = false;
    double top = 0.0;  // the largest coordinate of its points on the axis
    CVec point;        // the point with that coordinate
    CVec normal;
};

// For one mesh and axis: the face (3 or more corners) through the mesh's
// highest vertex on the axis whose corners lie highest on average.
KeptFace HighestFace(const CDxfMesh& mesh, unsigned axis)
{
    KeptFace kept;
    const unsigned nv = mesh.GetNumVertices();
    if (nv == 0)
        return kept;
    // Ties keep the lowest index, since only a strictly higher coordinate replaces it.
    int top = 1;
    for (unsigned i = 2; i <= nv; ++i)
        if (mesh.GetPoint(i)[axis] > mesh.GetPoint(static_cast<unsigned>(top))[axis])
            top = static_cast<int>(i);
    double bestAverage = 0.0;
    for (unsigned f = 0; f < mesh.GetNumFaces(); ++f) {
        const CDxfFace& face = mesh.GetFace(f);
        // Faces merged away (count 0), and any with fewer than three corners, are left out.
        if (face.m_iCount < 3)
            continue;
        bool hasTop = false;
        double sum = 0.0;
        for (int k = 0; k < face.m_iCount; ++k) {
            hasTop = hasTop || face.m_Index[k] == top;
            sum += mesh.GetPoint(static_cast<unsigned>(face.m_Index[k]))[axis];
        }
        const double average = sum / face.m_iCount;
        // Faces not through the top vertex are skipped; among the rest, a later face wins only
        // with a strictly higher average.
        if (!hasTop || (kept.found && average <= bestAverage))
            continue;
        bestAverage = average;
        kept.found = true;
        kept.normal = mesh.GetFaceNormal(f);
        // The kept point is the kept face's highest corner on the axis.
        kept.top = -DBL_MAX;
        for (int k = 0; k < face.m_iCount; ++k) {
            const CVec p = mesh.GetPoint(static_cast<unsigned>(face.m_Index[k]));
            if (p[axis] > kept.top) {
                kept.top = p[axis];
                kept.point = p;
            }
        }
    }
    return kept;
}

}  // namespace

// Takes up to three sample faces, one per axis: the face through the highest vertex of all
// top-level meshes. It then tests whether each sample's normal points toward a far reference
// point. If every sample does, nothing changes; if none does, the faces of every mesh are reversed
// together; a mix is reported and left alone.
void CDxfFile::OrientPolyfaceMeshes()
{
    std::vector<CDxfMesh*> meshes;
    for (unsigned i = 0; i < m_Entities.GetEntityCount(); ++i)
        if (auto* mesh = dynamic_cast<CDxfMesh*>(m_Entities.GetEntityPtr(i)))
            meshes.push_back(mesh);
    if (meshes.empty())
        return;

    KeptFace kept[3];
    for (unsigned axis = 0; axis < 3; ++axis) {
        for (const CDxfMesh* mesh : meshes) {
            const KeptFace face = HighestFace(*mesh, axis);
            // Across meshes, the mesh whose kept face reaches highest on the axis wins; ties keep
            // the earlier mesh.
            if (face.found && (!kept[axis].found || face.top > kept[axis].top))
                kept[axis] = face;
        }
    }
    CVec lo, hi;
    GetExtents(&lo, &hi, CVec());
    // Scaling hi by 1000 puts the reference point far out along the direction of hi from the
    // origin; the extents are taken with no margin.
    const CVec far = hi * 1000.0;
    int faces = 0;
    int outward = 0;
    for (const KeptFace& face : kept) {
        if (!face.found)
            continue;
        ++faces;
        CVec towardFar = far - face.point;
        towardFar.Normalize();
        // Clamping keeps acos within its domain when rounding leaves the product just outside ±1.
        const double cosine = std::clamp(face.normal.Dot(towardFar), -1.0, 1.0);
        // An angle of at most kQuarterTurn counts as outward, so a normal at right angles to the
        // direction still counts.
        if (std::acos(cosine) <= kQuarterTurn)
            ++outward;
    }
    // Meshes without vertices give no sample faces and are left as they are.
    if (faces == 0 || outward == faces)
        return;
    if (outward == 0) {
        for (CDxfMesh* mesh : meshes)
            mesh->ReverseFaces();
        return;
    }
    DxfError("The mesh normals are not consistent:<%s>\n", m_FileName.c_str());
}
