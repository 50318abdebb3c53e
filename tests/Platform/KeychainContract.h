// What every keychain backend promises, run against each backend by the test program that can
// reach it:
//     INSTANTIATE_TEST_SUITE_P(Memory, KeychainContract,
//                              testing::Values(KeychainBackend {"memory", &openMemoryKeychain}));
#pragma once

#include "Platform/Keychain.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// KeychainReadResult. Failed comparisons of outcomes then show a name.
inline void PrintTo(KeychainReadResult::Outcome outcome, std::ostream *stream)
{
    // There is no default branch, which lets the compiler warn when an outcome is added without a
    // name here.
    switch (outcome) {
    case KeychainReadResult::Outcome::Found:
        *stream << "Found";
        return;
    case KeychainReadResult::Outcome::NotFound:
        *stream << "NotFound";
        return;
    case KeychainReadResult::Outcome::Failed:
        *stream << "Failed";
        return;
    }
}

// A service name no other test uses, because a backend's store may outlive the test.
inline QString serviceOfCurrentTest(qsizetype variant = 0)
{
    // This is null outside a running test, so the function may be called only from within one.
    // With the Memory instantiation, variant 3 of the first contract test gives
    // "pelfin.tests.Memory/KeychainContract.OperationsLeaveTheValueTheyDescribe/0.3".
    const auto *test = ::testing::UnitTest::GetInstance()->current_test_info();
    return QStringLiteral("pelfin.tests.") + QString::fromUtf8(test->test_suite_name()) + u'.'
            + QString::fromUtf8(test->name()) + u'.' + QString::number(variant);
}

// A keychain to change, and a way to open another view of the same store that has seen no earlier
// call, as another process would. A backend that caches values opens a new instance for every
// view, so that reads through it prove that the store itself holds what was written; the in-memory
// keychain, which is its own store, gives itself.
struct KeychainHandles
{
    std::shared_ptr<Keychain> writer;
    std::function<std::shared_ptr<Keychain>()> openView;
};

struct KeychainBackend
{
    const char *name;
    // A plain function pointer, so a lambda with captures does not fit. The fixture calls it once
    // for each test, not once for the whole suite.
    KeychainHandles (*open)();
};

// Gives the tests stable names in CTest, which appends the printed parameter.
inline void PrintTo(const KeychainBackend &backend, std::ostream *stream)
{
    *stream << backend.name;
}

class KeychainContract : public ::testing::TestWithParam<KeychainBackend>
{
protected:
    // Checks what the item reads as, through the writer and through a fresh view of the store.
    void expectValue(const KeychainItem &item, const std::optional<QByteArray> &expected)
    {
        // The view is opened on each call, after the changes under test, so it cannot have cached
        // an older value from an earlier check.
        const struct
        {
            const char *name;
            std::shared_ptr<Keychain> keychain;
        } readers[] = {{"through the writer", m_handles.writer},
                       {"through a fresh view", m_handles.openView()}};
        for (const auto &reader : readers) {
            SCOPED_TRACE(reader.name);
            const KeychainReadResult result = reader.keychain->read(item);
            // A failed read may carry no value either, so without this check it would pass for a
            // missing item whenever expected is nullopt.
            EXPECT_NE(result.outcome(), KeychainReadResult::Outcome::Failed)
                    << result.error().toStdString();
            // Compares optionals, so a stored empty value and a missing item count as different.
            EXPECT_EQ(result.value(), expected);
        }
    }

    // Has to be declared before m_writer: members are initialised in declaration order, and the
    // reference below is taken from these handles. They also keep the writer alive for as long as
    // the reference is used.
    const KeychainHandles m_handles = GetParam().open();
    Keychain &m_writer = *m_handles.writer;
};

