/*
 * Reads DXF drawings into closed polygons and caches each file's result by path. It also lists
 * matching shape files in the DXF folder and checks that a preset's shape name stays inside that
 * folder.
 */
#include "engine/helpers/DxfShapes.h"

#include <cstring>

#include "imaging/AppServices.h"
#include "imaging/DxfFile.h"
#include "imaging/Logger.h"
#include "imaging/Utils.h"

CDxfShape LoadDxfShape(const std::string& path)
{
    CDxfShape shape;
    CDxfFile drawing("", nullptr, 0);
    shape.readable = drawing.ReadFile(path.c_str(), nullptr, 0);
    shape.entityCount = drawing.GetEntityCount();
    drawing.GetExtents(&shape.extentMin, &shape.extentMax, CVec());
    for (unsigned i = 0; i < shape.entityCount; ++i) {
        const CDxfEntity* entity = drawing.GetEntityPtr(i);
        if (!entity)
            continue;
        // Other entities are skipped, and only the first one's type name is kept.
        if (entity->GetTypeId() != kDxfPline) {
            if (shape.otherType.empty())
                shape.otherType = entity->GetTypeName();
            continue;
        }
        const auto* pline = static_cast<const CDxfPline*>(entity);
        const unsigned count = pline->GetNumVertices();
        if (count > kMaxPolygonVertices)
            gLogger.Log(2, "%s: a polyline of %u corners keeps its first %u\n", path.c_str(), count,
                        kMaxPolygonVertices);
        // A polygon is added even for a polyline without vertices, so polygons hold one entry for
        // each polyline entity.
        CPolygon& polygon = shape.polygons.emplace_back();
        polygon.SetClosed(true);
        for (unsigned v = 0; v < count && v < kMaxPolygonVertices; ++v) {
            const CVec p = pline->GetVertexAt(v);
            polygon.AddVertexXYZ(p.x, p.y, 0.0);
        }
    }
    return shape;
}

const CDxfShape& CDxfShapeCache::Get(const std::string& path)
{
    auto found = m_Shapes.find(path);
    // A path is loaded only on its first request. Unreadable files are cached too, so they are not
    // read again by this cache. References returned earlier stay valid because map nodes never
    // move.
    if (found == m_Shapes.end())
        found = m_Shapes.emplace(path, LoadDxfShape(path)).first;
    return found->second;
}

std::vector<std::string> ListDxfShapeFiles(const char* pattern)
{
    const std::string dir = AppServices().GetDxfDir();
    std::vector<std::string> paths;
    if (dir.empty())
        return paths;
    for (const std::string& name : ListFilesNoCase(dir.c_str(), pattern))
        paths.push_back(JoinPath(dir, name));
    return paths;
}

bool IsPlainShapeName(const char* name)
{
    // Empty names and the two directory entries are refused before the separator check.
    if (!name || !*name || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
        return false;
    return std::strpbrk(name, "/\\") == nullptr;
}
