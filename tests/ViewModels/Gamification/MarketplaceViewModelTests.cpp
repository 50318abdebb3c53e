/*
 * Tests how the store lists perks and spends coins, with the service answered by an in-process
 * fake that counts requests. The listing tests tell load, which asks only while no perks are held,
 * from refresh, which asks regardless. The spending tests run each kind of spend through a refusal
 * and a success and watch the wallet being read again. Scripted failures serve one request each,
 * so a test can fail a call and repeat it at once.
 */
#include "ViewModels/Gamification/MarketplaceViewModel.h"

#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Gamification/GameServiceOverFake.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

constexpr auto perksPath = "user/marketplace/perks/";
constexpr auto marketplaceProfilePath = "user/gamification/";

class MarketplaceViewModelTest : public ::testing::Test
{
protected:
    QStringList perkIds() const
    {
        QStringList ids;
        for (const auto &perk : m_model.perks())
            ids << perk.id;
        return ids;
    }

    GameServiceOverFake m_game;
    MarketplaceViewModel m_model {m_game.service};
};

TEST_F(MarketplaceViewModelTest, AFailedListingKeepsThePerksAndSaysSo)
{
    m_game.fail("GET", perksPath);
    runTask(m_model.load());
    EXPECT_TRUE(m_model.perks().isEmpty());
    EXPECT_FALSE(m_model.isLoading());
    EXPECT_EQ(m_model.errorText(), u"Could not load store. Press Ctrl-R to try again."_s);

    runTask(m_model.load());
    const QStringList listed = perkIds();
    ASSERT_FALSE(listed.isEmpty());
    EXPECT_FALSE(m_model.error());
    // The failed load left no perks, so the second load asked again; this third one finds perks
    // and sends nothing. The count of 2 includes the failed request.
    runTask(m_model.load());
    EXPECT_EQ(m_game.sent("GET", perksPath), 2u);

    m_game.fail("GET", perksPath);
    // With perks already listed, a failure keeps them and the text drops the Ctrl-R hint that the
    // empty store showed.
    runTask(m_model.refresh());
    EXPECT_EQ(perkIds(), listed);
    EXPECT_EQ(m_model.errorText(), u"Could not load store."_s);
    runTask(m_model.refresh());
    EXPECT_FALSE(m_model.error());
}

TEST_F(MarketplaceViewModelTest, AnEmptyListingIsAskedForAgain)
{
    m_game.answer("GET", perksPath, nlohmann::json::array());
    runTask(m_model.load());
    // An answer without perks does not count as loaded, so load asks a second time even though the
    // first request succeeded.
    runTask(m_model.load());
    EXPECT_EQ(m_game.sent("GET", perksPath), 2u);
}

TEST_F(MarketplaceViewModelTest, ASpendThatGoesThroughReloadsTheWalletAndAFailedOneSaysWhy)
{
    runTask(m_model.load());
    const struct
    {
        const char *name;
        std::string method;
        const char *path;
        // What the service answers when the spend goes through.
        const char *spent;
        std::function<QCoro::Task<>(MarketplaceViewModel &)> spend;
        // Where this spend reports its failure: a purchase has a text of its own, while the streak
        // and the boost share one.
        std::function<QString(const MarketplaceViewModel &)> failure;
    } cases[] = {
            {"a perk", "POST", "user/marketplace/purchase/", "user-marketplace-purchase.json",
             [](auto &model) { return model.purchase(u"spending_insights_7d"_s); },
             [](const auto &model) {
                 return model.purchaseErrorText();
             }},
            {"the streak", "POST", "user/gamification/save-streak/",
             "user-gamification-streak-save.json", [](auto &model) { return model.saveStreak(); },
             [](const auto &model) {
                 return model.actionErrorText();
             }},
            {"the boost", "POST", "user/gamification/xp-boost/", "user-gamification-xp-boost.json",
             [](auto &model) { return model.activateXpBoost(); },
             [](const auto &model) {
                 return model.actionErrorText();
             }},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        // Counted anew in each case, because the load above and every earlier successful spend
        // have read the profile too.
        const auto walletReads = m_game.sent("GET", marketplaceProfilePath);
        // The refusal serves one request only, and its detail is what the user must see, word for
        // word.
        m_game.over.fake.script(test.method, test.path,
                                Fake::Answer::json({{"detail", "Not enough coins."}}, 400));
        runTask(test.spend(m_model));
        EXPECT_EQ(test.failure(m_model), u"Not enough coins."_s);
        EXPECT_EQ(m_game.sent("GET", marketplaceProfilePath), walletReads);

        m_game.answer(test.method, test.path, m_game.demo(test.spent));
        runTask(test.spend(m_model));
        // Success must clear the refusal's text. The boost depends on this too: a text left over
        // from the streak would satisfy its check without a new refusal.
        EXPECT_TRUE(test.failure(m_model).isEmpty());
        EXPECT_EQ(m_game.sent("GET", marketplaceProfilePath), walletReads + 1);
        EXPECT_EQ(m_game.coins->coins(), 85);
    }
    EXPECT_TRUE(m_model.streakSaved());
    ASSERT_TRUE(m_model.boostResult());
    EXPECT_EQ(m_model.boostResult()->multiplier, 2);
}

TEST_F(MarketplaceViewModelTest, APurchaseReplacesOnlyTheFirstPerkWithItsId)
{
    // Two perks share one id and both start unowned, so the owned flag alone shows which of them
    // the purchase replaced.
    auto perks = m_game.demo("user-marketplace-perks.json");
    perks[0]["id"] = "twin";
    perks[0]["isOwned"] = false;
    perks[1]["id"] = "twin";
    perks[1]["isOwned"] = false;
    m_game.answer("GET", perksPath, perks);
    runTask(m_model.load());
    auto bought = m_game.demo("user-marketplace-purchase.json");
    bought["id"] = "twin";
    m_game.answer("POST", "user/marketplace/purchase/", bought);
    runTask(m_model.purchase(u"twin"_s));
    EXPECT_TRUE(m_model.perks()[0].isOwned);
    EXPECT_FALSE(m_model.perks()[1].isOwned);

    // A perk no longer listed changes no perk.
    runTask(m_model.purchase(u"gone"_s));
    // The list keeps its first perk although the id sent is not in it; the request still goes out,
    // with that id as its body.
    EXPECT_EQ(perkIds()[0], u"twin"_s);
    EXPECT_EQ(m_game.lastBody("POST", "user/marketplace/purchase/"),
              (nlohmann::json {{"perkId", "gone"}}));
}

} // namespace
