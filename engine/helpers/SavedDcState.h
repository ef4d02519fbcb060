// Keeps a device context's state (pen, brush, raster mode, position ...) for
// the life of a scope: SaveDC on the way in, RestoreDC on the way out.
#pragma once

#include "platform/gdi/DC.h"

class CSavedDcState {
public:
    explicit CSavedDcState(CDC* dc) : m_pDC(dc), m_iSaved(dc->SaveDC()) {}
    ~CSavedDcState() { m_pDC->RestoreDC(m_iSaved); }
    CSavedDcState(const CSavedDcState&) = delete;
    CSavedDcState& operator=(const CSavedDcState&) = delete;

private:
    CDC* m_pDC;
    int m_iSaved;
};
