/*
 * Takes a snapshot of what else claims the main window and answers whether the passkey offer may
 * appear; the sheet count comes from the caller, the rest is read from the shared stores and
 * router at the moment of the call.
 */
#include "App/PasskeyPromptClearance.h"

#include "Services/ReviewPromptStore.h"
#include "Services/WhatsNewStore.h"
#include "ViewModels/App/AppRouter.h"

PasskeyPromptClearance PasskeyPromptClearance::current(qsizetype presentedSheetDepth)
{
    const auto router = AppRouter::shared();
    return {.whatsNewSheetShown = WhatsNewStore::shared()->sheet().has_value(),
            .reviewPromptShown = ReviewPromptStore::shared()->isPresented(),
            .presentedSheetDepth = presentedSheetDepth,
            .needsIntro = router->needsIntro(),
            .needsBankStep = router->needsBankStep(),
            .isResolvingArm = router->isResolvingArm()};
}

bool PasskeyPromptClearance::isClear() const
{
    // A depth of 0 passes and 1 already blocks.
    return !whatsNewSheetShown && !reviewPromptShown && presentedSheetDepth < 1 && !needsIntro
            && !needsBankStep && !isResolvingArm;
}

bool passkeyPromptIsClear(qsizetype presentedSheetDepth)
{
    return PasskeyPromptClearance::current(presentedSheetDepth).isClear();
}
