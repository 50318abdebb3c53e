/*
 * Holds what is typed into the sheet for a new or an existing goal, previews its plan and saves
 * it. start must come first: it fills the fields from the goal or the suggestion, builds the
 * previewer and loads the accounts. After that the setters for the amount, account and deadline
 * ask for a new preview when their value really changes, and the previewer's signals feed the plan
 * card. saveGoal checks the input, sends it, and writes the answer into the shared model, which
 * can happen after the form itself has gone.
 */
#include "ViewModels/Goals/GoalFormViewModel.h"

#include "Networking/APIError.h"
#include "Platform/Async.h"
#include "Platform/WireDate.h"
#include "Services/AnalyticsTracking.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/BlankText.h"
#include "Shared/TypedAmount.h"
#include "ViewModels/Gamification/GamificationViewModel.h"
#include "ViewModels/Goals/GoalsHost.h"

#include <algorithm>

using namespace Qt::StringLiterals;

std::array<ListRole<GoalAccountOption>, 4> GoalAccountOption::roles()
{
    return {listRole<&GoalAccountOption::id>("accountId"),
            listRole<&GoalAccountOption::title>("title"),
            listRole<&GoalAccountOption::subtitle>("subtitle"),
            listRole<&GoalAccountOption::isSelected>("isSelected")};
}

GoalFormViewModel::GoalFormViewModel(QObject *parent)
    : QObject(parent)
{
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &GoalFormViewModel::rebuildAccountOptions);
}

GoalFormViewModel::~GoalFormViewModel() = default;

std::pair<QDate, QDate> GoalFormViewModel::deadlineRange(QDate today)
{
    // Fixed for the run, so that a sheet opened after midnight keeps the bounds of the first.
    static const std::pair<QDate, QDate> range {today.addDays(1), today.addYears(10)};
    return range;
}

// Tells the service apart three cases: equal values, even both absent, are unchanged; "a" to none
// is cleared; "a" or none to "b" is set.
GoalFieldChange<QString> GoalFormViewModel::fieldChange(const std::optional<QString> &stored,
                                                        const std::optional<QString> &edited)
{
    if (stored == edited)
        return GoalFieldChange<QString>::unchanged();
    if (!edited)
        return GoalFieldChange<QString>::cleared();
    return GoalFieldChange<QString>::set(*edited);
}

// The failure must not be null, as it is thrown again here to find its type. The service's own
// words are used for a 400 that carries a message and for refused fields; anything else falls
// through to the general sentence.
QString GoalFormViewModel::saveErrorMessage(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const APIError &error) {
        if (error.kind() == APIError::Kind::serverError && error.statusCode() == 400
            && error.message())
            return *error.message();
        if (error.kind() == APIError::Kind::invalidFields && !error.fieldMessages().isEmpty()) {
            auto messages = error.fieldMessages().values();
            // Only one message is shown. Sorting makes it the same one each time, whatever order
            // the fields come in: of "Name too long" and "Amount too low" it is the latter.
            std::sort(messages.begin(), messages.end());
            return messages.first();
        }
    } catch (...) {
        // A failure without the service's words is the general sentence below.
    }
    return AppLanguage::localized("Could not save goal. Please try again.");
}

QString GoalFormViewModel::trimmedName(const QString &name)
{
    return BlankText::trimmed(name, BlankText::Blanks::spaceAndTab).toString();
}

