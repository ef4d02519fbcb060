// A growable list of DXF polylines that owns copies of what is added.
#pragma once

#include <memory>
#include <vector>

class CDxfPline;

class CPlineList {
public:
    static constexpr unsigned kGrowBy = 100;

    CPlineList();
    ~CPlineList();
    // A list is never copied: either only logs (with the other list's
    // count); the copy starts empty and an assigned list keeps its own.
    CPlineList(const CPlineList& other);
    CPlineList& operator=(const CPlineList& other);

    // Stores a copy of the polyline; room is made 100 entries at a time.
    void AddPline(const CDxfPline* pline);
    // Polyline i, or null (after a level-1 log) when i is out of range.
    CDxfPline* GetPlineAt(unsigned i) const;
    unsigned GetCount() const { return static_cast<unsigned>(m_Plines.size()); }
    unsigned GetCapacity() const { return static_cast<unsigned>(m_Plines.capacity()); }

private:
    std::vector<std::unique_ptr<CDxfPline>> m_Plines;
};
