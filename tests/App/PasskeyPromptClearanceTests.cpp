/*
 * Checks which screen states let a passkey offer through, setting one obstacle at a time on a
 * default state and reading isClear().
 */
#include "App/PasskeyPromptClearance.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(PasskeyPromptClearance, AnythingElseOnScreenHoldsTheOfferBack)
{
    const struct
    {
        const char *name;
        std::function<void(PasskeyPromptClearance &)> change;
        bool isClear;
    } cases[] = {
            {"nothing else on screen", [](PasskeyPromptClearance &) {}, true},
            {"the what's-new sheet", [](auto &s) { s.whatsNewSheetShown = true; }, false},
            {"the review prompt", [](auto &s) { s.reviewPromptShown = true; }, false},
            {"one stacked sheet", [](auto &s) { s.presentedSheetDepth = 1; }, false},
            {"the intro owed", [](auto &s) { s.needsIntro = true; }, false},
            {"the bank step owed", [](auto &s) { s.needsBankStep = true; }, false},
            {"the onboarding arm awaited", [](auto &s) { s.isResolvingArm = true; }, false},
    };
    for (const auto &[name, change, isClear] : cases) {
        SCOPED_TRACE(name);
        // A fresh value for each case keeps one obstacle from hiding another: a depth of 1 left
        // over from the stacked sheet would make the intro case pass whatever needsIntro does.
        PasskeyPromptClearance screen;
        change(screen);
        EXPECT_EQ(screen.isClear(), isClear);
    }
}

} // namespace
