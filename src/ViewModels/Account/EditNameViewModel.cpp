/*
 * Holds two typed names beside the stored profile and lets them be saved only while they differ
 * from it, neither is blank and no save is running. Typing goes through the input setters, which
 * recompute that condition around the change. save() sends the difference, then moves the stored
 * profile and both inputs to the service's answer. A failure leaves the inputs as they are and is
 * split between the two fields and the general error.
 */
#include "ViewModels/Account/EditNameViewModel.h"

#include "Networking/APIError.h"
#include "Platform/Async.h"
#include "Services/ProfileUpdating.h"
#include "Shared/AppLanguage.h"
#include "Shared/GraphemePrefix.h"

#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Whitespace around the input never counts as a change: "  Ann " against a stored "Ann" gives
// nothing. The stored side is not trimmed, so "Ann " against a stored "Ann " gives "Ann".
std::optional<QString> changedName(const QString &input, const QString &stored)
{
    const QString trimmed = input.trimmed();
    if (trimmed == stored)
        return std::nullopt;
    return trimmed;
}

QString genericFailure()
{
    return AppLanguage::localized("Couldn't update your name. Please try again.");
}

// A failure is worded by the error's own description when it has one, else by the generic
// sentence: a refusal with an empty text, or no error of the client.
QString describeFailure(const std::exception &failure)
{
    const auto *error = dynamic_cast<const APIError *>(&failure);
    const QString description = error ? error->errorDescription() : QString();
    return description.isEmpty() ? genericFailure() : description;
}

std::optional<QString> takeMessage(QMap<QString, QString> &fields, const QString &key)
{
    const auto found = fields.constFind(key);
    if (found == fields.constEnd())
        return std::nullopt;
    // Copied out before the removal, which invalidates the iterator. Removing the entry lets
    // applyFailure treat whatever remains as messages without a field here.
    QString message = *found;
    fields.remove(key);
    return message;
}

} // namespace

EditNameViewModel::EditNameViewModel(const UserProfile &user,
                                     std::shared_ptr<ProfileUpdating> service, QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
    , m_user(user)
    , m_firstNameInput(user.firstName)
    , m_lastNameInput(user.lastName)
{ }

// canSave is computed, not stored, so a write to an input or to m_isSaving runs in here and the
// result is compared before and after. m_user needs no such wrapping: save() replaces it while
// m_isSaving holds canSave at false.
template<typename Change> void EditNameViewModel::changingCanSave(Change change)
{
    const bool before = canSave();
    change();
    if (canSave() != before)
        Q_EMIT canSaveChanged();
}

void EditNameViewModel::setFirstNameInput(const QString &text)
{
    if (m_firstNameInput == text)
        return;
    changingCanSave([&] { m_firstNameInput = text; });
    Q_EMIT firstNameInputChanged();
}

void EditNameViewModel::setLastNameInput(const QString &text)
{
    if (m_lastNameInput == text)
        return;
    changingCanSave([&] { m_lastNameInput = text; });
    Q_EMIT lastNameInputChanged();
}

ProfileChanges EditNameViewModel::changes() const
{
    ProfileChanges changes;
    changes.firstName = changedName(m_firstNameInput, m_user.firstName);
    changes.lastName = changedName(m_lastNameInput, m_user.lastName);
    return changes;
}

bool EditNameViewModel::hasBlankName() const
{
    return m_firstNameInput.trimmed().isEmpty() || m_lastNameInput.trimmed().isEmpty();
}

bool EditNameViewModel::canSave() const
{
    return !m_isSaving && !hasBlankName() && changes() != ProfileChanges();
}

QCoro::Task<> EditNameViewModel::save()
{
    if (!canSave())
        co_return;
    m_error.clear();
    setFirstNameError(std::nullopt);
    setLastNameError(std::nullopt);
    // Set before the first suspension: from here canSave() is false, so a second save() returns at
    // its first test.
    changingCanSave([this] { m_isSaving = true; });
    Q_EMIT isSavingChanged();
    try {
        // The change goes out even when the form closes meanwhile: the user saved it. Only the
        // wait for its outcome ends with the form.
        auto updating = Async::withCancellation(
                m_service->updateProfile(changes(), Async::CancellationToken::never()),
                m_lifetime.token());
        const UserProfile saved = co_await updating;
        // Must come before m_isSaving falls: once the stored names and the inputs agree, changes()
        // is empty and the form does not become saveable again. Text typed during the wait is
        // replaced too.
        m_user = saved;
        Q_EMIT userChanged();
        setFirstNameInput(saved.firstName);
        setLastNameInput(saved.lastName);
        m_didSave = true;
        Q_EMIT didSaveChanged();
    } catch (const Async::Cancelled &) {
        // The form's lifetime has ended, so no member is touched, not even m_isSaving.
        co_return;
    } catch (const std::exception &failure) {
        applyFailure(failure);
    }
    changingCanSave([this] { m_isSaving = false; });
    Q_EMIT isSavingChanged();
}

void EditNameViewModel::submit()
{
    // A QCoro task starts at the call and runs on after its Task object is gone, so leaving this
    // function does not stop the save.
    auto saving = save();
}

void EditNameViewModel::applyFailure(const std::exception &failure)
{
    // Called while the failure is being handled: it is kept as thrown and worded when shown.
    const auto *error = dynamic_cast<const APIError *>(&failure);
    // A refusal that names no field at all would otherwise show nothing.
    if (!error || error->kind() != APIError::Kind::invalidFields
        || error->fieldMessages().isEmpty()) {
        m_error.set(LocalizedText::describing(std::current_exception(), &describeFailure));
        return;
    }
    QMap<QString, QString> others = error->fieldMessages();
    // With messages for "firstName" and "email", the first goes under its field, the last name's
    // error is cleared, and "email" stays in the map to be shown as the general error.
    setFirstNameError(takeMessage(others, u"firstName"_s));
    setLastNameError(takeMessage(others, u"lastName"_s));
    if (!others.isEmpty())
        m_error.set(LocalizedText::describing(
                std::make_exception_ptr(APIError::invalidFields(others)), &describeFailure));
}

void EditNameViewModel::typeFirstName(const QString &typed)
{
    // The cut is made here and not in the setter, so a name that save() takes back from the
    // service is kept whole.
    setFirstNameInput(graphemePrefix(typed, nameLimit));
    setFirstNameError(std::nullopt);
}

void EditNameViewModel::typeLastName(const QString &typed)
{
    setLastNameInput(graphemePrefix(typed, nameLimit));
    setLastNameError(std::nullopt);
}

void EditNameViewModel::setFirstNameError(const std::optional<QString> &text)
{
    if (m_firstNameError == text)
        return;
    m_firstNameError = text;
    Q_EMIT firstNameErrorChanged();
}

void EditNameViewModel::setLastNameError(const std::optional<QString> &text)
{
    if (m_lastNameError == text)
        return;
    m_lastNameError = text;
    Q_EMIT lastNameErrorChanged();
}
