#include "App/Composition.h"

#include "Models/BankAccount.h"
#include "Models/LocalCache.h"
#include "Models/Transaction.h"
#include "Networking/APIClient.h"
#include "Services/AppUpdateStore.h"
#include "Services/BankingService.h"
#include "Services/TokenStore.h"
#include "Services/TransactionExportFiles.h"
#include "Services/WhatsNewStore.h"
#include "TestSupport/ApplicationServiceComposition.h"
#include "TestSupport/RecordingAnalyticsClient.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "TestSupport/SignOutStores.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/RootViewModel.h"

#include "FakeService.h"
#include "TestSupport/OrdinaryTime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

// What the signed-in user left on this computer: a name that appears nowhere but in their rows.
const QByteArray usersRows = "MARKER PHARMACY 4471";
const QStringList everyPerUserKey {u"plannerPeriod.u1"_s, u"reportedZone.u1"_s,
                                   u"categoryCatalog"_s, u"bankRegionList"_s};

// The application as start-up wires it, over the fake service: its shared client, the shared
// router and the root's routing, with a signed-in user whose rows, exports and preferences are
// on disk.
class ApplicationClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_exports.isValid());
        m_fake.start();
        // Stores an earlier test of the same run left behind may hold preferences or a client
        // that are gone; the application starts without them.
        TestSupport::forgetSignOutStores();
        TransactionExportFiles::setFolder(exportFolder());
        UserDefaults::standard()->set(u"didSeeIntro"_s, true);
        for (const auto &key : everyPerUserKey)
            UserDefaults::standard()->set(key, u"x"_s);
        TransactionExportFiles::write("date,description\n2024-03-05," + usersRows + "\n",
                                      QDate(2024, 3, 5));
        LocalCache::replaceAll({BankAccount {.id = u"acc-1"_s,
                                             .accountName = u"Everyday"_s,
                                             .balance = u"1520.35"_s,
                                             .currency = u"AUD"_s}},
                               {Transaction {.id = u"tx-1"_s,
                                             .transactionDate = u"2024-03-05T10:00:00Z"_s,
                                             .amount = u"-12.50"_s,
                                             .description = QString::fromLatin1(usersRows),
                                             .accountId = u"acc-1"_s}});
        ASSERT_FALSE(runTask(LocalCache::recentRows()).transactions.isEmpty());
        // The run that wrote them has closed the file before the application opens it.
        LocalCache::setContainer(nullptr);

        composeApplication(QUrl(QString::fromStdString(m_fake.baseUrl())),
                           TestSupport::platformWithoutTheSystem());
        // The keyring holds the user's session, read as the application reads it at launch.
        m_tokens = TokenStore::shared();
        runTask(m_tokens->load());
        m_tokens->storeSession(u"access-1"_s, u"refresh-1"_s);
        // As the root view takes it when it first appears.
        runTask(AppRouter::shared()->restoreSession());
        m_root = std::make_unique<RootViewModel>();
    }

    void TearDown() override
    {
        m_root.reset();
        TestSupport::forgetSignOutStores();
        TransactionExportFiles::setFolder({});
    }

    QString exportFolder() const { return m_exports.filePath(u"TransactionExports"_s); }
    QStringList exportedFiles() const
    {
        return QDir(exportFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    static QByteArray cacheFileBytes()
    {
        QByteArray bytes;
        const QDir cache(LocalCache::storageDirectory());
        for (const QString &name : cache.entryList(QDir::Files)) {
            QFile file(cache.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                bytes += file.readAll();
        }
        return bytes;
    }

    TestSupport::ScopedPreferences m_preferences;
    QTemporaryDir m_exports;
    FakeService m_fake {TestSupport::ordinaryServiceTime()};
    TestSupport::RecordingAnalyticsClient::Installation m_analytics;
    std::shared_ptr<TokenStore> m_tokens;
    std::unique_ptr<RootViewModel> m_root;
};

TEST_F(ApplicationClientTest, ARefusedRefreshSignsOutOnceAndLeavesNothingOfTheUser)
{
    ASSERT_EQ(m_root->screen(), RootViewModel::Screen::Main);
    ASSERT_TRUE(cacheFileBytes().contains(usersRows)) << "the files are read as SQLite writes them";
    ASSERT_EQ(exportedFiles().size(), 1);
    m_fake.script("GET", "bank/connections/",
                  Fake::Answer::json(nlohmann::json {{"detail", "Token expired"}}, 401),
                  FakeService::Repeat::Always);
    m_fake.script("POST", "auth/refresh/",
                  Fake::Answer::json(nlohmann::json {{"detail", "Token is invalid"}}, 401),
                  FakeService::Repeat::Always);

    // Two screens asking at once, both with the session that the service no longer honours.
    BankingService banking;
    auto first = banking.fetchConnections({});
    auto second = banking.fetchConnections({});
    EXPECT_ANY_THROW(runTask(std::move(first)));
    EXPECT_ANY_THROW(runTask(std::move(second)));
    QCoreApplication::processEvents();

    EXPECT_EQ(m_root->screen(), RootViewModel::Screen::Auth);
    EXPECT_TRUE(AppRouter::shared()->authPath().isEmpty()) << "the landing screen, nothing over it";
    EXPECT_EQ(AppRouter::shared()->armGeneration(), 1) << "one sign-out for the one session";
    EXPECT_EQ(m_analytics.client().resets, 1);
    EXPECT_FALSE(m_tokens->accessToken());
    EXPECT_FALSE(m_tokens->refreshToken());
    const auto rows = runTask(LocalCache::recentRows());
    EXPECT_TRUE(rows.accounts.isEmpty());
    EXPECT_TRUE(rows.transactions.isEmpty());
    EXPECT_FALSE(cacheFileBytes().contains(usersRows));
    for (const auto &key : everyPerUserKey)
        EXPECT_FALSE(UserDefaults::standard()->contains(key)) << key.toStdString();
    EXPECT_TRUE(exportedFiles().isEmpty());
}

} // namespace
