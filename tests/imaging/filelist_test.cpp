/*
 * Checks the case-insensitive file helpers: ListFilesNoCase matches a wildcard pattern against the
 * names in a folder regardless of case, and ResolvePathNoCase finds the real spelling of a path on
 * disk.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "imaging/Utils.h"
#include "support/TestSupport.h"

TEST(FileListing, NamesInCapitalsMatchAnyCaseAndListingsAreSorted)
{
    TempDir dir;
    for (const char* name : {"sparkle-b.dxf", "SPARKLE-A.DXF", "Sparkle-C.Dxf", "other.dxf", ".SPARKLE-hidden.DXF"})
        std::ofstream(dir.file(name)) << "x";
    std::filesystem::create_directory(dir.path() / "SPARKLE-DIR.DXF");

    // The match ignores case, the folder whose name matches is left out, and the result is sorted
    // by byte value: uppercase 'S' and 'P' come before lowercase letters, giving A, C, b.
    EXPECT_EQ(ListFilesNoCase(dir.path().c_str(), "SPARKLE-*.DXF"),
              (std::vector<std::string>{"SPARKLE-A.DXF", "Sparkle-C.Dxf", "sparkle-b.dxf"}));
    EXPECT_TRUE(ListFilesNoCase((dir.file("missing")).c_str(), "*").empty());

    EXPECT_EQ(ResolvePathNoCase(dir.file("SPARKLE-B.DXF")), dir.file("sparkle-b.dxf"));
    EXPECT_EQ(ResolvePathNoCase(dir.file("other.dxf")), dir.file("other.dxf"));
    // When no file matches, the path comes back exactly as given.
    EXPECT_EQ(ResolvePathNoCase(dir.file("absent.dxf")), dir.file("absent.dxf"));
}
