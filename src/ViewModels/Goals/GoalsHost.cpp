/*
 * Keeps the suggestion cards of the goal screens in step with the game model. The model holds the
 * suggestions; rebuildSuggestions() turns them into cards with formatted amounts and replaces the
 * list when the suggestions, the display currency or the language change. loadGoalSuggestions()
 * only forwards to the model, and the new cards arrive through the model's signal.
 */
#include "ViewModels/Goals/GoalsHost.h"

#include "Models/GoalSuggestion.h"
#include "Services/CurrencyStore.h"
#include "Shared/AppTranslator.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/WireMoney.h"
#include "ViewModels/Gamification/GamificationViewModel.h"

GoalSuggestionCard GoalSuggestionCard::from(const GoalSuggestion &suggestion,
                                            const QString &displayCurrency)
{
    const Decimal amount = WireMoney::readCountingUnreadableAsZero(suggestion.suggestedAmount);
    return {.id = suggestion.name,
            .description = suggestion.description,
            .amount = CurrencyFormatting::formatCurrency(amount, displayCurrency),
            .icon = suggestion.icon};
}

// The id field goes out under the role "name"; views bind to these strings, so renaming one breaks
// its bindings.
std::array<ListRole<GoalSuggestionCard>, 4> GoalSuggestionCard::roles()
{
    return {listRole<&GoalSuggestionCard::id>("name"),
            listRole<&GoalSuggestionCard::description>("description"),
            listRole<&GoalSuggestionCard::amount>("amount"),
            listRole<&GoalSuggestionCard::icon>("icon")};
}

GoalsHost::GoalsHost(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_currencyStore(CurrencyStore::shared())
{
    // Read from the member, because the parameter has already been moved from.
    connect(m_dependencies.model.get(), &GamificationViewModel::goalSuggestionsChanged, this,
            &GoalsHost::rebuildSuggestions);
    connect(m_currencyStore.get(), &CurrencyStore::displayCurrencyChanged, this,
            &GoalsHost::rebuildSuggestions);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &GoalsHost::rebuildSuggestions);
    // The model may already hold suggestions, for which no signal will come.
    rebuildSuggestions();
}

GoalsHost::~GoalsHost() = default;

QCoro::Task<> GoalsHost::loadGoalSuggestions()
{
    // The local copy keeps the model alive across the await, even if this host is destroyed
    // meanwhile.
    const auto model = m_dependencies.model;
    co_await model->loadGoalSuggestions();
}

bool GoalsHost::hasGoalSuggestions() const
{
    return !m_dependencies.model->goalSuggestions().isEmpty();
}

void GoalsHost::rebuildSuggestions()
{
    QList<GoalSuggestionCard> cards;
    for (const auto &suggestion : m_dependencies.model->goalSuggestions())
        cards.append(GoalSuggestionCard::from(suggestion, m_currencyStore->displayCurrency()));
    m_suggestions.replace(std::move(cards));
}
