// The account forms the settings open as sheets, each made with its model over its installed
// wiring: the change-password form, and the edit-name form for the user held when it opens.
//
// Main thread only.
#pragma once

#include "ViewModels/Account/ChangePasswordViewModel.h"
#include "ViewModels/Account/EditNameViewModel.h"

#include <QObject>

#include <memory>

class ChangePasswordScreen : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ChangePasswordViewModel *model READ model CONSTANT)

public:
    struct Dependencies
    {
        std::shared_ptr<PasswordChanging> service;
        ChangePasswordViewModel::StoreSession storeSession;
        ChangePasswordViewModel::IsSignedIn isSignedIn;
    };

    // Over its installed wiring.
    explicit ChangePasswordScreen(QObject *parent = nullptr);
    explicit ChangePasswordScreen(Dependencies dependencies, QObject *parent = nullptr);

    ChangePasswordViewModel *model() const { return m_model; }

private:
    ChangePasswordViewModel *m_model;
};

class EditNameScreen : public QObject
{
    Q_OBJECT
    Q_PROPERTY(EditNameViewModel *model READ model CONSTANT)

public:
    struct Dependencies
    {
        // The user whose name the form edits.
        UserProfile user;
        std::shared_ptr<ProfileUpdating> service;
    };

    // Over its installed wiring.
    explicit EditNameScreen(QObject *parent = nullptr);
    explicit EditNameScreen(Dependencies dependencies, QObject *parent = nullptr);

    EditNameViewModel *model() const { return m_model; }

private:
    EditNameViewModel *m_model;
};
