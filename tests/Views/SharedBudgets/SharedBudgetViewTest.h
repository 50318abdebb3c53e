// A view test whose shared-budget screens make their services over the fake service's demo user.
#pragma once

#include "Views/ViewTest.h"

#include "Models/TransactionChanges.h"
#include "Services/BankingService.h"
#include "Services/ClientOverFake.h"
#include "Services/SharedBudgetService.h"
#include "TestSupport/StoppedClock.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/SharedBudgets/SharedBudgetScreenServices.h"

#include <memory>
#include <optional>

class SharedBudgetViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        ScreenWiring<SharedBudgetScreens>::install([this] {
            return SharedBudgetScreenServices {
                    .sharedBudgets = std::make_shared<SharedBudgetService>(m_server.client()),
                    .ownTransactions = std::make_shared<BankingService>(m_server.client()),
                    .changes = TransactionChanges::shared()};
        });
    }

    void TearDown() override
    {
        m_view.clear();
        ViewTest::TearDown();
    }

    // The budgets' running periods hold the demo's purchases.
    const TestSupport::StoppedClock m_clock {TestSupport::ordinaryAfternoon};
    ClientOverFake m_server {QStringLiteral("access"), m_clock.serviceTime()};
};
