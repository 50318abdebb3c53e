/*
 * Keeps an index into IntroPage::allCases() and reports the pages it lands on. Steps and page dots
 * both end in setPage(), which changes the index, signals and reports, in that order; shown()
 * reports the starting page, which no change announces. The feature rows are built apart from
 * this, at construction and again after each language change.
 */
#include "ViewModels/Onboarding/IntroViewModel.h"

#include "Services/AnalyticsTracking.h"
#include "Services/IntroPage.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/Onboarding/IntroFeature.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// page must be a valid index, as at() requires one; step() clamps and selectPage() checks so that
// m_page stays valid.
AnalyticsParameters pageParameters(int page)
{
    return {{u"page"_s, IntroPage::allCases().at(page).rawValue()}};
}

} // namespace

IntroViewModel::IntroViewModel(std::function<void()> finishIntro, QObject *parent)
    : QObject(parent)
    , m_finishIntro(std::move(finishIntro))
{
    updateFeatures();
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &IntroViewModel::updateFeatures);
}

std::array<ListRole<IntroFeatureRow>, 5> IntroFeatureRow::roles()
{
    return {listRole<&IntroFeatureRow::id>("page"),
            listRole<&IntroFeatureRow::macImageName>("macImageName"),
            listRole<&IntroFeatureRow::heading>("heading"),
            listRole<&IntroFeatureRow::body>("body"),
            listRole<&IntroFeatureRow::imageDescription>("imageDescription")};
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

double IntroViewModel::pictureWidth(double pageWidth, double roomHeight)
{
    // At a room height of 164 the fitting width is 240, so the minimum of 320 wins; on a page only
    // 280 wide the minimum itself drops to 280, so the picture is never wider than the page.
    const double fitting
            = std::min({pictureNaturalWidth, pageWidth, roomHeight * pictureAspectRatio});
    return std::max(fitting, std::min(pictureMinimumWidth, pageWidth));
}

void IntroViewModel::updateFeatures()
{
    const QList<IntroPage> pages = IntroPage::allCases();
    QList<IntroFeatureRow> rows;
    for (const IntroFeature &feature : IntroFeature::all()) {
        // The id is the page's position among all pages, so it compares directly with the page
        // property.
        rows.append({int(pages.indexOf(feature.page)), feature.macImageName, feature.heading,
                     feature.body, feature.imageDescription});
    }
    m_features.replace(std::move(rows));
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
    // A step past either end clamps to the current page, and setPage() then neither signals nor
    // reports.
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
