// The PostScript an effect writes beside its picture.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Filter.h"
#include "engine/FilterArgs.h"
#include "imaging/DADC.h"

// Applies the effect to the picture at 1x with a vector file open; the
// file's text (empty when Apply fails).
inline std::string VectorOutputOf(CFilter& effect, const CDADC& picture, const char* name)
{
    CDADC input(picture);
    CDADC filter(picture.GetSize());
    CDADC drawing(picture.GetSize());
    CFilterArgs args;
    args.pdcIn = &input;
    args.pdcFil = &filter;
    args.pdcDrw = &drawing;
    const std::string path = ::testing::TempDir() + name + ".ps";
    args.psOp.SetData(path.c_str(), picture.GetSize(), 0.0);
    args.psOp.WriteHeader();
    const bool ok = effect.Apply(&args);
    args.psOp.WriteEndAndClose();
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    std::remove(path.c_str());
    return ok ? text.str() : std::string();
}
