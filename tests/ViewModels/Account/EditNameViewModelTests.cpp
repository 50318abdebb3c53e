/*
 * Checks the form that edits a user's first and last name: which edits count as changes, when
 * saving is allowed, and where each refusal is shown. Typed names are trimmed and compared with
 * the stored profile, and only the differences go to the service. The answered profile then
 * becomes the new stored one, while a failure is split between the two fields and a general
 * message. The first fixture holds each request until the test answers or fails it; the second
 * sends real requests to an in-process fake.
 */
#include "ViewModels/Account/EditNameViewModel.h"

#include "Networking/APIError.h"
#include "Services/PendingAnswers.h"
#include "Services/ProfileUpdating.h"
#include "Services/ServiceOverFake.h"
#include "Services/UserService.h"
#include "Services/UserStore.h"
#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"

#include <QList>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace EditNameViewModelTests {

// The changes are noted before the coroutine suspends, so sent is filled when submit() returns,
// even though the answer comes later or not at all.
class HeldProfileUpdates final : public ProfileUpdating
{
public:
    QCoro::Task<UserProfile> updateProfile(ProfileChanges changes,
                                           Async::CancellationToken token) override
    {
        sent.append(changes);
        auto waiting = answers.next(std::move(token));
        co_return co_await waiting;
    }

    TestSupport::PendingAnswers<UserProfile> answers;
    QList<ProfileChanges> sent;
};

UserProfile profileNamed(const QString &firstName, const QString &lastName)
{
    return {.id = u"u-1"_s,
            .email = u"maya@example.com"_s,
            .firstName = firstName,
            .lastName = lastName};
}

// Built on LanguageTest because one test changes the language while a failure is showing.
class EditNameViewModelTest : public LanguageTest
{
protected:
    void TearDown() override
    {
        // Open requests end first, while the model and the language set-up are still there. The
        // base TearDown has to be called by hand, since this override replaces it.
        service->answers.failUnanswered();
        LanguageTest::TearDown();
    }

    std::shared_ptr<HeldProfileUpdates> service = std::make_shared<HeldProfileUpdates>();
    // Must stay below service: members are initialised in the order of their declaration, and this
    // one takes the pointer.
    EditNameViewModel model {profileNamed(u"Maya"_s, u"Lindqvist"_s), service};
};

