// The fixture of the language picker's tests, its model's and its view's: nobody is signed in,
// so a choice is stored and shown but sent nowhere, and the widgets' reloads are counted.
#pragma once

#include "Platform/UserDefaults.h"
#include "Services/LanguageSync.h"
#include "Services/ProfileUpdating.h"
#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/RecordingWidgetCenter.h"

#include <QString>

#include <gmock/gmock.h>

#include <memory>
#include <optional>

class UnusedProfiles : public ProfileUpdating
{
public:
    MOCK_METHOD(QCoro::Task<UserProfile>, updateProfile, (ProfileChanges, Async::CancellationToken),
                (override));
};

class LanguagePickerTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        LanguageSync::setShared(LanguageSync::create(
                {.profiles = std::make_shared<testing::StrictMock<UnusedProfiles>>(),
                 .isSignedIn = [] { return false; },
                 .defaults = UserDefaults::standard(),
                 .languageReachedAccount = []() -> QCoro::Task<> {
                     co_return;
                 }}));
        AppTranslator::shared()->refresh();
    }

    void TearDown() override
    {
        storeChoice(QStringLiteral("system"));
        AppTranslator::shared()->refresh();
        LanguageTest::TearDown();
    }

    // The text under "appLanguage" in `store`.
    static std::optional<QString> stored(UserDefaults *store)
    {
        return store->string(QStringLiteral("appLanguage"));
    }

    TestSupport::RecordingWidgetCenter m_widgets;
};
