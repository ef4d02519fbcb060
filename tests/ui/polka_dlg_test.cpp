#include "effects/ui/PolkaDlg.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

// Checks the polka dialog's check on OK. With dot and stripe sizes both zero, OK shows one message
// and leaves the dialog open. Once the stripe is 1.5, OK closes it, and the spec keeps the zero
// dot diameter and the 1.5 stripe width.
TEST(PolkaDlg, WithNeitherDotsNorStripesOkSaysSoAndStaysOpen)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CPolka::kType, true);
    WhenModalOpens<CPolkaDlg>([&boxes](CPolkaDlg* d) {
        d->RealPairOf(CPolkaDlg::IDC_DOT_EDIT)->SetVal(0.0);
        d->RealPairOf(CPolkaDlg::IDC_STRIPE_EDIT)->SetVal(0.0);
        ItemOf<QPushButton>(d, IDOK)->click();
        // Still visible means the failed check kept the modal dialog running instead of accepting.
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(boxes.messages.size(), 1u);
        EXPECT_EQ(boxes.messages.front().text, "Either the dots or the stripes or both\nmust be bigger than zero.");
        // A zero dot is allowed as long as the stripes are bigger than zero.
        d->RealPairOf(CPolkaDlg::IDC_STRIPE_EDIT)->SetVal(1.5);
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    const auto* polka = static_cast<const CPolka*>(spec.GetFilter());
    EXPECT_EQ(polka->m_DotDiamPcent, 0.0);
    EXPECT_EQ(polka->m_StripeWidthPcent, 1.5);
}
