// The form that changes the signed-in user's first and last name: the two inputs, whether the
// form may be saved, the save with only the names that changed, and the service's refusals
// spread over the two fields.
//
// Main thread only. The wait for a save ends with the form.
#pragma once

#include "Models/UserProfile.h"
#include "Networking/Requests/ProfileChanges.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class ProfileUpdating;

class EditNameViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString firstNameInput READ firstNameInput WRITE setFirstNameInput NOTIFY
                       firstNameInputChanged)
    Q_PROPERTY(QString lastNameInput READ lastNameInput WRITE setLastNameInput NOTIFY
                       lastNameInputChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)
    Q_PROPERTY(bool didSave READ didSave NOTIFY didSaveChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY canSaveChanged)
    // Each is empty when there is none.
    Q_PROPERTY(QString firstNameError READ firstNameErrorText NOTIFY firstNameErrorChanged)
    Q_PROPERTY(QString lastNameError READ lastNameErrorText NOTIFY lastNameErrorChanged)
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)

public:
    // The longest name the form takes, in characters as the user sees them.
    static constexpr int nameLimit = 30;

    EditNameViewModel(const UserProfile &user, std::shared_ptr<ProfileUpdating> service,
                      QObject *parent = nullptr);

    const QString &firstNameInput() const { return m_firstNameInput; }
    void setFirstNameInput(const QString &text);
    const QString &lastNameInput() const { return m_lastNameInput; }
    void setLastNameInput(const QString &text);
    // The stored profile the inputs are compared with.
    const UserProfile &user() const { return m_user; }
    bool isSaving() const { return m_isSaving; }
    bool didSave() const { return m_didSave; }
    const std::optional<QString> &firstNameError() const { return m_firstNameError; }
    const std::optional<QString> &lastNameError() const { return m_lastNameError; }
    // In the language chosen at the call.
    std::optional<QString> error() const { return m_error.text(); }
    QString firstNameErrorText() const { return m_firstNameError.value_or(QString()); }
    QString lastNameErrorText() const { return m_lastNameError.value_or(QString()); }
    QString errorText() const { return m_error.textOrEmpty(); }

    // What the user typed into a field: kept up to nameLimit characters, and the field's own
    // refusal goes.
    Q_INVOKABLE void typeFirstName(const QString &typed);
    Q_INVOKABLE void typeLastName(const QString &typed);

    // Each trimmed name that differs from the stored one exactly as stored; nothing else.
    ProfileChanges changes() const;
    bool hasBlankName() const;
    bool canSave() const;

    // Sends the changes when the form may be saved; the outcome is only in the properties.
    // Never throws.
    QCoro::Task<> save();
    // "Save": starts save() without waiting for it.
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void firstNameInputChanged();
    void lastNameInputChanged();
    void userChanged();
    void isSavingChanged();
    void didSaveChanged();
    void canSaveChanged();
    void firstNameErrorChanged();
    void lastNameErrorChanged();
    void errorChanged();

private:
    // Runs `change` and tells the view when canSave moved.
    template<typename Change> void changingCanSave(Change change);
    void applyFailure(const std::exception &failure);
    void setFirstNameError(const std::optional<QString> &text);
    void setLastNameError(const std::optional<QString> &text);

    const std::shared_ptr<ProfileUpdating> m_service;
    UserProfile m_user;
    QString m_firstNameInput;
    QString m_lastNameInput;
    bool m_isSaving = false;
    bool m_didSave = false;
    std::optional<QString> m_firstNameError;
    std::optional<QString> m_lastNameError;
    LocalizedMessage m_error {this, &EditNameViewModel::errorChanged};
    Async::CancellationScope m_lifetime;
};
