// Runs the passkey offer in the main window: whenever the offer is owed and nothing else holds
// the window's attention (PasskeyOfferTrigger), the prompt store settles, which may raise the
// offer's sheet. The trigger is taken when the watcher starts and at every change of what it
// reads; an unchanged trigger starts nothing.
//
// Main thread only.
#pragma once

#include "Services/PasskeyOfferTrigger.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class PasskeyPromptStore;

class PasskeyOfferWatcher : public QObject
{
    Q_OBJECT

public:
    // `isClear` tells whether the window is free for the offer now.
    PasskeyOfferWatcher(std::shared_ptr<PasskeyPromptStore> store, std::function<bool()> isClear,
                        QObject *parent = nullptr);

    // Watches, from now on, what the shared prompt store's check of the main window reads (the
    // what's-new and review sheets, the window's own sheets and the onboarding steps).
    static PasskeyOfferWatcher *watchMainWindow(QObject *parent);

    // The prompt store of the main window: it offers a passkey only while the window is clear.
    static std::shared_ptr<PasskeyPromptStore> makeMainWindowStore();

    // Takes the trigger again; settles when it changed to owed and clear.
    void reconsider();

private:
    const std::shared_ptr<PasskeyPromptStore> m_store;
    const std::function<bool()> m_isClear;
    std::optional<PasskeyOfferTrigger> m_last;
};
