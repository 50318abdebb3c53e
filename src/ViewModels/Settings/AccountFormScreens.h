// The account forms the settings open as sheets, each made with its model over the services of
// the shared client: the change-password form, and the edit-name form for the user held when it
// opens.
//
// Main thread only.
#pragma once

#include "ViewModels/Account/ChangePasswordViewModel.h"
#include "ViewModels/Account/EditNameViewModel.h"

#include <QObject>

class ChangePasswordScreen : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ChangePasswordViewModel *model READ model CONSTANT)

public:
    explicit ChangePasswordScreen(QObject *parent = nullptr);

    ChangePasswordViewModel *model() const { return m_model; }

private:
    ChangePasswordViewModel *m_model;
};

class EditNameScreen : public QObject
{
    Q_OBJECT
    Q_PROPERTY(EditNameViewModel *model READ model CONSTANT)

public:
    explicit EditNameScreen(QObject *parent = nullptr);

    EditNameViewModel *model() const { return m_model; }

private:
    EditNameViewModel *m_model;
};
