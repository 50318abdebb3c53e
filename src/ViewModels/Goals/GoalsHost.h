// The goal screens of one presenting screen: its own game model, whose goals and suggestions the
// suggestions sheet, the goal form and the goal detail read and change, and the services those
// screens send through. The presenter makes one over its installed wiring (ScreenWiring), a new
// game model over a new service in the application, and hands it to each goal screen it opens.
//
// Main thread only.
#pragma once

#include "Models/CachedAccount.h"
#include "Services/GoalPlanning.h"
#include "Services/GoalSaving.h"
#include "Services/GoalTransactionsServicing.h"
#include "ViewModels/Dashboard/GoalSuggestionsSource.h"
#include "ViewModels/Goals/GoalPlanPreviewer.h"
#include "ViewModels/KeyedListModel.h"

#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class CurrencyStore;
class GamificationViewModel;
struct GoalSuggestion;

// One card of the suggestions sheet.
struct GoalSuggestionCard
{
    // The suggestion's name, which identifies it.
    QString id;
    QString description;
    // The suggested amount in the display currency; zero when the text is not a number.
    QString amount;
    QString icon;

    static GoalSuggestionCard from(const GoalSuggestion &suggestion,
                                   const QString &displayCurrency);
    static std::array<ListRole<GoalSuggestionCard>, 4> roles();
};

class GoalsHost
    : public QObject
    , public GoalSuggestionsSource
{
    Q_OBJECT
    // The model's goal suggestions, in its order.
    Q_PROPERTY(KeyedListModelBase *suggestions READ suggestions CONSTANT)

public:
    struct Dependencies
    {
        std::shared_ptr<GamificationViewModel> model;
        std::shared_ptr<GoalSaving> saving;
        std::shared_ptr<GoalPlanning> planning;
        std::shared_ptr<GoalTransactionsServicing> transactions;
        // Waits out the plan preview's settle delay; empty for the real clock.
        GoalPlanPreviewer::Sleep sleep;
        // The cached accounts, in the cache's order; a goal can be linked to the active ones.
        std::function<QCoro::Task<QList<CachedAccount>>()> accounts;
        std::function<QDate()> today;
    };

    explicit GoalsHost(Dependencies dependencies, QObject *parent = nullptr);
    ~GoalsHost() override;

    const Dependencies &dependencies() const { return m_dependencies; }
    GamificationViewModel &model() const { return *m_dependencies.model; }
    KeyedListModelBase *suggestions() { return &m_suggestions; }

    QCoro::Task<> loadGoalSuggestions() override;
    bool hasGoalSuggestions() const override;

private:
    void rebuildSuggestions();

    const Dependencies m_dependencies;
    const std::shared_ptr<CurrencyStore> m_currencyStore;
    KeyedListModel<GoalSuggestionCard> m_suggestions;
};
