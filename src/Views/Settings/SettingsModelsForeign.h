// Lets the settings tabs and their sheets make their own models and hold the window's profile.
#pragma once

#include "Services/AccountDeletionStore.h"
#include "ViewModels/Account/ProfileViewModel.h"
#include "ViewModels/Settings/AccountActionsPresenter.h"
#include "ViewModels/Settings/AccountFormScreens.h"
#include "ViewModels/Settings/AccountSettingsModel.h"
#include "ViewModels/Settings/BankSettingsModel.h"
#include "ViewModels/Settings/ConnectionDetailModel.h"
#include "ViewModels/Settings/DisplayCurrencyModel.h"
#include "ViewModels/Settings/GeneralSettingsModel.h"
#include "ViewModels/Settings/LockToggle.h"
#include "ViewModels/Settings/NotificationPrefsScreen.h"
#include "ViewModels/Settings/ProfileScreen.h"

#include <QtQml/qqml.h>

// Registers the settings classes under the names the QML documents write, so renaming an element
// here breaks the views that use it. Most wrappers leave their class open to creation by a view.
// Those marked QML_UNCREATABLE belong to another object, and a view gets at them through that
// owner. The full headers are included because registration needs the complete class, not a
// forward declaration.
struct GeneralSettingsModelForeign
{
    Q_GADGET
    QML_FOREIGN(GeneralSettingsModel)
    QML_NAMED_ELEMENT(GeneralSettingsModel)
};

struct ProfileViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(ProfileViewModel)
    QML_NAMED_ELEMENT(ProfileViewModel)
};

// The name lets a view declare a property of this type; the object itself comes from the
// GeneralSettingsModel that the view made.
struct LockToggleForeign
{
    Q_GADGET
    QML_FOREIGN(LockToggle)
    QML_NAMED_ELEMENT(LockToggle)
    QML_UNCREATABLE("Held by a GeneralSettingsModel.")
};

struct AccountSettingsModelForeign
{
    Q_GADGET
    QML_FOREIGN(AccountSettingsModel)
    QML_NAMED_ELEMENT(AccountSettingsModel)
};

struct AccountActionsPresenterForeign
{
    Q_GADGET
    QML_FOREIGN(AccountActionsPresenter)
    QML_NAMED_ELEMENT(AccountActionsPresenter)
};

// One instance serves the application, so a view must be handed that one: an element of its own
// would be a second store apart from it.
struct AccountDeletionStoreForeign
{
    Q_GADGET
    QML_FOREIGN(AccountDeletionStore)
    QML_NAMED_ELEMENT(AccountDeletionStore)
    QML_UNCREATABLE("Shared by the application.")
};

struct ChangePasswordScreenForeign
{
    Q_GADGET
    QML_FOREIGN(ChangePasswordScreen)
    QML_NAMED_ELEMENT(ChangePasswordScreen)
};

// Follows the pattern of the pairs here: the view creates the screen object, and the screen object
// brings its view model.
struct ChangePasswordViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(ChangePasswordViewModel)
    QML_NAMED_ELEMENT(ChangePasswordViewModel)
    QML_UNCREATABLE("Held by a ChangePasswordScreen.")
};

struct EditNameScreenForeign
{
    Q_GADGET
    QML_FOREIGN(EditNameScreen)
    QML_NAMED_ELEMENT(EditNameScreen)
};

struct EditNameViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(EditNameViewModel)
    QML_NAMED_ELEMENT(EditNameViewModel)
    QML_UNCREATABLE("Held by an EditNameScreen.")
};

struct DisplayCurrencyModelForeign
{
    Q_GADGET
    QML_FOREIGN(DisplayCurrencyModel)
    QML_NAMED_ELEMENT(DisplayCurrencyModel)
};

struct ConnectionDetailModelForeign
{
    Q_GADGET
    QML_FOREIGN(ConnectionDetailModel)
    QML_NAMED_ELEMENT(ConnectionDetailModel)
};

struct BankSettingsModelForeign
{
    Q_GADGET
    QML_FOREIGN(BankSettingsModel)
    QML_NAMED_ELEMENT(BankSettingsModel)
};

struct NotificationPrefsScreenForeign
{
    Q_GADGET
    QML_FOREIGN(NotificationPrefsScreen)
    QML_NAMED_ELEMENT(NotificationPrefsScreen)
};

// NotificationPrefsScreen holds two objects, this one and the EmailSummaryPreference below, so a
// view needs one element to reach both.
struct NotificationPrefsViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(NotificationPrefsViewModel)
    QML_NAMED_ELEMENT(NotificationPrefsViewModel)
    QML_UNCREATABLE("Held by a NotificationPrefsScreen.")
};

struct EmailSummaryPreferenceForeign
{
    Q_GADGET
    QML_FOREIGN(EmailSummaryPreference)
    QML_NAMED_ELEMENT(EmailSummaryPreference)
    QML_UNCREATABLE("Held by a NotificationPrefsScreen.")
};

struct ProfileScreenForeign
{
    Q_GADGET
    QML_FOREIGN(ProfileScreen)
    QML_NAMED_ELEMENT(ProfileScreen)
};

// No header included above carries this name, so the class arrives through one of the others; keep
// that in mind before dropping an include that looks unneeded.
struct IdeaBoardViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(IdeaBoardViewModel)
    QML_NAMED_ELEMENT(IdeaBoardViewModel)
    QML_UNCREATABLE("Held by a ProfileScreen.")
};
