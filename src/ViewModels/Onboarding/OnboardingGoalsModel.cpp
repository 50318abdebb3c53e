/*
 * Holds the options and the set of picked ids, and shows them as a flat list whose picked role is
 * computed from the set. load() fills both; toggle() and load() change the set through
 * setChosen(), which signals the rows and the button title. continueOn() reads the set, awaits the
 * save when something is picked, and then calls onContinue. Both coroutines use a flag to turn
 * away a second call while a request is under way.
 */
#include "ViewModels/Onboarding/OnboardingGoalsModel.h"

#include "Networking/APIError.h"
#include "Platform/Logging.h"
#include "Services/AnalyticsTracking.h"
#include "Services/OnboardingGoalsServicing.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"

#include <exception>

OnboardingGoalsModel::OnboardingGoalsModel(std::shared_ptr<OnboardingGoalsServicing> service,
                                           std::function<void()> onContinue)
    : m_service(std::move(service))
    , m_onContinue(std::move(onContinue))
{
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &OnboardingGoalsModel::continueTitleChanged);
}

std::shared_ptr<OnboardingGoalsModel>
OnboardingGoalsModel::create(std::shared_ptr<OnboardingGoalsServicing> service,
                             std::function<void()> onContinue)
{
    // make_shared cannot reach the private constructor, hence the plain new. A shared_ptr has to
    // own the model, because continueOn() calls shared_from_this().
    return std::shared_ptr<OnboardingGoalsModel>(
            new OnboardingGoalsModel(std::move(service), std::move(onContinue)));
}

int OnboardingGoalsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_options.size());
}

QVariant OnboardingGoalsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const OnboardingGoalOption &option = m_options.at(index.row());
    switch (role) {
    case idRole:
        return option.id;
    case titleRole:
        return option.title;
    case subtitleRole:
        return option.subtitle;
    case pickedRole:
        return m_chosen.contains(option.id);
    default:
        return {};
    }
}

QHash<int, QByteArray> OnboardingGoalsModel::roleNames() const
{
    return {{idRole, "id"},
            {titleRole, "title"},
            {subtitleRole, "subtitle"},
            {pickedRole, "picked"}};
}

QString OnboardingGoalsModel::continueTitle() const
{
    return m_chosen.isEmpty() ? AppLanguage::localized("Skip for now")
                              : AppLanguage::localized("Continue");
}

void OnboardingGoalsModel::toggle(const QString &id)
{
    QSet<QString> chosen = m_chosen;
    if (!chosen.remove(id))
        chosen.insert(id);
    setChosen(chosen);
}

QCoro::Task<> OnboardingGoalsModel::load()
{
    if (!m_options.isEmpty() || m_isLoading)
        co_return;
    m_isLoading = true;
    setLoadFailed(false);
    // The token lives in the coroutine's frame, so the handler below can test it without touching
    // a model that may be gone.
    const auto alive = m_scope.token();
    try {
        auto loading = m_service->fetchOnboardingGoals(alive);
        const OnboardingGoals goals = co_await loading;
        beginResetModel();
        m_options = goals.options;
        endResetModel();
        // Set after the reset, so that the dataChanged it emits covers the new rows.
        setChosen(QSet<QString>(goals.selected.cbegin(), goals.selected.cend()));
    } catch (const APIError &error) {
        // The page is going away and took the request with it; nothing is left to update.
        if (alive.isCancelled())
            co_return;
        // The kind and status only: the page offers "Try again" and the way past it.
        qCWarning(lcNetwork) << "The onboarding goals did not load:" << error.what();
        setLoadFailed(true);
    }
    m_isLoading = false;
}

QCoro::Task<> OnboardingGoalsModel::continueOn()
{
    if (m_isSaving)
        co_return;
    // Held across the wait, so that the members used after it still exist if the page has dropped
    // the model.
    const auto self = shared_from_this();
    // Chosen and sent before the save, so the outcome of the save has no influence on which event
    // is reported.
    trackAnalyticsEvent(m_chosen.isEmpty() ? AnalyticsEvent::onboardingGoalsSkipped
                                           : AnalyticsEvent::onboardingGoalsContinued);
    if (!m_chosen.isEmpty()) {
        setSaving(true);
        try {
            auto saving = m_service->setOnboardingGoals(
                    OnboardingGoalOption::chosenIDs(m_chosen, m_options),
                    Async::CancellationToken::never());
            co_await saving;
        } catch (const APIError &error) {
            // The picks are a hint for what to show first; they are not worth holding the user
            // back for.
            qCWarning(lcNetwork) << "The onboarding goals were not saved:" << error.what();
        }
        // Reached after a failed save too, and cleared before the callback, so the host does not
        // find the model still busy.
        setSaving(false);
    }
    m_onContinue();
}

void OnboardingGoalsModel::setChosen(const QSet<QString> &chosen)
{
    if (m_chosen == chosen)
        return;
    // The title depends only on whether the set is empty, so going from one pick to two signals
    // the rows but not the title.
    const bool hadPicks = !m_chosen.isEmpty();
    m_chosen = chosen;
    // A load can replace the whole set, so the range spans all rows rather than one; without rows
    // index(0) would be invalid.
    if (!m_options.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_options.size()) - 1), {pickedRole});
    if (hadPicks != !m_chosen.isEmpty())
        Q_EMIT continueTitleChanged();
}

void OnboardingGoalsModel::setLoadFailed(bool failed)
{
    if (m_loadFailed == failed)
        return;
    m_loadFailed = failed;
    Q_EMIT loadFailedChanged();
}

void OnboardingGoalsModel::setSaving(bool saving)
{
    if (m_isSaving == saving)
        return;
    m_isSaving = saving;
    Q_EMIT savingChanged();
}
