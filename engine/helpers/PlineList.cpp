/*
 * Owns its own copies of polylines, held as unique pointers, and hands out pointers it keeps
 * ownership of.
 */
#include "engine/helpers/PlineList.h"

#include "imaging/DxfEntity.h"
#include "imaging/Logger.h"

CPlineList::CPlineList() = default;

CPlineList::~CPlineList() = default;

CPlineList::CPlineList(const CPlineList& other)
{
    gLogger.Log(1, "CPlineList:: copy constructor called:%d", other.GetCount());
}

CPlineList& CPlineList::operator=(const CPlineList& other)
{
    gLogger.Log(1, "CPlineList::= operator called:%d", other.GetCount());
    return *this;
}

void CPlineList::AddPline(const CDxfPline* pline)
{
    if (!pline)
        return;
    // When the vector is full, capacity grows by kGrowBy slots rather than by the vector's own
    // growth.
    if (m_Plines.size() == m_Plines.capacity())
        m_Plines.reserve(m_Plines.capacity() + kGrowBy);
    m_Plines.push_back(std::make_unique<CDxfPline>(*pline));
}

CDxfPline* CPlineList::GetPlineAt(unsigned i) const
{
    // An out-of-range index is logged and returns null instead of throwing.
    if (i >= m_Plines.size()) {
        gLogger.Log(1, "CPlineList::GetPlineAt(%d) out of range", static_cast<int>(i));
        return nullptr;
    }
    return m_Plines[i].get();
}
