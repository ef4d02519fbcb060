// One running copy per user: the lock and the request to come forward.
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/SingleInstance.h"
#include "ui/AppTestSupport.h"

TEST(SingleInstance, ALaterCopyIsDetectedAndAsksTheFirstToShowItsWindow)
{
    const QString name = QString("varist-instance-test-%1").arg(getpid());
    CSingleInstance first(name);
    ASSERT_TRUE(first.Acquire());
    int requests = 0;
    QObject::connect(&first, &CSingleInstance::showRequested, [&] { ++requests; });

    CSingleInstance second(name);
    EXPECT_FALSE(second.Acquire());
    EXPECT_TRUE(second.AskRunningCopyToShow());
    EXPECT_TRUE(PumpEventsUntil([&] { return requests == 1; }));

    // Once the first copy has ended, the next one runs.
    first.Release();
    CSingleInstance third(name);
    EXPECT_TRUE(third.Acquire());
    third.Release();
    EXPECT_FALSE(CSingleInstance(name).AskRunningCopyToShow());
}
