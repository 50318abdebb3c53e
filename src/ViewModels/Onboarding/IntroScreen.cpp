#include "ViewModels/Onboarding/IntroScreen.h"

#include "Services/GamificationService.h"
#include "ViewModels/App/AppRouter.h"

namespace {

std::optional<IntroScreen::Dependencies> &overriddenIntroDependencies()
{
    static std::optional<IntroScreen::Dependencies> dependencies;
    return dependencies;
}

} // namespace

IntroScreen::Dependencies IntroScreen::Dependencies::standard()
{
    return {std::make_shared<GamificationService>(), [] {
                AppRouter::shared()->finishIntro();
            }};
}

IntroScreen::IntroScreen(QObject *parent)
    : QObject(parent)
    , m_dependencies(overriddenIntroDependencies().value_or(Dependencies::standard()))
    , m_pages(m_dependencies.finishIntro)
    , m_goals(OnboardingGoalsModel::create(m_dependencies.goalsService, m_dependencies.finishIntro))
{ }

IntroScreen::~IntroScreen() = default;

void IntroScreen::overrideDependencies(std::optional<Dependencies> dependencies)
{
    overriddenIntroDependencies() = std::move(dependencies);
}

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