// Each case runs its steps through the writer and then looks at Target::Item alone. Steps on the
// other targets therefore show that a change to a neighbouring item neither creates, alters nor
// removes this one.
TEST_P(KeychainContract, OperationsLeaveTheValueTheyDescribe)
{
    enum class Action { Write, Remove };
    enum class Target { Item, OtherAccount, OtherService };
    struct Step
    {
        Action action;
        Target target;
        // The default lets Remove steps leave the value out.
        QByteArray value = {};
    };
    struct Case
    {
        const char *name;
        std::vector<Step> steps;
        std::optional<QByteArray> expected; // none: no such item
    };
    // Removing an absent item has to report success, as every step is asserted. The empty value
    // must read back as an empty byte array and not as nullopt. The binary case passes its length
    // of 8 so that the NULs at both ends are kept; a plain literal would end at the first one and
    // store nothing.
    const Case cases[] = {
            {"nothing written", {}, std::nullopt},
            {"written", {{Action::Write, Target::Item, "token"}}, "token"},
            {"replaced",
             {{Action::Write, Target::Item, "old"}, {Action::Write, Target::Item, "new"}},
             "new"},
            {"removed",
             {{Action::Write, Target::Item, "token"}, {Action::Remove, Target::Item}},
             std::nullopt},
            {"removed when absent", {{Action::Remove, Target::Item}}, std::nullopt},
            {"written again after removal",
             {{Action::Write, Target::Item, "old"},
              {Action::Remove, Target::Item},
              {Action::Write, Target::Item, "again"}},
             "again"},
            {"empty value", {{Action::Write, Target::Item, ""}}, QByteArray()},
            {"bytes with NUL and high bytes",
             {{Action::Write, Target::Item, QByteArray("\0to\xffken\0", 8)}},
             QByteArray("\0to\xffken\0", 8)},
            {"long value",
             {{Action::Write, Target::Item, QByteArray(64 * 1024, 'x')}},
             QByteArray(64 * 1024, 'x')},
            {"other account written",
             {{Action::Write, Target::OtherAccount, "other"}},
             std::nullopt},
            {"other account removed",
             {{Action::Write, Target::Item, "kept"}, {Action::Remove, Target::OtherAccount}},
             "kept"},
            {"other service written",
             {{Action::Write, Target::OtherService, "other"}},
             std::nullopt},
            {"other service removed",
             {{Action::Write, Target::Item, "kept"}, {Action::Remove, Target::OtherService}},
             "kept"},
    };

    for (qsizetype index = 0; index < qsizetype(std::size(cases)); ++index) {
        const Case &testCase = cases[index];
        SCOPED_TRACE(testCase.name);
        // The index gives each case its own service, so what one case leaves in the store cannot
        // show up in the next.
        const QString service = serviceOfCurrentTest(index);
        // Each neighbour differs from Item in exactly one part: OtherAccount keeps the service,
        // and OtherService keeps the account. A backend that ignores either part when looking up
        // an item fails a case.
        const auto itemOf = [&](Target target) {
            switch (target) {
            case Target::Item:
                return KeychainItem {service, QStringLiteral("accessToken")};
            case Target::OtherAccount:
                return KeychainItem {service, QStringLiteral("refreshToken")};
            case Target::OtherService:
                return KeychainItem {service + QStringLiteral(".other"),
                                     QStringLiteral("accessToken")};
            }
            // Reaching this is undefined behaviour, so a new Target needs its own case above.
            Q_UNREACHABLE();
        };

        for (const Step &step : testCase.steps) {
            const KeychainItem target = itemOf(step.target);
            const bool done = step.action == Action::Write ? m_writer.write(target, step.value)
                                                           : m_writer.remove(target);
            // A failure here ends the whole test, including the cases still to come, because later
            // reads would say nothing about the steps.
            ASSERT_TRUE(done);
        }
        expectValue(itemOf(Target::Item), testCase.expected);
    }
}

// The items share service and account, so only the access group can tell them apart.
TEST_P(KeychainContract, KeepsTheItemsOfEachAccessGroupApart)
{
    const QString service = serviceOfCurrentTest();
    const QString account = QStringLiteral("widgetCredential");
    const KeychainItem ownItem {service, account};
    const KeychainItem sharedItem {service, account,
                                   QStringLiteral("PELFIN.app.pelfin.Pelfin.shared")};
    const KeychainItem otherGroupItem {service, account,
                                       QStringLiteral("OTHER.app.example.shared")};
    // A null group must name the same item as leaving the group out, so this is a second way to
    // reach ownItem.
    const KeychainItem emptyGroupItem {service, account, QString()};

    // All three are written before the first read. If a backend ignored the group, the last write
    // would win and ownItem would read "other".
    ASSERT_TRUE(m_writer.write(ownItem, "own"));
    ASSERT_TRUE(m_writer.write(sharedItem, "shared"));
    ASSERT_TRUE(m_writer.write(otherGroupItem, "other"));
    expectValue(ownItem, "own");
    expectValue(emptyGroupItem, "own");
    expectValue(sharedItem, "shared");
    expectValue(otherGroupItem, "other");

    ASSERT_TRUE(m_writer.remove(sharedItem));
    expectValue(sharedItem, std::nullopt);
    expectValue(ownItem, "own");
    expectValue(otherGroupItem, "other");

    // Removes through the null group and then checks ownItem, which shows that the two agree for
    // removal as well as for reading.
    ASSERT_TRUE(m_writer.remove(emptyGroupItem));
    expectValue(ownItem, std::nullopt);
    expectValue(otherGroupItem, "other");
}
