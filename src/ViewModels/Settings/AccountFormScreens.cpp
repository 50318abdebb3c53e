#include "ViewModels/Settings/AccountFormScreens.h"

#include "Services/AuthService.h"
#include "Services/UserService.h"
#include "Services/UserStore.h"

ChangePasswordScreen::ChangePasswordScreen(QObject *parent)
    : QObject(parent)
    , m_model(new ChangePasswordViewModel(std::make_shared<AuthService>(),
                                          ChangePasswordViewModel::defaultStoreSession(),
                                          ChangePasswordViewModel::defaultIsSignedIn(), this))
{ }

EditNameScreen::EditNameScreen(QObject *parent)
    : QObject(parent)
    // The tab opens the form only while a user is held.
    , m_model(new EditNameViewModel(UserStore::shared()->user().value_or(UserProfile {}),
                                    std::make_shared<UserService>(), this))
{ }
