/*
 * Drives the feedback form and the review prompt through typing and clicks, and checks what
 * reaches the feedback service and the stored history. Both paths end in m_feedback: the form test
 * builds its own model on it, while the prompt's form gets it through the HelpModels wiring. A
 * send stays open until the test answers or fails it by its index, so each state of the form can
 * be looked at in turn.
 */
#include "Platform/UserDefaults.h"
#include "Services/ReviewPromptStore.h"
#include "TestSupport/FakeFeedbackSending.h"
#include "TestSupport/FakeWhatsNewFeed.h"
#include "TestSupport/QtPrinters.h"
#include "ViewModels/Help/FeedbackFormViewModel.h"
#include "ViewModels/Help/HelpModels.h"
#include "ViewModels/ScreenWiring.h"
#include "Views/ViewTest.h"

#include <QQuickItem>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::FakeFeedbackSending;

namespace {

constexpr QSize sheetSize {520, 560};

// A sheet's content fills the panel its host gives it.
QVariantMap fillingTheSheet(QVariantMap properties)
{
    properties.insert(u"width"_s, sheetSize.width());
    properties.insert(u"height"_s, sheetSize.height());
    return properties;
}

class HelpSheetsTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        ScreenWiring<HelpModels>::install([this] {
            return HelpModels::Dependencies {m_feedback,
                                             std::make_shared<TestSupport::FakeWhatsNewFeed>()};
        });
    }
    void TearDown() override
    {
        // Some tests send without answering, so whatever is still open is failed here before the
        // base tears the views down.
        m_feedback->answers.failUnanswered();
        ViewTest::TearDown();
    }

    // The button can refuse a press in two ways, through its own interactive property or by being
    // disabled, and it counts as ready only when neither applies.
    bool sendEnabled() const
    {
        return m_view.find(u"feedback-send"_s)->property("interactive").toBool()
                && m_view.find(u"feedback-send"_s)->isEnabled();
    }

    std::shared_ptr<FakeFeedbackSending> m_feedback = std::make_shared<FakeFeedbackSending>();
};

TEST_F(HelpSheetsTest, TheFeedbackFormSendsWithItsSourceAndThanksAfterwards)
{
    // The window's, so that it outlives the view bound to it.
    auto *model = new FeedbackFormViewModel(FeedbackSource::settings, m_feedback, &m_view.window());
    ASSERT_TRUE(m_view.load(u"FeedbackFormView"_s,
                            fillingTheSheet({{u"vm"_s, QVariant::fromValue(model)}}), sheetSize));
    EXPECT_FALSE(sendEnabled());
    screenshotAll(u"FeedbackForm-empty"_s);

    // One character past a limit of 2000, so the notice counts 1. Setting the model directly saves
    // typing 2001 keys.
    model->setMessage(QString(2001, u'a'));
    m_view.settle();
    EXPECT_FALSE(sendEnabled());
    EXPECT_EQ(m_view.text(u"feedback-over-limit"_s), u"1 characters over the limit"_s);
    screenshotAll(u"FeedbackForm-over-limit"_s);

    model->setMessage(QString());
    m_view.type(u"feedback-message"_s, u"Charts are hard to read"_s);
    EXPECT_EQ(model->message(), u"Charts are hard to read"_s);
    // Tab leaves the message for the next control, as from any field, and types nothing.
    QQuickItem *message = m_view.find(u"feedback-message"_s);
    ASSERT_TRUE(message->hasActiveFocus());
    m_view.press(Qt::Key_Tab);
    EXPECT_FALSE(message->hasActiveFocus());
    EXPECT_EQ(model->message(), u"Charts are hard to read"_s);
    m_view.press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(message->hasActiveFocus());
    EXPECT_FALSE(m_view.isShown(u"feedback-over-limit"_s));
    m_view.click(u"feedback-send"_s);
    ASSERT_EQ(m_feedback->sent,
              QList<FakeFeedbackSending::Sent>({{u"Charts are hard to read"_s, u"settings"_s}}));
    // The first send, index 0, fails. The form has to stay usable, so that the next press makes a
    // second send, answered below as index 1.
    m_feedback->answers.fail(0);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"feedback-error"_s));
    screenshotAll(u"FeedbackForm-failed"_s);

    m_view.click(u"feedback-send"_s);
    m_feedback->answers.answer(1, true);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"feedback-thanks"_s));
    screenshotAll(u"FeedbackForm-thanks"_s);
}

class ReviewPromptSheetTest : public HelpSheetsTest
{
protected:
    // This is built with the fixture, before SetUp() runs, and keeps its history in the standard
    // defaults, where the decline test looks for it. Analytics signals are dropped and the delay
    // is zero, so no test has to wait for it.
    std::shared_ptr<ReviewPromptStore> m_store = ReviewPromptStore::create(
            {ReviewPromptHistoryStore(UserDefaults::standard()),
             ReviewPromptPolicy(QTimeZone("Europe/Madrid")), [] { return true; },
             [] { return QDateTime::currentDateTime(); }, [](const AnalyticsSignal &) {},
             std::chrono::milliseconds(0)});

    QQuickItem *loadPrompt()
    {
        return m_view.load(
                u"ReviewPromptSheet"_s,
                fillingTheSheet({{u"store"_s, QVariant::fromValue<QObject *>(m_store.get())}}),
                sheetSize);
    }
};

TEST_F(ReviewPromptSheetTest, NotReallyRecordsTheDeclineBeforeTheFormShows)
{
    const QString declinedKey = u"reviewPrompt.lastDeclined"_s;
    ASSERT_TRUE(loadPrompt());
    EXPECT_EQ(m_view.text(u"review-prompt-title"_s), u"Enjoying Orvanta?"_s);
    screenshotAll(u"ReviewPrompt-question"_s);
    // The key must be absent before the click, or finding it afterwards would not show that the
    // click wrote it.
    ASSERT_FALSE(UserDefaults::standard()->contains(declinedKey));

    m_view.click(u"review-prompt-decline"_s);
    EXPECT_TRUE(UserDefaults::standard()->contains(declinedKey))
            << "written even when the form is then closed unsent";
    ASSERT_TRUE(m_view.waitFor(u"feedback-form"_s));
    screenshotAll(u"ReviewPrompt-feedback"_s);

    m_view.type(u"feedback-message"_s, u"Too many prompts"_s);
    m_view.click(u"feedback-send"_s);
    // The form reached from the prompt names review_prompt as its source, where the one opened
    // from settings sends settings.
    EXPECT_EQ(m_feedback->sent,
              QList<FakeFeedbackSending::Sent>({{u"Too many prompts"_s, u"review_prompt"_s}}));
}

TEST_F(ReviewPromptSheetTest, LoveItClosesThePromptWithoutTheForm)
{
    // The prompt is marked as presented first, so that finding it closed afterwards shows a
    // change. The review itself is only recorded as owed.
    m_store->setPresented(true);
    ASSERT_TRUE(loadPrompt());
    m_view.click(u"review-prompt-love"_s);
    EXPECT_FALSE(m_store->isPresented());
    EXPECT_TRUE(m_store->reviewOwed());
    EXPECT_FALSE(m_view.isShown(u"feedback-form"_s));
}

} // namespace
