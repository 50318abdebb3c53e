// Runs a process's composition once, before the first test of a test program, as the process runs
// it at start-up: the test main has made the application object by then.
#pragma once

#include <gtest/gtest.h>

namespace TestSupport {

// For the initialiser of a constant at namespace scope, so that it runs in every test program that
// links the file: `const bool composed = TestSupport::composeBeforeTheFirstTest(&compose);`.
inline bool composeBeforeTheFirstTest(void (*compose)())
{
    class Composition final : public testing::EmptyTestEventListener
    {
    public:
        explicit Composition(void (*compose)())
            : m_compose(compose)
        { }

    private:
        void OnTestProgramStart(const testing::UnitTest &) override { m_compose(); }

        void (*m_compose)();
    };

    testing::UnitTest::GetInstance()->listeners().Append(new Composition(compose));
    return true;
}

} // namespace TestSupport
