// A fixture that runs each test with the German locale (decimal comma, "." grouping) and in New
// York (west of UTC, with summer time): amounts must still read the wire's way, and days and
// months must be New York's.
#pragma once

#include "TestSupport/ForeignLocaleAndZoneTest.h"

#include <clocale>

class NewYorkInGermanTest : public TestSupport::ForeignLocaleAndZoneTest
{
protected:
    void SetUp() override
    {
        ForeignLocaleAndZoneTest::SetUp();
        useTimeZone("America/New_York");
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
                << "the de_DE.UTF-8 locale is not installed";
    }
};
