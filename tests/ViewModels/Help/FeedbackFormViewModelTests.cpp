/*
 * Exercises the feedback form: which messages may be sent, how a send runs and ends, and what
 * remains after a failure. Text goes in through setMessage, submit passes it to a fake service
 * that keeps the request open, and the test then answers or fails that request by its index. The
 * outcome shows in the model as soon as the answer is given, without waiting.
 */
#include "ViewModels/Help/FeedbackFormViewModel.h"

#include "Networking/APIError.h"
#include "Services/FeedbackSending.h"
#include "TestSupport/FakeFeedbackSending.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::FakeFeedbackSending;

namespace {

class FeedbackFormViewModelTest : public ::testing::Test
{
protected:
    std::shared_ptr<FakeFeedbackSending> service = std::make_shared<FakeFeedbackSending>();
    FeedbackFormViewModel model {FeedbackSource::settings, service};
};

TEST_F(FeedbackFormViewModelTest, CountsTrimmedUnicodeScalarsAgainstTheLimit)
{
    const QString face = u"\U0001F600"_s; // one scalar, two UTF-16 units
    const QString family = u"\U0001F468\u200D\U0001F469"_s; // one character, three scalars
    struct Case
    {
        const char *name;
        QString message;
        bool canSend;
        int excess;
    };
    // The limit is 2000 scalars after trimming. The face repeated 2000 times takes 4000 UTF-16
    // units yet fits exactly, while 667 joined characters of three scalars make 2001, one too
    // many. Text too short to send is refused with an excess of 0.
    const Case cases[] = {
            {"empty", QString(), false, 0},
            {"only white space", u"  \n\t \n"_s, false, 0},
            {"exactly the limit", QString(2000, u'a'), true, 0},
            {"one over", QString(2001, u'a'), false, 1},
            {"white space around does not count", u"\n  "_s + QString(2000, u'a') + u"  \n"_s, true,
             0},
            {"scalars, not UTF-16 units", face.repeated(2000), true, 0},
            {"a joined character counts each scalar", family.repeated(667), false, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        model.setMessage(c.message);
        EXPECT_EQ(model.canSend(), c.canSend);
        EXPECT_EQ(model.excessLength(), c.excess);
    }
}

TEST_F(FeedbackFormViewModelTest, SendsTheMessageAsTypedWithItsSource)
{
    model.setMessage(u"  The budget page is slow \n"_s);
    model.submit();
    EXPECT_TRUE(model.isSending());
    EXPECT_FALSE(model.canSend()) << "no second send while one runs";
    model.submit();
    ASSERT_EQ(service->sent.size(), 1);
    // Trimming serves only the length check; the spaces and the line break are sent as typed.
    EXPECT_EQ(service->sent.at(0).message, u"  The budget page is slow \n"_s);
    EXPECT_EQ(service->sent.at(0).source, u"settings"_s);

    service->answers.answer(0, true);
    EXPECT_TRUE(model.didSend());
    EXPECT_FALSE(model.isSending());
    EXPECT_EQ(model.errorText(), QString());
}

TEST_F(FeedbackFormViewModelTest, AFailureKeepsTheTextAndTypingClearsTheError)
{
    model.setMessage(u"Crashes on start"_s);
    model.submit();
    service->answers.fail(0);
    EXPECT_FALSE(model.didSend());
    EXPECT_FALSE(model.isSending());
    // A failure given without an error of its own shows as a missing response.
    EXPECT_EQ(model.errorText(), APIError::noResponse().errorDescription());
    EXPECT_EQ(model.message(), u"Crashes on start"_s);
    EXPECT_TRUE(model.canSend());

    // The spy starts after the failure, so the one change it counts is the clearing of the error.
    QSignalSpy errors(&model, &FeedbackFormViewModel::errorChanged);
    model.setMessage(u"Crashes on start!"_s);
    EXPECT_EQ(model.errorText(), QString());
    EXPECT_EQ(errors.count(), 1);
}

TEST_F(FeedbackFormViewModelTest, SendingAgainTakesBackTheFailureBeforeIt)
{
    model.setMessage(u"Crashes on start"_s);
    model.submit();
    service->answers.fail(0);
    ASSERT_FALSE(model.errorText().isEmpty());

    // Text kept after a failure can be sent again unchanged; the error goes when the new send
    // starts, not when its answer arrives.
    model.submit();
    EXPECT_TRUE(model.isSending());
    EXPECT_EQ(model.errorText(), QString()) << "not over the message on its way";
    service->answers.answer(1, true);
    EXPECT_TRUE(model.didSend());
    EXPECT_EQ(model.errorText(), QString());
}

TEST_F(FeedbackFormViewModelTest, NothingIsSentThatMayNotBe)
{
    model.setMessage(u"   "_s);
    // The refusal is made by submit itself, so it holds even for a caller that does not ask
    // canSend first.
    model.submit();
    EXPECT_TRUE(service->sent.isEmpty());
    EXPECT_FALSE(model.isSending());
}

} // namespace