// Works once, and a null host does not use up that one time. The goal id goes before the
// suggestion, which is used only when no goal was found; with neither, the form starts blank with
// its date six months ahead and the deadline off.
void GoalFormViewModel::start(GoalsHost *host, const QString &goalId, const QString &suggestionName)
{
    if (m_host || !host)
        return;
    m_host = host;
    const auto &dependencies = host->dependencies();
    m_model = dependencies.model;
    const QDate today = dependencies.today();
    m_range = deadlineRange(today);
    m_deadline = today.addMonths(6);

    const auto &goals = m_model->goals();
    const auto goal
            = std::find_if(goals.cbegin(), goals.cend(),
                           [&goalId](const SavingsGoal &held) { return held.id == goalId; });
    const auto &suggestions = m_model->goalSuggestions();
    const auto suggestion = std::find_if(
            suggestions.cbegin(), suggestions.cend(),
            [&suggestionName](const GoalSuggestion &held) { return held.name == suggestionName; });
    // The fields are set directly and not through the setters: nothing counts as touched by the
    // user, and no preview is asked for before the previewer exists.
    if (!goalId.isEmpty() && goal != goals.cend()) {
        m_editing = *goal;
        m_name = goal->name;
        m_targetAmountText = goal->targetAmount;
        m_selectedAccountId = goal->accountId;
        m_suggestDate = goal->suggestDate.value_or(true);
        // A stored deadline that does not parse leaves the switch off. The goal still has it, and
        // saveGoal takes care not to clear it.
        if (const auto stored
            = goal->deadline ? WireDate::parseDate(QStringView(*goal->deadline)) : std::nullopt) {
            m_hasDeadline = true;
            m_deadline = *stored;
        }
    } else if (!suggestionName.isEmpty() && suggestion != suggestions.cend()) {
        m_name = suggestion->name;
        m_targetAmountText = suggestion->suggestedAmount;
    }

    m_previewer = std::make_unique<GoalPlanPreviewer>(
            dependencies.planning, GoalPlanPreviewer::sheetSettleDelay, dependencies.sleep);
    // The figure asked for is already the shown one: no new preview for it.
    connect(m_previewer.get(), &GoalPlanPreviewer::amountRounded, this,
            &GoalFormViewModel::showTargetAmountText);
    connect(m_previewer.get(), &GoalPlanPreviewer::previewChanged, this,
            &GoalFormViewModel::showPreview);
    // previewArea and showsPlan are worked out from the previewer at each call, so any change of
    // its state has to be passed on as a change of the area.
    for (const auto changed :
         {&GoalPlanPreviewer::previewChanged, &GoalPlanPreviewer::isLoadingChanged,
          &GoalPlanPreviewer::isUnavailableChanged})
        connect(m_previewer.get(), changed, this, &GoalFormViewModel::previewAreaChanged);
    connect(m_model.get(), &GamificationViewModel::goalsChanged, this,
            &GoalFormViewModel::rebuildAccountOptions);

    Q_EMIT startedChanged();
    Q_EMIT nameChanged();
    Q_EMIT targetAmountTextChanged();
    Q_EMIT hasDeadlineChanged();
    Q_EMIT deadlineChanged();
    Q_EMIT suggestDateChanged();
    Q_EMIT previewAreaChanged();
    // Gives the sheet its "No linked account" row at once, before the accounts have been read.
    rebuildAccountOptions();
    loadAccounts();
    requestPreview();
}

void GoalFormViewModel::stop()
{
    // Ends only the preview work; a save under way is left to finish.
    if (m_previewer)
        m_previewer->cancel();
}

QCoro::Task<> GoalFormViewModel::loadAccounts()
{
    // Taken from the host before the first wait, while start has just made sure that there is one.
    const auto readAccounts = m_host->dependencies().accounts;
    const QPointer<GoalFormViewModel> form(this);
    const Async::CancellationToken token = m_work.token();
    QList<CachedAccount> accounts;
    try {
        accounts = co_await Async::withCancellation(readAccounts(), token);
    } catch (...) {
        // Without the cache the form offers only "No linked account"; nothing typed is lost.
        co_return;
    }
    // The form can go, or its work be cancelled, during the read, so both are checked before any
    // member is used.
    if (!form || token.isCancelled())
        co_return;
    m_accounts = std::move(accounts);
    rebuildAccountOptions();
}

