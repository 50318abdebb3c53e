// Offers a passkey after sign-in. A session start makes the offer owed; the main window, once
// nothing else is on screen (PasskeyOfferTrigger), runs settle(), which waits for the screen to
// be quiet, asks the service for the account's passkeys and raises the offer's sheet when the
// policy allows. The main window shows the sheet while isPresented is true and writes false back
// when it goes away.
//
// Every failure is silent and leaves the offer owed, so the next change of the trigger tries
// again; only the policy's refusal withdraws it until the next sign-in. Main thread only, but for
// clearForSignOut().
#pragma once

#include "Services/PasskeyManaging.h"
#include "Services/PasskeyPromptHistoryStore.h"
#include "Services/PasskeyPromptPolicy.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class PasskeyPromptStore
    : public QObject
    , public std::enable_shared_from_this<PasskeyPromptStore>
{
    Q_OBJECT
    Q_PROPERTY(bool isPresented READ isPresented WRITE setPresented NOTIFY isPresentedChanged)
    Q_PROPERTY(bool isOwed READ isOwed WRITE setOwed NOTIFY isOwedChanged)
    Q_PROPERTY(bool isSettling READ isSettling NOTIFY isSettlingChanged)
    Q_PROPERTY(bool needsAnotherLook READ needsAnotherLook NOTIFY needsAnotherLookChanged)

public:
    struct Dependencies
    {
        PasskeyPromptHistoryStore history;
        PasskeyPromptPolicy policy;
        std::shared_ptr<PasskeyManaging> service;
        // Who is signed in; none when nobody is, or it cannot be learnt now.
        std::function<QCoro::Task<std::optional<QString>>()> signedInUserID;
        // Whether a sheet may appear at this instant: nothing else is on screen.
        std::function<bool()> canPresentNow;
        // Whether the offer is switched on at all.
        std::function<bool()> isOffered;
        std::function<QDateTime()> now;
        // Quiet time before a look, so the offer never lands on a screen still moving.
        std::chrono::milliseconds settleDelay {1500};
    };

    static std::shared_ptr<PasskeyPromptStore> create(Dependencies dependencies);

    // The main window's store, installed at start-up; asking before one was installed stops the
    // program.
    static std::shared_ptr<PasskeyPromptStore> shared();
    // None uninstalls it.
    static void setShared(std::shared_ptr<PasskeyPromptStore> store);

    bool isPresented() const { return m_isPresented; }
    void setPresented(bool presented);
    bool isOwed() const { return m_isOwed; }
    void setOwed(bool owed);
    bool isSettling() const { return m_isSettling; }
    bool needsAnotherLook() const { return m_needsAnotherLook; }

    bool isOffered() const { return m_dependencies.isOffered(); }

    // True when this run presented the offer. A call while a run is under way returns false at
    // once and has the running one look once more if its look does not present.
    QCoro::Task<bool> settle();

    // Lowers isOwed and isPresented on the main thread (at once when called there); the history
    // stays. A look under way records nothing and presents nothing afterwards, even when a new
    // session has made the offer owed again meanwhile.
    static void clearForSignOut();

Q_SIGNALS:
    void isPresentedChanged();
    void isOwedChanged();
    void isSettlingChanged();
    void needsAnotherLookChanged();

private:
    explicit PasskeyPromptStore(Dependencies dependencies);

    QCoro::Task<bool> look();
    void setSettling(bool settling);
    void setNeedsAnotherLook(bool needed);
    void resetForSignOut();

    const Dependencies m_dependencies;
    bool m_isPresented = false;
    bool m_isOwed = false;
    bool m_isSettling = false;
    bool m_needsAnotherLook = false;
    qint64 m_signOutGeneration = 0;
};
