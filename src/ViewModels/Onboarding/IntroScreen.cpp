#include "ViewModels/Onboarding/IntroScreen.h"

#include "ViewModels/ScreenWiring.h"

IntroScreen::IntroScreen(QObject *parent)
    : QObject(parent)
    , m_dependencies(ScreenWiring<IntroScreen>::dependencies())
    , m_pages(m_dependencies.finishIntro)
    , m_goals(OnboardingGoalsModel::create(m_dependencies.goalsService, m_dependencies.finishIntro))
{ }

IntroScreen::~IntroScreen() = default;

void IntroScreen::loadGoals()
{
    // Cancelled by the model's own scope when the screen drops it.
    m_goals->load();
}

void IntroScreen::continueFromGoals()
{
    // The model holds itself to the end of the save.
    m_goals->continueOn();
}