// Builds the whole list anew from the loaded accounts, the selection and the goals that already
// use an account. A selected account that is inactive or not loaded has no row, so none is marked
// as selected, yet the selection stays and is what a save sends.
void GoalFormViewModel::rebuildAccountOptions()
{
    QList<GoalAccountOption> options {{.id = QString(),
                                       .title = AppLanguage::localized("No linked account"),
                                       .subtitle = AppLanguage::localized("Track manually"),
                                       .isSelected = !m_selectedAccountId}};
    // The goal being edited is named as the one to leave out, so that its own link is not reported
    // as another goal's.
    const std::optional<QString> excluding
            = m_editing ? std::optional<QString>(m_editing->id) : std::nullopt;
    for (const auto &account : std::as_const(m_accounts)) {
        if (!account.isActive)
            continue;
        QString subtitle = account.institutionName + u" · "_s + account.typeLabel();
        if (m_model) {
            if (const auto backed = m_model->activeGoalForAccount(account.id, excluding))
                subtitle += u" · "_s + AppLanguage::localized("Backs %1").arg(backed->name);
        }
        options.append({.id = account.id,
                        .title = account.accountName,
                        .subtitle = subtitle,
                        .isSelected = m_selectedAccountId == account.id});
    }
    m_accountOptions.replace(std::move(options));
}

void GoalFormViewModel::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT nameChanged();
}

void GoalFormViewModel::setTargetAmountText(const QString &text)
{
    // Only a real change asks for a preview. The previewer's rounded amount goes straight to
    // showTargetAmountText instead, which would otherwise set off a preview of its own result.
    if (showTargetAmountText(text))
        requestPreview();
}

bool GoalFormViewModel::showTargetAmountText(const QString &text)
{
    if (m_targetAmountText == text)
        return false;
    m_targetAmountText = text;
    Q_EMIT targetAmountTextChanged();
    return true;
}

void GoalFormViewModel::selectAccount(const QString &id)
{
    // The first row's id is empty and stands for no account.
    const std::optional<QString> chosen = id.isEmpty() ? std::nullopt : std::optional(id);
    if (m_selectedAccountId == chosen)
        return;
    m_selectedAccountId = chosen;
    rebuildAccountOptions();
    requestPreview();
}

void GoalFormViewModel::setHasDeadline(bool hasDeadline)
{
    if (m_hasDeadline == hasDeadline)
        return;
    m_hasDeadline = hasDeadline;
    // From here on the deadline is the user's choice, so that switching it off clears a stored
    // date when saving.
    m_deadlineTouched = true;
    Q_EMIT hasDeadlineChanged();
    requestPreview();
}

void GoalFormViewModel::setDeadline(QDate deadline)
{
    if (!deadline.isValid() || m_deadline == deadline)
        return;
    m_deadline = deadline;
    m_deadlineTouched = true;
    Q_EMIT deadlineChanged();
    requestPreview();
}

void GoalFormViewModel::setSuggestDate(bool suggestDate)
{
    if (m_suggestDate == suggestDate)
        return;
    m_suggestDate = suggestDate;
    Q_EMIT suggestDateChanged();
    requestPreview();
}

std::optional<QString> GoalFormViewModel::deadlineText() const
{
    // The date itself is kept while the switch is off, and comes back when it is switched on
    // again.
    if (!m_hasDeadline)
        return std::nullopt;
    return WireDate::formatDate(m_deadline);
}

GoalFormViewModel::PreviewArea GoalFormViewModel::previewArea() const
{
    if (!m_previewer)
        return PreviewArea::Hint;
    // Loading wins over a preview still held: a preview shows as the card only once nothing is
    // loading, and without either there is the hint.
    if (m_previewer->hasPreview() && !m_previewer->isLoading())
        return PreviewArea::Card;
    if (m_previewer->isLoading())
        return PreviewArea::Skeleton;
    return PreviewArea::Hint;
}

bool GoalFormViewModel::showsPlan() const
{
    return !m_previewer || !m_previewer->isUnavailable();
}

void GoalFormViewModel::requestPreview()
{
    if (!m_previewer)
        return;
    m_previewer->schedulePreview(m_targetAmountText, selectedAccountId(),
                                 deadlineText().value_or(QString()), m_suggestDate);
}

void GoalFormViewModel::showPreview()
{
    const auto &preview = m_previewer->preview();
    if (preview)
        m_plan.setPlan(preview->plan, preview->progress.currency);
    else
        m_plan.setPlan(std::nullopt, std::nullopt);
}

void GoalFormViewModel::save()
{
    saveGoal();
}

