// A brick wall: a settings block with its drawer. Effects that offer a wall
// as their background carry one, store it among their settings lines and
// draw it onto their filter canvas: slightly irregular, shaded bricks in
// courses over mortar.
#pragma once

#include <cstdio>

#include "platform/sys/WinTypes.h"

class CFilterArgs;

class CBrickWall {
public:
    static constexpr double kMinBrickWidthPcent = 5.0;
    static constexpr double kMaxBrickWidthPcent = 20.0;
    static constexpr int kNumBrickColors = 6;
    static constexpr int kNumMortarColors = 5;
    static const COLORREF kBrickColors[kNumBrickColors];
    static const COLORREF kMortarColors[kNumMortarColors];

    CBrickWall();

    // Random settings: width, brick colour, mortar colour, geometric and
    // colour regularity, one draw each in that order.
    void AutoChooseParams();

    // Fills the filter canvas with mortar and lays the courses of bricks
    // over it at the arguments' supersampling factor, mirroring every brick
    // into their vector writer. Checks the stop flag after each course;
    // true unless it is raised (false too without canvases).
    bool Draw(CFilterArgs* args) const;

    // The wall's five settings lines, then the mortar colour. The fifth,
    // "WALL_m_BaseMortarColor", holds the brick width as a real and is read
    // back into the width (stored presets have this form); the mortar colour
    // follows on a line of its own, read only where the next line carries
    // its key, so a wall from an older preset keeps its own mortar. Values
    // read are brought into the dialog's ranges.
    void ParamIO(FILE* file, int write);

    // Reals compared by their settings lines, so a wall written and read
    // back compares equal.
    bool operator==(const CBrickWall& other) const;
    bool operator!=(const CBrickWall& other) const { return !(*this == other); }

    double m_BrickWidthPcent;  // brick size, percent of the image diagonal
    double m_GeomRegularity;   // 0..1: how regular shapes and positions are
    double m_ColorRegularity;  // 0..1: how uniform the brick colours are
    COLORREF m_BaseBrickColor;
    COLORREF m_BaseMortarColor;
};