TEST_F(EditNameViewModelTest, OnlyTrimmedNamesThatChangedCount)
{
    struct Case
    {
        const char *name;
        UserProfile stored;
        QString first, last;
        // No value means the name isn't sent. An empty string means it changed to nothing, which
        // still appears in changes() but forbids saving.
        std::optional<QString> sentFirst, sentLast;
        bool canSave;
    };
    const UserProfile maya = profileNamed(u"Maya"_s, u"Lindqvist"_s);
    // The typed name is trimmed and the stored one isn't. A stored "Maya " with the same text in
    // the field therefore yields the change "Maya", and the form can be saved although the user
    // altered nothing.
    const Case cases[] = {
            {"spaces around unchanged names", maya, u"  Maya "_s, u"Lindqvist\n"_s, {}, {}, false},
            {"only the last name", maya, u"Maya"_s, u" Berg "_s, {}, u"Berg"_s, true},
            {"both names", maya, u"Ana"_s, u"Berg"_s, u"Ana"_s, u"Berg"_s, true},
            {"a stored name ending in a space",
             profileNamed(u"Maya "_s, u"Lindqvist"_s),
             u"Maya "_s,
             u"Lindqvist"_s,
             u"Maya"_s,
             {},
             true},
            {"a blank first name", maya, u"  "_s, u"Berg"_s, u""_s, u"Berg"_s, false},
            {"an empty last name", maya, u"Ana"_s, u""_s, u"Ana"_s, u""_s, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditNameViewModel form(c.stored, service);
        form.setFirstNameInput(c.first);
        form.setLastNameInput(c.last);
        EXPECT_EQ(form.changes().firstName, c.sentFirst);
        EXPECT_EQ(form.changes().lastName, c.sentLast);
        EXPECT_EQ(form.changes().displayCurrency, std::nullopt);
        EXPECT_EQ(form.canSave(), c.canSave);
        // submit() has to keep to canSave() by itself: for a form that may not be saved it starts
        // no request, and isSaving() stays false.
        form.submit();
        EXPECT_EQ(form.isSaving(), c.canSave);
        service->answers.failUnanswered();
    }
    // The three are the last name alone, both names, and the stored name that ends in a space.
    EXPECT_EQ(service->sent.size(), 3) << "only the forms that may be saved send";
}

TEST_F(EditNameViewModelTest, ASaveShowsTheNamesAsTheServiceStoredThem)
{
    // Typed in lower case while the answer below says "Ana", so a capital letter in the field can
    // have come only from the service.
    model.setFirstNameInput(u"ana"_s);
    // Made after the typing, so it counts only what the save itself causes.
    QSignalSpy canSave(&model, &EditNameViewModel::canSaveChanged);
    model.submit();
    EXPECT_FALSE(model.canSave());
    model.submit();
    EXPECT_EQ(service->sent.size(), 1) << "no second save while one runs";

    service->answers.answer(0, profileNamed(u"Ana"_s, u"Lindqvist"_s));
    EXPECT_EQ(model.firstNameInput(), u"Ana"_s);
    EXPECT_EQ(model.user().firstName, u"Ana"_s);
    EXPECT_TRUE(model.didSave());
    EXPECT_FALSE(model.isSaving());
    EXPECT_FALSE(model.canSave()) << "nothing differs from the stored names any more";
    EXPECT_GE(canSave.count(), 1);
}

TEST_F(EditNameViewModelTest, RefusalsGoToTheirFieldsAndTheRestToTheGeneralMessage)
{
    const QString generic = u"Couldn't update your name. Please try again."_s;
    struct Case
    {
        const char *name;
        APIError failure;
        std::optional<QString> firstNameError, lastNameError, general;
    };
    const Case cases[] = {
            {"first name only",
             APIError::invalidFields({{u"firstName"_s, u"Too long."_s}}),
             u"Too long."_s,
             {},
             {}},
            {"last name and two others in key order",
             APIError::invalidFields({{u"lastName"_s, u"Reserved."_s},
                                      {u"non_field"_s, u"Locked."_s},
                                      {u"email"_s, u"Unverified."_s}}),
             {},
             u"Reserved."_s,
             u"Unverified. Locked."_s},
            {"a refusal naming no field", APIError::invalidFields({}), {}, {}, generic},
            {"a refusal with an empty text", APIError::serverError(400, u""_s), {}, {}, generic},
            {"a refusal with a text",
             APIError::serverError(409, u"Try later."_s),
             {},
             {},
             u"Try later."_s},
            {"no answer",
             APIError::noResponse(),
             {},
             {},
             APIError::noResponse().errorDescription()},
    };
    // The requests of all cases go to one service and are numbered from 0 in the order they were
    // sent, so the index must grow with each case.
    int call = 0;
    // One model serves all cases, so each also shows that the refusals of the case before are
    // gone. No save succeeds, so "Berg" keeps differing from the stored "Lindqvist" and every
    // submit() sends.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        model.setLastNameInput(u"Berg"_s);
        model.submit();
        service->answers.fail(call++, c.failure);
        EXPECT_EQ(model.firstNameError(), c.firstNameError);
        EXPECT_EQ(model.lastNameError(), c.lastNameError);
        EXPECT_EQ(model.error(), c.general);
        EXPECT_FALSE(model.isSaving());
        EXPECT_FALSE(model.didSave());
        EXPECT_EQ(model.lastNameInput(), u"Berg"_s) << "the typed name stays";
    }
}

TEST_F(EditNameViewModelTest, AFailureIsWordedAgainInTheLanguageChosenWhileItShows)
{
    model.setLastNameInput(u"Berg"_s);
    model.submit();
    service->answers.fail(0, APIError::serverError(400, u""_s));
    ASSERT_EQ(model.error(), u"Couldn't update your name. Please try again."_s);

    // Watches from after the failure, so the one signal counted is the rewording. The new text can
    // come without another request only because the model keeps the cause of the failure and not
    // its finished wording.
    QSignalSpy reworded(&model, &EditNameViewModel::errorChanged);
    storeChoice(u"es"_s);
    AppTranslator::shared()->refresh();
    EXPECT_EQ(reworded.count(), 1);
    EXPECT_EQ(model.error(), u"No se pudo actualizar tu nombre. Vuelve a intentarlo."_s);
}

