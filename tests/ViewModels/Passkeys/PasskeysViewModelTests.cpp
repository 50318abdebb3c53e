/*
 * Checks the list of an account's passkeys: loading, renaming, removing and adding, the cleaning
 * of names, and the text and symbol of a row. The fixture scripts a fake service and counts how
 * often the computer's mark is forgotten, and a model tester watches the rows through each of its
 * tests. Rename and remove act on passkeys from a loaded list, so those tests script a list and
 * load it first. They then compare the names shown with the requests sent, because some changes
 * must not reach the service and others must not cause a reload.
 */
#include "ViewModels/Passkeys/PasskeysViewModel.h"

#include "Services/PasskeyService.h"
#include "Services/ServiceOverFake.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedTimeZone.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace PasskeysViewModelTests {

using Phase = PasskeysViewModel::Phase;

constexpr auto listPath = "auth/passkeys/";
// The placeholder lets one script or count cover any passkey; the id really sent is read from the
// request's target.
constexpr auto onePath = "auth/passkeys/{id}/";

// Leaves the last use and the backup state unset, which a row reads as not used and not backed up.
Passkey passkeyNamed(const QString &id, const QString &name)
{
    return {.id = id, .name = name, .createdAt = u"2025-06-18T12:41:09Z"_s};
}

nlohmann::json listOf(const QList<Passkey> &passkeys, bool enabled = true)
{
    nlohmann::json listed = nlohmann::json::array();
    for (const Passkey &passkey : passkeys)
        listed.push_back({{"id", passkey.id.toStdString()},
                          {"name", passkey.name.toStdString()},
                          {"createdAt", passkey.createdAt.toStdString()}});
    return {{"enabled", enabled}, {"passkeys", listed}};
}

const Passkey work = passkeyNamed(u"pk_1"_s, u"Work key"_s);
const Passkey home = passkeyNamed(u"pk_2"_s, u"Home key"_s);

class PasskeysViewModelTest : public ::testing::Test
{
protected:
    std::shared_ptr<PasskeysViewModel> newModel()
    {
        return PasskeysViewModel::create({
                .service = m_service,
                .forgetDevicePasskey = [this]() -> QCoro::Task<> {
                    ++m_forgotten;
                    co_return;
                },
        });
    }

    // Scripts the answer only. The model keeps its old rows until the test calls load.
    void answerList(const QList<Passkey> &passkeys, bool enabled = true)
    {
        m_fake.fake.script("GET", listPath, Fake::Answer::json(listOf(passkeys, enabled)));
    }

    void refuse(const char *method, const char *code, int status = 400)
    {
        m_fake.fake.script(
                method, onePath,
                Fake::Answer::json({{"code", code}, {"error", "The service's."}}, status));
    }

    // Reads the passkeys back from the model in their order, so a comparison checks both the names
    // and their places.
    QStringList names() const
    {
        QStringList names;
        for (const Passkey &passkey : m_model->passkeys())
            names.append(passkey.name);
        return names;
    }

