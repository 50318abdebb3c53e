// Whether the passkey offer may appear now: only when nothing else holds the main window's
// attention, so the offer never covers another sheet or an onboarding step.
#pragma once

#include <QtGlobal>

struct PasskeyPromptClearance
{
    bool whatsNewSheetShown = false;
    bool reviewPromptShown = false;
    // Sheets stacked on the main window.
    qsizetype presentedSheetDepth = 0;
    bool needsIntro = false;
    bool needsBankStep = false;
    bool isResolvingArm = false;

    // Read from the shared what's-new store, review prompt store and router; the main window
    // gives its own stacked-sheet count. Main thread.
    static PasskeyPromptClearance current(qsizetype presentedSheetDepth);

    bool isClear() const;
};

// The check the main window installs as the passkey prompt store's canPresentNow.
bool passkeyPromptIsClear(qsizetype presentedSheetDepth);
