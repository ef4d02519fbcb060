// DXF shape files for the tests of the effects that stamp shapes.
#pragma once

#include <string>
#include <vector>

#include "SourceDirs.h"
#include "imaging/AppServices.h"

// A DXF drawing of the given closed polylines (each a list of x, y pairs).
inline std::string DxfDrawingOf(const std::vector<std::vector<double>>& plines)
{
    std::string text = "0\nSECTION\n2\nENTITIES\n";
    for (const auto& pline : plines) {
        text += "0\nLWPOLYLINE\n8\n0\n90\n" + std::to_string(pline.size() / 2) + "\n70\n1\n";
        for (size_t i = 0; i + 1 < pline.size(); i += 2)
            text += "10\n" + std::to_string(pline[i]) + "\n20\n" + std::to_string(pline[i + 1]) + "\n";
    }
    return text + "0\nENDSEC\n0\nEOF\n";
}

// The shape files the program ships.
inline std::string ShippedDxfDir() { return std::string(VARIST_SOURCE_DATA_DIR) + "/ReadOnlyData/DxfFiles"; }

// Points the services' DXF folder elsewhere while in scope.
class ScopedDxfDir {
public:
    explicit ScopedDxfDir(const std::string& dir) : m_Old(AppServices().m_csDxfDir) { AppServices().m_csDxfDir = dir; }
    ~ScopedDxfDir() { AppServices().m_csDxfDir = m_Old; }
    ScopedDxfDir(const ScopedDxfDir&) = delete;
    ScopedDxfDir& operator=(const ScopedDxfDir&) = delete;

private:
    std::string m_Old;
};
