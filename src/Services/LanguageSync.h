// Keeps the language chosen in the application and the language stored on the account in step:
// a choice takes effect locally at once, is then sent to the account, is confirmed against the
// choice still stored when the answer arrives, and is tried again at the next profile load while
// it is not confirmed. Once the account holds the language, the category catalogue and the coin
// wallet's profile follow it.
//
// Main thread only, but for clearForSignOut(). Each operation keeps the sync alive until it ends.
#pragma once

#include "Models/UserProfile.h"
#include "Shared/AppLanguage.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>

class ProfileUpdating;
class UserDefaults;

class LanguageSync : public std::enable_shared_from_this<LanguageSync>
{
public:
    struct Dependencies
    {
        // Where profile changes are sent.
        std::shared_ptr<ProfileUpdating> profiles;
        // Whether a session exists.
        std::function<bool()> isSignedIn;
        // Holds the pending mark, "appLanguagePendingSync", and the stored choice, "appLanguage",
        // read back to confirm a send. Must outlive the sync.
        UserDefaults *defaults = nullptr;
        // Runs once the account has taken the language.
        std::function<QCoro::Task<>()> languageReachedAccount;
    };

    static std::shared_ptr<LanguageSync> create(Dependencies dependencies);

    // The one installed; none stops the program.
    static std::shared_ptr<LanguageSync> shared();
    static void setShared(std::shared_ptr<LanguageSync> sync);

    // Applies the choice to the standard preferences and then the suite shared with the widget
    // host, asks the widgets to redraw, and starts the shared sync's sync() of the choice. Returns
    // once the request is on its way.
    static void choose(AppLanguage language);

    // Signed out: nothing. Signed in: marks the choice pending, then delivers it.
    QCoro::Task<> sync(AppLanguage language);
    // Sends the choice; once the account confirms it, and while a session still exists, awaits
    // languageReachedAccount.
    QCoro::Task<> deliver(AppLanguage language);
    // Sends the choice and tells whether the account now holds the choice still stored. False at
    // once when signed out or while another send runs: that send picks up the newest choice.
    // When the stored choice moved while a send ran, the newest one is sent, at most twice more.
    // A failed send leaves the mark for the next profile load and shows nothing.
    QCoro::Task<bool> pushToAccount(AppLanguage language);
    // With a profile just loaded, finishes a pending choice: the mark goes without a request when
    // the profile already holds the stored choice, else the stored choice is delivered.
    QCoro::Task<> resumePendingSync(UserProfile profile);

    bool isSending() const { return m_isSending; }

    // Removes the pending mark from the standard preferences, on any thread. The chosen language
    // stays.
    static void clearForSignOut();

private:
    explicit LanguageSync(Dependencies dependencies);

    AppLanguage storedChoice() const;
    bool isPending() const;
    void setPending(bool pending);

    const std::shared_ptr<ProfileUpdating> m_profiles;
    const std::function<bool()> m_isSignedIn;
    UserDefaults *const m_defaults;
    const std::function<QCoro::Task<>()> m_languageReachedAccount;
    bool m_isSending = false;
};
