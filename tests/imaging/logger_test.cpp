/*
 * Exercises the global gLogger and the message-box helpers through a MessageRecorder that collects
 * boxes as they are raised. Level 0 shows a box at once, level 1 keeps a pending error that
 * ShowPendingError shows later, and level 2 only writes to the log. Boxes raised off the message
 * thread also become the pending error. File logging is compared by the shape of its text with the
 * digits masked.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <thread>

#include "imaging/Logger.h"
#include "support/TestSupport.h"

TEST(Logger, LevelsShowKeepOrOnlyLog)
{
    MessageRecorder boxes;
    gLogger.Log(2, "nothing visible %d", 1);
    EXPECT_TRUE(boxes.messages.empty());
    EXPECT_FALSE(gLogger.HasPendingError());

    // Log formats like printf, so %% gives one percent sign, while a % inside a %s argument passes
    // through unchanged.
    gLogger.Log(0, "100%% sure");
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].text, "100% sure");
    EXPECT_EQ(boxes.messages[0].caption, "Varistel 15.0");

    gLogger.Log(1, "first");
    // A second pending error replaces the first; only the latest is shown, and only once.
    gLogger.Log(1, "second %s", "100%");
    EXPECT_EQ(boxes.messages.size(), 1u);
    gLogger.ShowPendingError();
    ASSERT_EQ(boxes.messages.size(), 2u);
    EXPECT_EQ(boxes.messages[1].text, "There was an error:\nsecond 100%");
    gLogger.ShowPendingError();  // shown once only
    EXPECT_EQ(boxes.messages.size(), 2u);
}

TEST(Logger, FileEntriesHaveTheirPrefixAndOneLineBreak)
{
    MessageRecorder boxes;
    TempDir dir;
    const std::string path = dir.file("VarLog.Txt");
    // SetToFile writes a heading line. Each entry gets a bracketed timestamp and a colon, a text
    // already ending in a line break gets no second one, and an error is set off by a blank line
    // and ERROR:.
    gLogger.SetToFile(path.c_str(), true);
    gLogger.Log(2, "plain");
    gLogger.Log(2, "ends in a break\n");
    gLogger.Log(1, "an error");

    // Digits of dates and times vary; compare the shape of the file.
    auto shape = [](std::string text) {
        // Mapping every digit to D makes dates and times compare by shape only.
        for (char& c : text)
            if (std::isdigit(static_cast<unsigned char>(c)))
                c = 'D';
        return text;
    };
    EXPECT_EQ(shape(ReadWholeFile(path)), shape("CLogger::SetToFile (" + path + ") on Date: 01-01-2000 00:00.\n"
                                                 "[01/01/00 00:00:00]:plain\n"
                                                 "[01/01/00 00:00:00]:ends in a break\n"
                                                 "\nERROR:\n[01/01/00 00:00:00]:an error\n"));

    gLogger.SetToFile(dir.file("other.txt").c_str(), false);
    // A second SetToFile while a file is in use shows a box and keeps the first path.
    EXPECT_TRUE(boxes.Saw("CLogger::SetToFile, but <" + path + "> is being used"));
    EXPECT_EQ(gLogger.GetLogFile(), path);
}

TEST(Logger, UnwritableLogFileIsReportedOnce)
{
    MessageRecorder boxes;
    gLogger.SetToFile("/nonexistent-folder/VarLog.Txt", false);
    EXPECT_TRUE(boxes.Saw("Non riesco ad aprire il file"));
    gLogger.Log(2, "one");
    gLogger.Log(2, "two");
    int couldNotOpen = 0;
    // Each later Log also fails to write, yet the could-not-open box appears only once.
    for (const auto& m : boxes.messages)
        couldNotOpen += m.text.find("Could not open log file:") != std::string::npos;
    EXPECT_EQ(couldNotOpen, 1);
}

TEST(Logger, BoxesOffTheMessageThreadBecomeThePendingError)
{
    MessageRecorder boxes;
    std::thread([] {
        gLogger.Log(0, "raised on the worker");
        // Off the message thread YesNoBox answers IDNO without a box, and its text replaces the
        // earlier error as the pending one.
        EXPECT_EQ(YesNoBox("Proceed?"), IDNO);
    }).join();
    EXPECT_TRUE(boxes.messages.empty());
    EXPECT_TRUE(gLogger.HasPendingError());
    gLogger.ShowPendingError();
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].text, "There was an error:\nProceed?");
}

TEST(Logger, MessageBoxesCarryTheirButtonsIconsAndCaptions)
{
    MessageRecorder boxes(IDYES);
    EXPECT_EQ(YesNoBox("q"), IDYES);
    EXPECT_EQ(boxes.messages.back().buttons, MsgButtons::YesNo);
    YesNoCancelBox("q");
    EXPECT_EQ(boxes.messages.back().buttons, MsgButtons::YesNoCancel);

    WalertBox(7, "text %d", 3);
    // Four boxes in all: YesNo, YesNoCancel, the bad-icon notice for 7, then the text itself with
    // the exclamation icon.
    ASSERT_EQ(boxes.messages.size(), 4u);
    EXPECT_EQ(boxes.messages[2].text, "Bad icon in WalertBox:7");
    EXPECT_EQ(boxes.messages[3].text, "text 3");
    EXPECT_EQ(boxes.messages[3].icon, MB_ICONEXCLAMATION);

    DxfWalertBox(MB_ICONEXCLAMATION, "shape");
    EXPECT_EQ(boxes.messages.back().caption, "DxfMsg");
    // The vector code's box names itself when its icon is bad.
    DxfWalertBox(9, "shape %d", 2);
    ASSERT_GE(boxes.messages.size(), 2u);
    EXPECT_EQ(boxes.messages[boxes.messages.size() - 2].text, "Bad icon in DxfWalertBox:9");
    EXPECT_EQ(boxes.messages[boxes.messages.size() - 2].caption, "DxfMsg");
    EXPECT_EQ(boxes.messages.back().text, "shape 2");
    LastErrorBox("Caller", "failed");
    EXPECT_EQ(boxes.messages.back().caption, "Caller");
    EXPECT_EQ(boxes.messages.back().text.rfind("failed \n ", 0), 0u);

    char buffer[64];
    FormatLastError(buffer);
    EXPECT_EQ(std::string(buffer).rfind("Last error was ", 0), 0u);
    // Called with null only to check that it returns.
    FormatLastError(nullptr);
}
