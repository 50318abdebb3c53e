// The widgets' per-user state, as the sign-out clears it.
#pragma once

class WidgetStore
{
public:
    WidgetStore() = delete;

    // In this order: the widget settings of the shared preferences ("widgetShowsAmounts", then
    // "appLockEnabled"), the credential in the keychain, the snapshot; then, with the credential
    // surely gone, asks the widgets to redraw, so they show their signed-out state rather than
    // the previous user's figures. Synchronous, on any thread. Whether the credential is gone; the
    // settings and the snapshot are cleared and the widgets redrawn either way.
    [[nodiscard]] static bool clearForSignOut();
};
