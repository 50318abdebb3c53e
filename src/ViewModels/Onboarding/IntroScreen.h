// Gives the intro its two models, the pages and the goals page, and runs the goals page's
// actions. The goals are the screen's for loading; continuing keeps them alive to the end, so the
// picks are stored and the intro finishes even when the screen has gone meanwhile.
#pragma once

#include "ViewModels/Onboarding/IntroViewModel.h"
#include "ViewModels/Onboarding/OnboardingGoalsModel.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class OnboardingGoalsServicing;

class IntroScreen : public QObject
{
    Q_OBJECT
    Q_PROPERTY(IntroViewModel *pages READ pages CONSTANT)
    Q_PROPERTY(OnboardingGoalsModel *goals READ goals CONSTANT)

public:
    struct Dependencies
    {
        std::shared_ptr<OnboardingGoalsServicing> goalsService;
        // Ends the intro for good, by "Skip" or once the goals page is done.
        std::function<void()> finishIntro;
    };

    // Over its installed wiring.
    explicit IntroScreen(QObject *parent = nullptr);
    ~IntroScreen() override;

    IntroViewModel *pages() { return &m_pages; }
    OnboardingGoalsModel *goals() const { return m_goals.get(); }

    // The goals page came on screen.
    Q_INVOKABLE void loadGoals();
    // The goals page's main button.
    Q_INVOKABLE void continueFromGoals();

private:
    const Dependencies m_dependencies;
    IntroViewModel m_pages;
    const std::shared_ptr<OnboardingGoalsModel> m_goals;
};
