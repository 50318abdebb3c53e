/*
 * Checks that UserStore signals both assignments and the sign-out clear, and that the clear also
 * changes the sign-out generation. The clear is a static call that works on the shared store, so
 * the fixture installs its own store first.
 */
#include "Services/UserStore.h"

#include "TestSupport/QtPrinters.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const UserProfile userMaya {.id = u"u-1"_s,
                            .email = u"maya@example.com"_s,
                            .firstName = u"Maya"_s,
                            .lastName = u"Lindqvist"_s};

class UserStoreTest : public ::testing::Test
{
protected:
    void SetUp() override { UserStore::setShared(m_store); }

    std::shared_ptr<UserStore> m_store = std::make_shared<UserStore>();
};

TEST_F(UserStoreTest, EveryAssignmentNotifiesAnEqualProfileToo)
{
    QSignalSpy changes(m_store.get(), &UserStore::userChanged);
    m_store->setUser(userMaya);
    // A store that compared the profiles before emitting would stop at one signal.
    m_store->setUser(userMaya);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(m_store->user(), userMaya);
}

TEST_F(UserStoreTest, TheSignOutClearEmptiesTheStoreAndMovesTheGeneration)
{
    m_store->setUser(userMaya);
    const qint64 generation = m_store->signOutGeneration();
    QSignalSpy changes(m_store.get(), &UserStore::userChanged);

    UserStore::clearForSignOut();

    EXPECT_EQ(m_store->user(), std::nullopt);
    EXPECT_EQ(changes.count(), 1);
    // Tests for a difference only, so neither the direction nor the size of the step is fixed.
    EXPECT_NE(m_store->signOutGeneration(), generation);
}

} // namespace
