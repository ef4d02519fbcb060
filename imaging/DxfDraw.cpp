// Drawing of the DXF entities on a device context.
#include "imaging/DxfEntity.h"

// Placeholder bodies until the device context can draw lines and ellipses.
void CDxfPoint::DrawIntoDC(CDC*, const CMatrix&) const {}
void CDxfLine::DrawIntoDC(CDC*, const CMatrix&) const {}
void CDxfPline::DrawIntoDC(CDC*, const CMatrix&) const {}
void CDxfCircle::DrawIntoDC(CDC*, const CMatrix&) const {}
void CDxfArc::DrawIntoDC(CDC*, const CMatrix&) const {}
void CDxfText::DrawIntoDC(CDC*, const CMatrix&) const {}
void CDxfInsert::DrawIntoDC(CDC*, const CMatrix&) const {}
void CDxfBlock::DrawIntoDC(CDC*, const CMatrix&) const {}
