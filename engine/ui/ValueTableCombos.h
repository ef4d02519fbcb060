// The combo-box side of the value-to-text tables: a list is filled with a
// table's texts in value order and the current value's text selected; the
// reader turns the selected text back into its value.
#pragma once

#include "engine/helpers/ValueTables.h"
#include "imaging/ui/DialogBuilder.h"

class QComboBox;

// Empties the list, adds every text of the table and selects the text of
// value (the table's first text, after its message, when no row has it).
void FillTableCombo(QComboBox* combo, const ValueTable& table, int value);
// The value of the selected text; with nothing selected the table's
// no-selection message and fallback value.
int ReadTableCombo(QComboBox* combo, const ValueTable& table);

void FillImgReactCombo(QComboBox* combo, int value);
int OnChangeImgReactCombo(QComboBox* combo);
void FillWaveTypeCombo(QComboBox* combo, int value);
int OnChangeWaveTypeCombo(QComboBox* combo);
void FillFrameTypeCombo(QComboBox* combo, int value);
int OnChangeFrameTypeCombo(QComboBox* combo);
void FillLightDirCombo(QComboBox* combo, int value);
int OnChangeLightDirCombo(QComboBox* combo);
void FillStripeDirCombo(QComboBox* combo, int value);
int OnChangeStripeDirCombo(QComboBox* combo);
void FillBrushTypeCombo(QComboBox* combo, int value);
int OnChangeBrushTypeCombo(QComboBox* combo);
void FillColSrcCombo(QComboBox* combo, int value);
int OnChangeColSrcCombo(QComboBox* combo);
void FillDistiCombo(QComboBox* combo, int value);
void FillKaleidoFlipCombo(QComboBox* combo, int value);
int OnChangeKaleidoFlipCombo(QComboBox* combo);
void FillKaleidoBordCombo(QComboBox* combo, int value);
int OnChangeKaleidoBordCombo(QComboBox* combo);

namespace ctl {
// A drop-down list of a value table bound to an int setting:
//   ctl::ValueCombo(kShapeId, "Shape", &m_Work.m_eShape, FillFrameTypeCombo, OnChangeFrameTypeCombo)
CtlRow ValueCombo(int id, const char* label, int* value, void (*fill)(QComboBox*, int), int (*read)(QComboBox*));
}  // namespace ctl
