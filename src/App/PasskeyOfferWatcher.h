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

    // Installs the shared prompt store with the main window's check of the screen (the
    // what's-new and review sheets, the window's own sheets and the onboarding steps) and
    // watches all of it, from now on. Installed before the main window loads: the main tabs keep
    // the store they find when they are built.
    static PasskeyOfferWatcher *watchMainWindow(QObject *parent);

    // Takes the trigger again; settles when it changed to owed and clear.
    void reconsider();

private:
    const std::shared_ptr<PasskeyPromptStore> m_store;
    const std::function<bool()> m_isClear;
    std::optional<PasskeyOfferTrigger> m_last;
};
