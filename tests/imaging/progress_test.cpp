/*
 * Tests the progress and application-service helpers. ServicesTest installs a RecordingServices
 * object for each test and removes it afterwards; the object counts status updates while its base
 * class stores the text. SetPercent and SetStatusText are checked through that text, alongside the
 * defaults, the setters and the image-extension filter.
 */
#include <gtest/gtest.h>

#include "imaging/AppServices.h"
#include "imaging/DADC.h"
#include "imaging/Progress.h"
#include "support/TestSupport.h"

namespace {

class RecordingServices : public CAppServices {
public:
    void SetStatusText(const char* text) override
    {
        // Calling the base first keeps the text stored for GetStatusText; only the counting is
        // added.
        CAppServices::SetStatusText(text);
        ++statusCalls;
    }
    int statusCalls = 0;
};

class ServicesTest : public ::testing::Test {
protected:
    ServicesTest() { InstallAppServices(&services); }
    // Uninstalling here keeps later code from reaching this object after it is destroyed.
    ~ServicesTest() override { InstallAppServices(nullptr); }
    MessageRecorder boxes;
    RecordingServices services;
};

}  // namespace

TEST_F(ServicesTest, SetPercentMapsAPhaseIntoItsRange)
{
    ProgressValue value{7};
    // A phase from 20 to 60 at 50 percent maps to 20 + 40 * 50 / 100 = 40.
    SetPercent(&value, 20, 60, 50);
    EXPECT_EQ(value.load(), 40);
    SetPercent(&value, 0, 100, 101, "");
    EXPECT_EQ(value.load(), 101);  // not clamped: ends the progress display
    SetPercent(&value, 0, 30, 100, "Growing...");
    EXPECT_EQ(value.load(), 30);
    EXPECT_EQ(services.GetStatusText(), "Growing...");

    // A range whose start exceeds its end is logged and leaves the value at its previous 30.
    SetPercent(&value, 50, 20, 10);
    EXPECT_EQ(value.load(), 30);
    EXPECT_EQ(gLogger.GetPendingError(), "SetPercent (ptr,50,20,10)");

    const int calls = services.statusCalls;
    // With a null target nothing happens, so the status text is not set either.
    SetPercent(nullptr, 0, 100, 50, "ignored");
    EXPECT_EQ(services.statusCalls, calls);
}

TEST_F(ServicesTest, StatusTextKeepsFortyCharacters)
{
    SetStatusText("0123456789012345678901234567890123456789-and more");
    EXPECT_EQ(services.GetStatusText(), "0123456789012345678901234567890123456789");
}

TEST_F(ServicesTest, DefaultsAndTheirSetters)
{
    EXPECT_EQ(GetAALevel(), 1);
    SetAALevel(5);
    // Levels above 2 are stored as 2, and levels below 1 as 1.
    EXPECT_EQ(GetAALevel(), 2);
    SetAALevel(0);
    EXPECT_EQ(GetAALevel(), 1);
    EXPECT_EQ(GetAppTempDir(), "");
    EXPECT_FALSE(IsFilterThreadRunning());

    CDADC image(SIZE(2, 2));
    services.SetCurrentImage(&image);
    EXPECT_EQ(AppServices().GetCurrentImage(), &image);
    services.SetCurrentImage(nullptr);
    EXPECT_EQ(AppServices().GetCurrentImage(), nullptr);
    // Clearing the image is accepted but raises a box.
    EXPECT_TRUE(boxes.Saw("SetCurrentImage with NULL original image"));
    EXPECT_NE(AppServices().GetPercentDonePtr(), nullptr);
}

TEST(AppServicesFree, KnownImageExtensions)
{
    const struct {
        const char* path;
        bool known;
    } cases[] = {{"photo.jpeg", false}, {"PHOTO.Png", true}, {"a.bmp", true}, {"a.TGA", true},
                 {"a.pcx", true},       {"a.*", true},       {"a.gif", false}, {"png", false}};
    // Extensions match without regard to case. jpeg and gif are refused and the wildcard * is
    // accepted, while a bare name with no dot is refused.
    for (const auto& c : cases)
        EXPECT_EQ(IsKnownImageExtension(c.path), c.known) << c.path;
}
