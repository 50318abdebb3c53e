// A keychain whose calls a test can expect, or make fail one at a time. Until a test says
// otherwise it behaves as the in-memory keychain it wraps, so a test states only the calls it
// cares about:
//
//     const auto keychain = std::make_shared<testing::NiceMock<TestSupport::MockKeychain>>();
//     keychain->allowAnyCall();
//     EXPECT_CALL(*keychain, remove(TestSupport::itemNamed(u"accessToken"_s)))
//             .WillOnce(testing::Return(false));
#pragma once

#include "Platform/Keychain.h"
#include "Platform/MemoryKeychain.h"

#include <gmock/gmock.h>

#include <ostream>

// Names the item in failure messages.
inline void PrintTo(const KeychainItem &item, std::ostream *out)
{
    *out << "KeychainItem(" << item.service.toStdString() << ", " << item.account.toStdString();
    if (item.accessGroup)
        *out << ", group " << item.accessGroup->toStdString();
    *out << ')';
}

namespace TestSupport {

class MockKeychain : public Keychain
{
public:
    MockKeychain()
    {
        ON_CALL(*this, read).WillByDefault([this](const KeychainItem &item) {
            return m_items.read(item);
        });
        ON_CALL(*this, write)
                .WillByDefault([this](const KeychainItem &item, const QByteArray &value) {
                    return m_items.write(item, value);
                });
        ON_CALL(*this, remove).WillByDefault([this](const KeychainItem &item) {
            return m_items.remove(item);
        });
    }

    MOCK_METHOD(KeychainReadResult, read, (const KeychainItem &item), (override));
    MOCK_METHOD(bool, write, (const KeychainItem &item, const QByteArray &value), (override));
    MOCK_METHOD(bool, remove, (const KeychainItem &item), (override));

    // Lets calls that no later expectation matches through, so that expecting one item's call
    // does not make the calls for other items unexpected. Gone with Mock::VerifyAndClear*().
    void allowAnyCall()
    {
        using testing::_;
        EXPECT_CALL(*this, read(_)).Times(testing::AnyNumber());
        EXPECT_CALL(*this, write(_, _)).Times(testing::AnyNumber());
        EXPECT_CALL(*this, remove(_)).Times(testing::AnyNumber());
    }

    // What the keychain holds, seen without going through the expectations.
    MemoryKeychain &items() { return m_items; }

private:
    MemoryKeychain m_items;
};

// Matches the keychain item of that account, whatever its service and group.
inline auto itemNamed(const QString &account)
{
    return testing::Field(&KeychainItem::account, account);
}

} // namespace TestSupport
