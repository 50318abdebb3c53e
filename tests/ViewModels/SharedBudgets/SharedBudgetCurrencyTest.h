// The fixture of the shared-budget screens' texts: the shared currency store is the test's own,
// with its default display currency (AUD, written "$"), so amounts format without a client.
#pragma once

#include "Services/CurrencyStore.h"
#include "Services/FakeProfileService.h"

#include <gtest/gtest.h>

#include <memory>

class SharedBudgetCurrencyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CurrencyStore::setShared(CurrencyStore::create(std::make_shared<FakeProfileService>()));
    }
};