TEST_F(EditNameViewModelTest, TypingKeepsThirtyCharactersAndClearsOnlyThatFieldsRefusal)
{
    model.setLastNameInput(u"Berg"_s);
    model.submit();
    service->answers.fail(0,
                          APIError::invalidFields({{u"firstName"_s, u"Too long."_s},
                                                   {u"lastName"_s, u"Reserved."_s},
                                                   {u"email"_s, u"Unverified."_s}}));

    // Forty characters, the last ten of them accented as two code points each.
    const QString pasted = QString(30, u'a') + QString(u"e\u0301"_s).repeated(10);
    // The pasted text has 40 characters in 50 UTF-16 units. The cut after 30 characters leaves
    // just the plain letters.
    model.typeFirstName(pasted);
    EXPECT_EQ(model.firstNameInput(), QString(30, u'a'));
    EXPECT_EQ(model.firstNameError(), std::nullopt);
    EXPECT_EQ(model.lastNameError(), u"Reserved."_s) << "the other field keeps its refusal";
    EXPECT_EQ(model.error(), u"Unverified."_s) << "the banner stays";

    // Here 31 characters take 62 units, and 60 units must remain. A limit of 30 units would keep
    // only 15 letters.
    model.typeLastName(QString(u"e\u0301"_s).repeated(31));
    EXPECT_EQ(model.lastNameInput(), QString(u"e\u0301"_s).repeated(30))
            << "an accent stays with its letter";
    EXPECT_EQ(model.lastNameError(), std::nullopt);
}

TEST_F(EditNameViewModelTest, AFailureThatIsNotTheServicesGetsTheGenericText)
{
    class BrokenProfileUpdates final : public ProfileUpdating
    {
    public:
        QCoro::Task<UserProfile> updateProfile(ProfileChanges, Async::CancellationToken) override
        {
            throw std::runtime_error("disk");
            // Never reached, but it makes the function a coroutine. The exception is then kept in
            // the task and thrown where the task is awaited, as with a real service, and not out
            // of the call itself.
            co_return {};
        }
    };
    EditNameViewModel form(profileNamed(u"Maya"_s, u"Lindqvist"_s),
                           std::make_shared<BrokenProfileUpdates>());
    form.setFirstNameInput(u"Ana"_s);
    runTask(form.save());
    EXPECT_EQ(form.errorText(), u"Couldn't update your name. Please try again."_s);
    EXPECT_EQ(form.firstNameError(), std::nullopt);
    EXPECT_EQ(form.lastNameError(), std::nullopt);
}

// Against the in-process fake service, through the real profile service.
class EditNameOverFakeTest : public ::testing::Test
{
protected:
    // The shared store belongs to the whole process, so each test gets a new one and sees no user
    // left by another.
    void SetUp() override { UserStore::setShared(std::make_shared<UserStore>()); }

    std::shared_ptr<ProfileUpdating> profiles()
    {
        // Points at the service without owning it: with an empty owner the pointer deletes
        // nothing. The service lives in over, which outlasts the forms that the tests make as
        // locals.
        return {std::shared_ptr<void>(), &over.service()};
    }

    TestSupport::ScopedPreferences preferences;
    ServiceOverFake<UserService> over;
};

TEST_F(EditNameOverFakeTest, OnlyTheChangedNameTravels)
{
    EditNameViewModel form(profileNamed(u"Maya"_s, u"Lindqvist"_s), profiles());
    form.setLastNameInput(u" Berg"_s);
    runTask(form.save());
    EXPECT_TRUE(form.didSave());
    // Comparing the whole body shows both that the leading space was trimmed and that the
    // unchanged first name is absent.
    EXPECT_EQ(over.lastRequest("PATCH", "auth/user/").jsonBody(),
              (nlohmann::json {{"lastName", "Berg"}}));
    EXPECT_EQ(form.lastNameInput(), u"Berg"_s);
}

TEST_F(EditNameOverFakeTest, ARefusalOfTheLastNameAndTheEmailFillsBoth)
{
    EditNameViewModel form(profileNamed(u"Maya"_s, u"Lindqvist"_s), profiles());
    // The fake answers this name with two field messages. The form has no field for the e-mail, so
    // that one must appear as the general message.
    form.setLastNameInput(u"Admin"_s);
    runTask(form.save());
    EXPECT_FALSE(form.didSave());
    EXPECT_EQ(form.lastNameError(), u"This name is reserved."_s);
    EXPECT_EQ(form.firstNameError(), std::nullopt);
    EXPECT_EQ(form.error(), u"Confirm your e-mail address before you change your name."_s);
}

} // namespace EditNameViewModelTests