    // Declared before the model so that it is destroyed after it; the service pointer below owns
    // nothing and relies on that.
    ServiceOverFake<PasskeyService> m_fake;
    // Owned by the fake, which outlives the model.
    const std::shared_ptr<PasskeyService> m_service {std::shared_ptr<PasskeyService>(),
                                                     &m_fake.service()};
    int m_forgotten = 0;
    // Needs m_service, and the tester below needs its row model, so these members have to keep
    // their order.
    const std::shared_ptr<PasskeysViewModel> m_model = newModel();
    QAbstractItemModelTester m_tester {m_model->rowModel(),
                                       QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// Unlike the computer's name, which is cut, a typed name that is too long is rejected whole.
// Length goes by what a reader sees: 80 accented letters of two code points each are 160 code
// points, yet count as 80 and pass.
TEST(CleanedPasskeyNameTest, TrimsBothEndsAndCountsWhatAReaderSees)
{
    struct Case
    {
        const char *name;
        QString typed;
        std::optional<QString> cleaned;
    };
    const Case cases[] = {
            {"spaces around", u"  Work key  "_s, u"Work key"_s},
            {"line breaks and tabs around, inner ones kept", u"\n\tA\nB  C \r\n"_s, u"A\nB  C"_s},
            {"a no-break space and a line separator", u"\u00A0key\u2028"_s, u"key"_s},
            {"empty", QString(), std::nullopt},
            {"only whitespace", u" \n\t "_s, std::nullopt},
            {"80 characters", u"k"_s.repeated(80), u"k"_s.repeated(80)},
            {"81 characters", u"k"_s.repeated(81), std::nullopt},
            {"80 emoji", u"\U0001F511"_s.repeated(80), u"\U0001F511"_s.repeated(80)},
            {"81 emoji", u"\U0001F511"_s.repeated(81), std::nullopt},
            {"80 letters with accents made of two code points", u"e\u0301"_s.repeated(80),
             u"e\u0301"_s.repeated(80)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cleanedPasskeyName(c.typed), c.cleaned);
    }
}

TEST_F(PasskeysViewModelTest, ARenameSendsTheCleanedNameAndChangesTheRowInPlace)
{
    answerList({work, home});
    runTask(m_model->load({}));

    // Given with blanks around it, so that the request and the row both show the cleaned name.
    EXPECT_TRUE(runTask(m_model->rename(work, u"  Office key \n"_s)));

    const auto sent = m_fake.lastRequest("PATCH", onePath);
    EXPECT_EQ(sent.target, "/auth/passkeys/pk_1/");
    EXPECT_EQ(sent.jsonBody(), (nlohmann::json {{"name", "Office key"}}));
    EXPECT_EQ(names(), (QStringList {u"Office key"_s, u"Home key"_s}));
    EXPECT_EQ(m_model->rows().at(0).name, u"Office key"_s);
    // The one request is the load above, so the row changed without fetching the list again.
    EXPECT_EQ(m_fake.fake.requestCount("GET", listPath), 1u) << "no reload";
}

TEST_F(PasskeysViewModelTest, ANameThatIsNoNameSendsNothing)
{
    answerList({work});
    runTask(m_model->load({}));
    // One name trims to nothing and the other is a single character over the limit, and both get
    // the same message.
    for (const QString &typed : {u"   \n"_s, u"k"_s.repeated(81)}) {
        EXPECT_FALSE(runTask(m_model->rename(work, typed)));
        EXPECT_EQ(m_model->error(), u"Give the passkey a name of up to 80 characters."_s);
    }
    EXPECT_EQ(m_fake.fake.requestCount("PATCH", onePath), 0u);
    EXPECT_EQ(names(), QStringList {u"Work key"_s});
}

TEST_F(PasskeysViewModelTest, RenamingToTheCurrentNameSendsNothingAndLeavesTheError)
{
    answerList({work});
    runTask(m_model->load({}));
    // Leaves a message on screen, so the next rename can show that it does not touch it.
    refuse("PATCH", "passkeys_unavailable", 503);
    EXPECT_FALSE(runTask(m_model->rename(work, u"Another"_s)));
    ASSERT_EQ(m_model->error(), u"Passkeys are not available right now."_s);

    // Trimmed, this is the name the passkey already has. It counts as a success, though nothing is
    // sent.
    EXPECT_TRUE(runTask(m_model->rename(work, u" Work key "_s)));

    // This one request is the refused rename; the second rename added none.
    EXPECT_EQ(m_fake.fake.requestCount("PATCH", onePath), 1u);
    EXPECT_EQ(m_model->error(), u"Passkeys are not available right now."_s);
    EXPECT_EQ(names(), QStringList {u"Work key"_s});
}

TEST_F(PasskeysViewModelTest, ARenameOfAPasskeyRemovedMeanwhileChangesNothing)
{
    answerList({work});
    runTask(m_model->load({}));
    runTask(m_model->remove(work));
    // The passkey passed in is a copy from before the removal. The rename reports success but must
    // not bring the row back.
    EXPECT_TRUE(runTask(m_model->rename(work, u"Gone"_s)));
    EXPECT_TRUE(m_model->passkeys().isEmpty());
}

TEST_F(PasskeysViewModelTest, RemovingTheLastPasskeyForgetsTheComputersMarkAfterTheDelete)
{
    answerList({work, home});
    runTask(m_model->load({}));

    runTask(m_model->remove(work));
    EXPECT_EQ(names(), QStringList {u"Home key"_s});
    // One passkey is left, so the account can still use the mark. Only the removal that empties
    // the list forgets it.
    EXPECT_EQ(m_forgotten, 0);
    runTask(m_model->remove(home));

    EXPECT_EQ(m_fake.lastRequest("DELETE", onePath).target, "/auth/passkeys/pk_2/");
    EXPECT_TRUE(m_model->passkeys().isEmpty());
    EXPECT_EQ(m_forgotten, 1);
}

TEST_F(PasskeysViewModelTest, ARefusedRemovalKeepsTheListAndTheMark)
{
    answerList({work});
    runTask(m_model->load({}));
    // Scripted after the load, so the row is on screen when the service refuses to delete it.
    refuse("DELETE", "last_sign_in_method");

    runTask(m_model->remove(work));

    EXPECT_EQ(m_model->error(), u"This is your only way to sign in, so it cannot be removed."_s);
    EXPECT_EQ(names(), QStringList {u"Work key"_s});
    EXPECT_EQ(m_forgotten, 0);
}

TEST_F(PasskeysViewModelTest, AnEmptyListForgetsTheMarkOnceAndAFullOneDoesNot)
{
    struct Case
    {
        const char *name;
        QList<Passkey> listed;
        bool enabled;
        Phase phase;
        int forgotten;
    };
    const Case cases[] = {
            {"passkeys", {work}, true, Phase::Loaded, 0},
            {"none", {}, true, Phase::Loaded, 1},
            {"none, and passkeys are off", {}, false, Phase::Unavailable, 1},
    };
    // The model is kept from case to case, so the first leaves a row that the second list empties.
    // The count goes back to zero each time to measure one load alone.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_forgotten = 0;
        answerList(c.listed, c.enabled);
        runTask(m_model->load({}));
        EXPECT_EQ(m_model->phase(), c.phase);
        EXPECT_EQ(m_forgotten, c.forgotten);
    }
}

TEST_F(PasskeysViewModelTest, AFailedLoadFailsOnlyAnEmptyListAndTheNextListTakesBackItsMessage)
{
    // The list is still empty here, so the failure takes over the whole screen. After a good list,
    // the same failure leaves the phase and the rows alone and adds only a message.
    m_fake.fake.script("GET", listPath, Fake::Answer {.status = 500, .body = "<html>"});
    runTask(m_model->load({}));
    EXPECT_EQ(m_model->phase(), Phase::Failed);
    ASSERT_TRUE(m_model->error());

    answerList({work});
    runTask(m_model->load({}));
    EXPECT_EQ(m_model->phase(), Phase::Loaded);
    EXPECT_EQ(m_model->error(), std::nullopt);

    m_fake.fake.script("GET", listPath, Fake::Answer {.status = 500, .body = "{}"});
    runTask(m_model->load({}));
    EXPECT_EQ(m_model->phase(), Phase::Loaded) << "the list stays on screen";
    EXPECT_EQ(names(), QStringList {u"Work key"_s});
    EXPECT_TRUE(m_model->error()) << "under the message";
}

TEST_F(PasskeysViewModelTest, AListThatComesKeepsARefusedRemovalsMessage)
{
    answerList({work});
    runTask(m_model->load({}));
    refuse("DELETE", "last_sign_in_method");
    runTask(m_model->remove(work));
    const std::optional<QString> refusal = m_model->error();
    ASSERT_TRUE(refusal);

    // A successful load clears the message of a failed load, but this one came from a removal and
    // has to outlast it.
    runTask(m_model->load({}));

    EXPECT_EQ(m_model->error(), refusal);
}

TEST_F(PasskeysViewModelTest, AnAddedPasskeyGoesLastAndReplacesOneOfItsId)
{
    answerList({work, home});
    runTask(m_model->load({}));
    const Passkey renamedWork = passkeyNamed(u"pk_1"_s, u"New work key"_s);

    // The old entry with this id goes from the first place and the new one is put last, so Home
    // key moves up. No list is fetched for it.
    m_model->added(renamedWork);

    EXPECT_EQ(names(), (QStringList {u"Home key"_s, u"New work key"_s}));
    EXPECT_EQ(m_model->phase(), Phase::Loaded);
    EXPECT_EQ(m_fake.fake.requestCount("GET", listPath), 1u);
}

TEST(PasskeyListRowTest, TheDetailLineNamesTheDatesItCanRead)
{
    // The days named are the moments' in the user's zone.
    const TestSupport::ScopedTimeZone utc("UTC");
    struct Case
    {
        const char *name;
        QString createdAt;
        std::optional<QString> lastUsedAt;
        std::optional<bool> backedUp;
        QString detail;
        QString symbol;
    };
    // A last use that cannot be read counts as none, while a creation that cannot be read drops
    // its sentence; the date without a time is such a case. Fractions of a second are accepted.
    // Only a passkey known to be backed up gets the cloud, so false and unknown share the key
    // symbol.
    const Case cases[] = {
            {"added and used", u"2025-06-18T12:41:09Z"_s, u"2025-11-02T12:05:47.250Z"_s, true,
             u"Added Jun 18, 2025. Last used Nov 2, 2025."_s, u"icloud.fill"_s},
            {"never used", u"2025-06-18T12:41:09Z"_s, std::nullopt, false,
             u"Added Jun 18, 2025. Not used yet."_s, u"key.fill"_s},
            {"a last use that does not read", u"2025-06-18T12:41:09Z"_s, u"yesterday"_s,
             std::nullopt, u"Added Jun 18, 2025. Not used yet."_s, u"key.fill"_s},
            {"a creation that does not read", u"2025-06-18"_s, u"2025-11-02T12:05:47Z"_s,
             std::nullopt, u"Last used Nov 2, 2025."_s, u"key.fill"_s},
            {"neither reads", u"soon"_s, std::nullopt, std::nullopt, u"Not used yet."_s,
             u"key.fill"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Passkey passkey = passkeyNamed(u"pk"_s, u"Key"_s);
        passkey.createdAt = c.createdAt;
        passkey.lastUsedAt = c.lastUsedAt;
        passkey.backedUp = c.backedUp;
        const PasskeyListRow row = PasskeyListRow::make(passkey, QLocale(u"en_US"_s));
        EXPECT_EQ(row.detailLine, c.detail);
        EXPECT_EQ(row.systemImage, c.symbol);
    }
}

TEST(PasskeyListRowTest, DatesFollowTheLocaleGiven)
{
    // The days named are the moments' in the user's zone.
    const TestSupport::ScopedTimeZone utc("UTC");
    const Passkey passkey = passkeyNamed(u"pk"_s, u"Key"_s);
    // Looks for the date alone, day first and with a lower-case month, because the rest of the
    // line is not what this test is about.
    EXPECT_TRUE(
            PasskeyListRow::detailLineOf(passkey, QLocale(u"es_ES"_s)).contains(u"18 jun 2025"_s));
}

} // namespace PasskeysViewModelTests