// The name is checked before the amount, and the first problem found ends the call before anything
// is sent.
QCoro::Task<> GoalFormViewModel::saveGoal()
{
    if (!m_host)
        co_return;
    setError({});
    const QString name = trimmedName(m_name);
    if (name.isEmpty()) {
        setError(LocalizedText([] { return AppLanguage::localized("Please enter a goal name."); }));
        co_return;
    }
    const std::optional<TypedAmount> typedAmount = TypedAmount::read(m_targetAmountText);
    if (!typedAmount) {
        setError(LocalizedText(
                [] { return AppLanguage::localized("Please enter a valid target amount."); }));
        co_return;
    }
    // Puts the amount that will be sent into the field, so that the user sees what is saved.
    if (typedAmount->isRounded())
        setTargetAmountText(typedAmount->wireText());
    setSaving(true);

    // The save outlives the sheet: its answer still belongs in the goals.
    const QPointer<GoalFormViewModel> form(this);
    // Everything needed after the waits is copied into locals: members may be gone by then, and
    // edits made during the save must not change what is sent or how it is compared.
    const auto model = m_model;
    const auto saving = m_host->dependencies().saving;
    const auto editing = m_editing;
    const QString amount = typedAmount->wireText();
    const auto accountId = m_selectedAccountId;
    const auto deadline = deadlineText();
    const bool suggestDate = m_suggestDate;
    // True when the goal has a deadline but the form shows none and the user never touched it, as
    // with a stored date that did not parse. Comparing would then read as cleared and erase it.
    const bool keepsStoredDeadline
            = editing && editing->deadline && !m_deadlineTouched && !m_hasDeadline;
    std::optional<QString> createdId;
    try {
        if (!editing) {
            const SavingsGoal created
                    = co_await saving->createGoal(name, amount, accountId, deadline, suggestDate,
                                                  Async::CancellationToken::never());
            // Read after the answer has come, so that changes made to the goals during the wait
            // are kept.
            auto goals = model->goals();
            goals.append(created);
            model->setGoals(std::move(goals));
            auto suggestions = model->goalSuggestions();
            // A suggestion counts as taken up when its name matches without regard to case:
            // creating "Holiday" also removes "holiday".
            suggestions.removeIf([&created](const GoalSuggestion &suggestion) {
                return suggestion.name.compare(created.name, Qt::CaseInsensitive) == 0;
            });
            model->setGoalSuggestions(std::move(suggestions));
            trackAnalyticsEvent(AnalyticsEvent::goalCreated);
            GamificationViewModel::offerReviewPrompt();
            co_await model->refreshProfile();
            createdId = created.id;
        } else {
            const auto deadlineChange = keepsStoredDeadline
                    ? GoalFieldChange<QString>::unchanged()
                    : fieldChange(editing->deadline, deadline);
            const SavingsGoal updated = co_await saving->updateGoal(
                    editing->id, name, amount, fieldChange(editing->accountId, accountId),
                    deadlineChange, suggestDate, Async::CancellationToken::never());
            auto goals = model->goals();
            // Inside the lambda, updated is the id of the edited goal, not the answer of the same
            // name outside.
            const auto held = std::find_if(goals.begin(), goals.end(),
                                           [&updated = editing->id](const SavingsGoal &goal) {
                                               return goal.id == updated;
                                           });
            // A goal that left the list during the save is not put back.
            if (held != goals.end()) {
                *held = updated;
                model->setGoals(std::move(goals));
            }
        }
    } catch (...) {
        if (form) {
            // The exception is captured now, while it is being handled, because the sentence may
            // be worked out later, after this block has ended.
            form->setError(LocalizedText(
                    [failure = std::current_exception()] { return saveErrorMessage(failure); }));
            form->setSaving(false);
        }
        co_return;
    }
    if (!form)
        co_return;
    // Set only for a new goal, whose id is announced before the form reports that it has finished.
    if (createdId)
        Q_EMIT form->created(*createdId);
    Q_EMIT form->finished();
    form->setSaving(false);
}

void GoalFormViewModel::setSaving(bool saving)
{
    if (m_isSaving == saving)
        return;
    m_isSaving = saving;
    Q_EMIT isSavingChanged();
}

void GoalFormViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}
