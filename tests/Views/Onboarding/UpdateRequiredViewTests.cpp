/*
 * Tests the screen that blocks an outdated app, along with the small loading view. SetUp replaces
 * the shared updater and the shared update store; a test applies a verdict to the store and reads
 * what the view makes of it, or clicks and finds the pages that would have opened in m_opened. The
 * view follows the store, so verdicts may come before or after it is loaded.
 */
#include "Views/ViewTest.h"

#include "Services/AppUpdateStore.h"
#include "Services/Updater.h"

#include <QQuickItem>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

class UpdateRequiredViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // Records the page instead of opening it, and returns true as an opener that succeeded.
        Updater::setShared(std::make_shared<Updater>([this](const QUrl &page) {
            m_opened.append(page);
            return true;
        }));
        // A new store for each test, so no verdict or wording is left over from the one before.
        AppUpdateStore::setShared(std::make_unique<AppUpdateStore>());
    }

    static AppVersionVerdict required(const std::optional<QString> &error)
    {
        return {.status = AppUpdateStatus::required,
                .storeUrl = QUrl(u"https://downloads.example/orvanta"_s),
                .error = error};
    }

    static AppVersionVerdict upToDate() { return {.status = AppUpdateStatus::upToDate}; }

    QList<QUrl> m_opened;
};

TEST_F(UpdateRequiredViewTest, ShowsTheServicesWordsWhenItSentAnyElseTheStandardSentence)
{
    const struct
    {
        // No words and empty words are different cases: without a value the standard sentence
        // appears, while an empty string is shown as it is.
        std::optional<QString> error;
        QString shown;
    } cases[] = {
            {std::nullopt,
             u"This version of Orvanta is no longer supported. Update it to keep going."_s},
            {u"Version 2 stops working on 1 May."_s, u"Version 2 stops working on 1 May."_s},
            {u""_s, u""_s},
    };
    // Loaded once, before the cases, so each of them also checks that the open view takes up a new
    // verdict.
    ASSERT_TRUE(m_view.load(u"UpdateRequiredView"_s, {}, QSize(480, 400)));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.error.value_or(u"(none)"_s).toStdString());
        // A required verdict without words keeps the words of the one held before.
        AppUpdateStore::shared()->apply(upToDate());
        AppUpdateStore::shared()->apply(required(c.error));
        m_view.settle();
        EXPECT_EQ(m_view.text(u"update-required-message"_s), c.shown);
    }
}

TEST_F(UpdateRequiredViewTest, UpdateOpensTheDownloadPageEveryTime)
{
    AppUpdateStore::shared()->apply(required(std::nullopt));
    ASSERT_TRUE(m_view.load(u"UpdateRequiredView"_s, {}, QSize(480, 400)));
    screenshotAll(u"update-required"_s);

    // Two clicks must give two entries, so the button has to keep working after its first use.
    m_view.click(u"update-required-update"_s);
    m_view.click(u"update-required-update"_s);

    EXPECT_EQ(m_opened,
              (QList<QUrl> {QUrl(u"https://downloads.example/orvanta"_s),
                            QUrl(u"https://downloads.example/orvanta"_s)}));
    EXPECT_EQ(m_view.accessibleName(u"update-required-title"_s), u"Update required"_s);
}

TEST_F(UpdateRequiredViewTest, GettingReadyCentresItsContentAtAnySize)
{
    QQuickItem *view = m_view.load(u"ArmLoadingView"_s, {}, QSize(900, 700));
    ASSERT_TRUE(view);
    for (const QSizeF size : {QSizeF(480, 400), QSizeF(900, 700)}) {
        // The view is resized within its 900 by 700 window, so centring must follow the view's own
        // size.
        view->setSize(size);
        m_view.settle();
        const QQuickItem *spinner = m_view.find(u"arm-loading-spinner"_s);
        const QQuickItem *text = m_view.find(u"arm-loading-text"_s);
        // Spinner and text are joined into one rectangle in the view's coordinates, since it is
        // the pair that is centred. At 480 by 400 its centre must lie within 1 of (240, 200).
        const QRectF content = spinner->mapRectToItem(view, spinner->boundingRect())
                                       .united(text->mapRectToItem(view, text->boundingRect()));
        EXPECT_NEAR(content.center().x(), size.width() / 2, 1.0);
        EXPECT_NEAR(content.center().y(), size.height() / 2, 1.0);
    }
    screenshotAll(u"arm-loading"_s);
}

} // namespace
