#include "ViewModels/Settings/EmailSummaryPreference.h"

#include "TestSupport/RunTask.h"
#include "ViewModels/FakeCDRDisclosureService.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using TestSupport::runTask;

namespace {

class EmailSummaryPreferenceTest : public ::testing::Test
{
protected:
    void loadAnswering(const std::optional<CDRDisclosureState> &state)
    {
        auto loading = m_preference->load();
        const int call = m_service->states.count() - 1;
        if (state)
            m_service->states.answer(call, *state);
        else
            m_service->states.fail(call);
        runTask(std::move(loading));
    }

    std::shared_ptr<FakeCDRDisclosureService> m_service
            = std::make_shared<FakeCDRDisclosureService>();
    std::shared_ptr<EmailSummaryPreference> m_preference
            = EmailSummaryPreference::create(m_service);
};

TEST_F(EmailSummaryPreferenceTest, ShowsTheRecordedChoiceOnceLoaded)
{
    EXPECT_FALSE(m_preference->isOn());
    EXPECT_FALSE(m_preference->isLoaded());

    loadAnswering(std::nullopt);
    EXPECT_FALSE(m_preference->isLoaded()) << "a failed load keeps the switch disabled";

    loadAnswering(disclosureState(false, true, true));
    EXPECT_TRUE(m_preference->isOn()) << "the switch shows the choice whatever else the state says";
    EXPECT_TRUE(m_preference->isLoaded());
}

TEST_F(EmailSummaryPreferenceTest, AChangeShowsAtOnceAndGoesBackWhenItIsNotRecorded)
{
    loadAnswering(disclosureState(true, true, false));
    QSignalSpy switches(m_preference.get(), &EmailSummaryPreference::isOnChanged);

    auto failing = m_preference->change(true);
    EXPECT_TRUE(m_preference->isOn());
    m_service->choices.fail(0);
    runTask(std::move(failing));
    EXPECT_FALSE(m_preference->isOn());
    EXPECT_EQ(switches.count(), 2);

    auto recording = m_preference->change(true);
    m_service->choices.answer(1, true);
    runTask(std::move(recording));
    EXPECT_TRUE(m_preference->isOn());
    EXPECT_EQ(m_service->sentChoices, (QList<bool> {true, true}));
}

TEST_F(EmailSummaryPreferenceTest, ASaveFinishesAfterTheScreenLetGoOfItsModel)
{
    auto recording = m_preference->change(true);
    const std::weak_ptr<EmailSummaryPreference> preference = m_preference;
    m_preference.reset();
    EXPECT_FALSE(preference.expired());
    m_service->choices.fail(0);
    runTask(std::move(recording));
    EXPECT_TRUE(preference.expired());
}

} // namespace
