#include "Services/AppUpdateStore.h"

#include "Networking/APIClient.h"
#include "TestSupport/RunTask.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

AppVersionVerdict verdict(AppUpdateStatus status, std::optional<QString> error)
{
    return {status, {}, {}, {}, std::move(error)};
}

} // namespace

TEST(AppUpdateStore, ARequiredVerdictKeepsTheEarlierErrorWhenItBringsNone)
{
    AppUpdateStore store;
    QSignalSpy changes(&store, &AppUpdateStore::requiredChanged);
    store.applyRequired(verdict(AppUpdateStatus::required, u"Update now."_s));
    store.applyRequired(verdict(AppUpdateStatus::required, std::nullopt));
    ASSERT_TRUE(store.required());
    EXPECT_EQ(store.required()->error, u"Update now."_s);
    EXPECT_EQ(changes.count(), 1) << "the second verdict changed nothing";
}

TEST(AppUpdateStore, TheClientsHookReachesTheSharedStoreAfterReturning)
{
    AppUpdateStore::setShared(std::make_unique<AppUpdateStore>());
    APIClient client({std::shared_ptr<SessionTokenStoring>(), {}, QUrl(u"http://127.0.0.1:1/"_s)});
    client.onUpdateRequired(verdict(AppUpdateStatus::required, u"Too old."_s));
    EXPECT_FALSE(AppUpdateStore::shared().isUpdateRequired()) << "the hook returns at once";
    EXPECT_TRUE(TestSupport::runUntil([] { return AppUpdateStore::shared().isUpdateRequired(); }));
    AppUpdateStore::setShared(nullptr);
}
