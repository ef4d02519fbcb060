// Outline shapes read from DXF files for the effects that stamp them (paw
// prints, sparkles): each polyline becomes a closed polygon.
//
// Shape files are outside input. A file is read once per render (through a
// CDxfShapeCache), its polylines keep at most kMaxPolygonVertices corners
// (one log line for a longer one instead of a box per extra corner), and a
// shape named by a preset must be a plain file name inside its folder.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "imaging/Geometry.h"
#include "imaging/Polygon.h"

struct CDxfShape {
    bool readable = false;            // the file could be opened and read to its end
    unsigned entityCount = 0;         // every entity the drawing holds
    std::string otherType;            // the type name of the first entity that is no polyline
    std::vector<CPolygon> polygons;   // the polylines, closed, in file order
    CVec extentMin;                   // the drawing's extents
    CVec extentMax;
};

// Reads the file's polylines; a missing or broken file gives a shape with
// readable false and no polygons.
CDxfShape LoadDxfShape(const std::string& path);

// The shapes one render draws, each file read at its first use.
class CDxfShapeCache {
public:
    const CDxfShape& Get(const std::string& path);

private:
    std::map<std::string, CDxfShape> m_Shapes;
};

// The regular files of the DXF shapes folder whose names match pattern
// ("SPARKLE-*.DXF") without regard to case, as full paths in sorted order,
// so that a seed picks the same shapes on every machine.
std::vector<std::string> ListDxfShapeFiles(const char* pattern);

// True for a name that stays inside its folder: not empty, no path
// separator, not "." or "..".
bool IsPlainShapeName(const char* name);
