/*
 * Makes each form in two steps: the constructor without dependencies asks the installed wiring for
 * them and delegates to the one that creates the model. The model gets the screen as its parent,
 * so the raw pointer needs no delete here.
 */
#include "ViewModels/Settings/AccountFormScreens.h"

#include "ViewModels/ScreenWiring.h"

#include <utility>

ChangePasswordScreen::ChangePasswordScreen(QObject *parent)
    : ChangePasswordScreen(ScreenWiring<ChangePasswordScreen>::dependencies(), parent)
{ }

ChangePasswordScreen::ChangePasswordScreen(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_model(new ChangePasswordViewModel(std::move(dependencies.service),
                                          std::move(dependencies.storeSession),
                                          std::move(dependencies.isSignedIn), this))
{ }

EditNameScreen::EditNameScreen(QObject *parent)
    : EditNameScreen(ScreenWiring<EditNameScreen>::dependencies(), parent)
{ }

EditNameScreen::EditNameScreen(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_model(new EditNameViewModel(dependencies.user, std::move(dependencies.service), this))
{ }
