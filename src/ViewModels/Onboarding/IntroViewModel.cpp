#include "ViewModels/Onboarding/IntroViewModel.h"

#include "Services/AnalyticsTracking.h"
#include "Services/IntroPage.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/Onboarding/IntroFeature.h"

#include <QVariantMap>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

AnalyticsParameters pageParameters(int page)
{
    return {{u"page"_s, IntroPage::allCases().at(page).rawValue()}};
}

} // namespace

IntroViewModel::IntroViewModel(std::function<void()> finishIntro, QObject *parent)
    : QObject(parent)
    , m_finishIntro(std::move(finishIntro))
{
    connect(AppTranslator::shared(), &AppTranslator::languageRevisionChanged, this,
            &IntroViewModel::featuresChanged);
}

int IntroViewModel::pageCount() const
{
    return int(IntroPage::allCases().size());
}

int IntroViewModel::goalsIndex() const
{
    static const int index = int(IntroPage::allCases().indexOf(IntroPage::goals));
    return index;
}

QVariantList IntroViewModel::features() const
{
    const QList<IntroPage> pages = IntroPage::allCases();
    QVariantList features;
    for (const IntroFeature &feature : IntroFeature::all()) {
        features.append(QVariantMap {
                {u"page"_s, int(pages.indexOf(feature.page))},
                {u"macImageName"_s, feature.macImageName},
                {u"heading"_s, feature.heading},
                {u"body"_s, feature.body},
                {u"imageDescription"_s, feature.imageDescription},
        });
    }
    return features;
}

void IntroViewModel::shown()
{
    if (m_wasShown)
        return;
    m_wasShown = true;
    reportPageViewed();
}

void IntroViewModel::step(int step)
{
    setPage(std::clamp(m_page + step, 0, pageCount() - 1));
}

void IntroViewModel::selectPage(int index)
{
    if (index < 0 || index >= pageCount())
        return;
    setPage(index);
}

void IntroViewModel::skip()
{
    trackAnalyticsEvent(AnalyticsEvent::introSkipped, pageParameters(m_page));
    m_finishIntro();
}

void IntroViewModel::setPage(int page)
{
    if (m_page == page)
        return;
    m_page = page;
    Q_EMIT pageChanged();
    reportPageViewed();
}

void IntroViewModel::reportPageViewed() const
{
    trackAnalyticsEvent(AnalyticsEvent::introPageViewed, pageParameters(m_page));
}
