<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ActiveChallengeCard</name>
    <message numerus="yes">
        <location filename="../src/Views/Challenges/ActiveChallengeCard.qml" line="+52"/>
        <source>+%n coins</source>
        <translation>
            <numerusform>+%n coin</numerusform>
            <numerusform>+%n coins</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message numerus="yes">
        <location filename="../src/ViewModels/Passkeys/PasskeysViewModel.cpp" line="+116"/>
        <source>Give the passkey a name of up to %n characters.</source>
        <translation>
            <numerusform>Give the passkey a name of up to %n character.</numerusform>
            <numerusform>Give the passkey a name of up to %n characters.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Tags/TagDetailViewModel.cpp" line="+38"/>
        <source>%n transactions are in a currency we could not convert, so left out of these totals.</source>
        <translation>
            <numerusform>%n transaction is in a currency we could not convert, so left out of these totals.</numerusform>
            <numerusform>%n transactions are in a currency we could not convert, so left out of these totals.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Insights/DailyInsightCards.cpp" line="+54"/>
        <source>· %n active</source>
        <translation>
            <numerusform>· %n active</numerusform>
            <numerusform>· %n active</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n may be unused. Check in Recurring Expenses.</source>
        <translation>
            <numerusform>%n may be unused. Check in Recurring Expenses.</numerusform>
            <numerusform>%n may be unused. Check in Recurring Expenses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/Models/ChallengeCountdown.cpp" line="+35"/>
        <location filename="../src/Shared/BudgetStatus.cpp" line="+37"/>
        <location filename="../src/ViewModels/Dashboard/HomeQuestCard.cpp" line="+59"/>
        <source>%n days left</source>
        <translation>
            <numerusform>%n day left</numerusform>
            <numerusform>%n days left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/Models/BudgetAlertSettings.cpp" line="+76"/>
        <source>You can set up to %n alerts.</source>
        <translation>
            <numerusform>You can set up to %n alert.</numerusform>
            <numerusform>You can set up to %n alerts.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Dashboard/DashboardViewModel.cpp" line="+565"/>
        <source>Leaves out %n accounts whose balances are unavailable</source>
        <translation>
            <numerusform>Leaves out %n account whose balance is unavailable</numerusform>
            <numerusform>Leaves out %n accounts whose balances are unavailable</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Transactions/RecategoriseViewModel.cpp" line="+94"/>
        <source>Also changed %n other transactions.</source>
        <translation>
            <numerusform>Also changed %n other transaction.</numerusform>
            <numerusform>Also changed %n other transactions.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Insights/SafeToSpendCopy.cpp" line="+74"/>
        <source>for the %n days until income</source>
        <translation>
            <numerusform>for the %n day until income</numerusform>
            <numerusform>for the %n days until income</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>for the %n days until payday</source>
        <translation>
            <numerusform>for the %n day until payday</numerusform>
            <numerusform>for the %n days until payday</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/Models/SharedBudgetMessage.cpp" line="+134"/>
        <source>That is more than %n transactions. Narrow the dates and try again.</source>
        <translation>
            <numerusform>That is more than %n transaction. Narrow the dates and try again.</numerusform>
            <numerusform>That is more than %n transactions. Narrow the dates and try again.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/Networking/Requests/SharedBudgetSplitDraft.cpp" line="+88"/>
        <source>%n percent left to give. The shares must add up to %1.</source>
        <translation>
            <numerusform>%n percent left to give. The shares must add up to %1.</numerusform>
            <numerusform>%n percent left to give. The shares must add up to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n percent too many. The shares must add up to %1.</source>
        <translation>
            <numerusform>%n percent too many. The shares must add up to %1.</numerusform>
            <numerusform>%n percent too many. The shares must add up to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Dashboard/HomeMissionCard.cpp" line="+34"/>
        <source>Critical – %n days left</source>
        <translation>
            <numerusform>Critical – %n day left</numerusform>
            <numerusform>Critical – %n days left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Risk – %n days left</source>
        <translation>
            <numerusform>Risk – %n day left</numerusform>
            <numerusform>Risk – %n days left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>On Track – %n days left</source>
        <translation>
            <numerusform>On Track – %n day left</numerusform>
            <numerusform>On Track – %n days left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Account/ChangePasswordViewModel.cpp" line="+131"/>
        <source>New password must be at least %n characters.</source>
        <translation>
            <numerusform>New password must be at least %n character.</numerusform>
            <numerusform>New password must be at least %n characters.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Dashboard/NotificationBadge.cpp" line="+10"/>
        <source>%n unread</source>
        <translation>
            <numerusform>%n unread</numerusform>
            <numerusform>%n unread</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n or more unread</source>
        <translation>
            <numerusform>%n or more unread</numerusform>
            <numerusform>%n or more unread</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/SharedBudgets/BulkLinkViewModel.cpp" line="+115"/>
        <source>%n of your shared budgets are for %1. Choose the one to add these to.</source>
        <translation>
            <numerusform>%n of your shared budgets is for %1. Choose the one to add these to.</numerusform>
            <numerusform>%n of your shared budgets are for %1. Choose the one to add these to.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+154"/>
        <location filename="../src/ViewModels/Tags/BulkTagTexts.cpp" line="+11"/>
        <source>%n transactions match.</source>
        <translation>
            <numerusform>%n transaction matches.</numerusform>
            <numerusform>%n transactions match.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n already counted here.</source>
        <translation>
            <numerusform>%n already counted here.</numerusform>
            <numerusform>%n already counted here.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n are in a different category, so they are left out.</source>
        <translation>
            <numerusform>%n is in a different category, so it is left out.</numerusform>
            <numerusform>%n are in a different category, so they are left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n count in another shared budget, so they are left out.</source>
        <translation>
            <numerusform>%n counts in another shared budget, so it is left out.</numerusform>
            <numerusform>%n count in another shared budget, so they are left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Budgets/BudgetTransactionRows.cpp" line="+76"/>
        <location filename="../src/ViewModels/Goals/GoalTransactionsSectionModel.cpp" line="+138"/>
        <location filename="../src/ViewModels/Tags/TagTotalRow.cpp" line="+27"/>
        <source>%n transactions</source>
        <translation>
            <numerusform>%n transaction</numerusform>
            <numerusform>%n transactions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Recurring/RecurringReminderChoice.cpp" line="+11"/>
        <source>%n days before</source>
        <translation>
            <numerusform>%n day before</numerusform>
            <numerusform>%n days before</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Dashboard/RecurringDueLabel.cpp" line="+20"/>
        <source>In %n days</source>
        <translation>
            <numerusform>In %n day</numerusform>
            <numerusform>In %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Tags/BulkTagTexts.cpp" line="+3"/>
        <source>%n already have this tag.</source>
        <translation>
            <numerusform>%n already has this tag.</numerusform>
            <numerusform>%n already have this tag.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n already have the most tags they can.</source>
        <translation>
            <numerusform>%n already has the most tags it can.</numerusform>
            <numerusform>%n already have the most tags they can.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>Tag %n transactions</source>
        <translation>
            <numerusform>Tag %n transaction</numerusform>
            <numerusform>Tag %n transactions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Tagged %n transactions.</source>
        <translation>
            <numerusform>Tagged %n transaction.</numerusform>
            <numerusform>Tagged %n transactions.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Tags/TagTotalRow.cpp" line="+9"/>
        <source>%1, out %2, in %3, %4, %n not converted</source>
        <translation>
            <numerusform>%1, out %2, in %3, %4, %n not converted</numerusform>
            <numerusform>%1, out %2, in %3, %4, %n not converted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n not converted</source>
        <translation>
            <numerusform>%n not converted</numerusform>
            <numerusform>%n not converted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1, net %2, out %3, in %4, %5, %n not converted</source>
        <translation>
            <numerusform>%1, net %2, out %3, in %4, %5, %n not converted</numerusform>
            <numerusform>%1, net %2, out %3, in %4, %5, %n not converted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Tags/TransactionTagsLine.cpp" line="+29"/>
        <location line="+13"/>
        <source>+%n</source>
        <translation>
            <numerusform>+%n</numerusform>
            <numerusform>+%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-12"/>
        <source>Tags: %1, and %n more</source>
        <translation>
            <numerusform>Tags: %1, and %n more</numerusform>
            <numerusform>Tags: %1, and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Insights/CategoryTransactionsScreen.cpp" line="+145"/>
        <source>Last %n days</source>
        <translation>
            <numerusform>Last %n day</numerusform>
            <numerusform>Last %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>No transactions in this category
for the last %n days.</source>
        <translation>
            <numerusform>No transactions in this category
for the last %n day.</numerusform>
            <numerusform>No transactions in this category
for the last %n days.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/SharedBudgets/BulkLinkScreen.cpp" line="+75"/>
        <source>Added %n transactions.</source>
        <translation>
            <numerusform>Added %n transaction.</numerusform>
            <numerusform>Added %n transactions.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>Add %n transactions</source>
        <translation>
            <numerusform>Add %n transaction</numerusform>
            <numerusform>Add %n transactions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/SharedBudgets/SharedBudgetDetailScreen.cpp" line="+152"/>
        <source>You have added %n transactions. Add more from a transaction&apos;s details.</source>
        <translation>
            <numerusform>You have added %n transaction. Add more from a transaction&apos;s details.</numerusform>
            <numerusform>You have added %n transactions. Add more from a transaction&apos;s details.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>%n places left on this invite.</source>
        <translation>
            <numerusform>%n place left on this invite.</numerusform>
            <numerusform>%n places left on this invite.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n of %1 places left on this invite.</source>
        <translation>
            <numerusform>%n of %1 places left on this invite.</numerusform>
            <numerusform>%n of %1 places left on this invite.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/SharedBudgets/SharedBudgetSummaryCard.cpp" line="+60"/>
        <source>%n transactions are left out because there is no exchange rate for them yet.</source>
        <translation>
            <numerusform>%n transaction is left out because there is no exchange rate for it yet.</numerusform>
            <numerusform>%n transactions are left out because there is no exchange rate for them yet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/SharedBudgets/SharedBudgetTexts.cpp" line="+13"/>
        <source>Over budget, %n days left</source>
        <translation>
            <numerusform>Over budget, %n day left</numerusform>
            <numerusform>Over budget, %n days left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 percent used, %n days left</source>
        <translation>
            <numerusform>%1 percent used, %n day left</numerusform>
            <numerusform>%1 percent used, %n days left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Limit reached, %n days left</source>
        <translation>
            <numerusform>Limit reached, %n day left</numerusform>
            <numerusform>Limit reached, %n days left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%n people</source>
        <translation>
            <numerusform>%n person</numerusform>
            <numerusform>%n people</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Tax/TaxPickScreen.cpp" line="+154"/>
        <source>Mark %n as…</source>
        <translation>
            <numerusform>Mark %n as…</numerusform>
            <numerusform>Mark %n as…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Tax/TaxTimeScreen.cpp" line="+49"/>
        <source>%n transactions · e.g. %1</source>
        <translation>
            <numerusform>%n transaction · e.g. %1</numerusform>
            <numerusform>%n transactions · e.g. %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+129"/>
        <source>We could only see %n months of this financial year, so the real numbers may be higher.</source>
        <translation>
            <numerusform>We could only see %n month of this financial year, so the real numbers may be higher.</numerusform>
            <numerusform>We could only see %n months of this financial year, so the real numbers may be higher.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n picked by you</source>
        <translation>
            <numerusform>%n picked by you</numerusform>
            <numerusform>%n picked by you</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/SharedBudgets/TransactionSharedBudgetScreen.cpp" line="+36"/>
        <source>%n matching refunds moved with it.</source>
        <translation>
            <numerusform>%n matching refund moved with it.</numerusform>
            <numerusform>%n matching refunds moved with it.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Settings/ProfileScreen.cpp" line="+63"/>
        <source>%n day streak</source>
        <translation>
            <numerusform>%n day streak</numerusform>
            <numerusform>%n day streak</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n badges</source>
        <translation>
            <numerusform>%n badge</numerusform>
            <numerusform>%n badges</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Dashboard/ProgressStripModel.cpp" line="+108"/>
        <source>%n coins</source>
        <translation>
            <numerusform>%n coin</numerusform>
            <numerusform>%n coins</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Recurring/RecurringDetailFigure.cpp" line="+15"/>
        <source>%n times</source>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/Widgets/DatedBill.cpp" line="+41"/>
        <source>Due in %n days</source>
        <translation>
            <numerusform>Due in %n day</numerusform>
            <numerusform>Due in %n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AssistantView</name>
    <message numerus="yes">
        <location filename="../src/Views/Insights/AssistantView.qml" line="+49"/>
        <source>%n coins</source>
        <translation>
            <numerusform>%n coin</numerusform>
            <numerusform>%n coins</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BudgetFormSheet</name>
    <message numerus="yes">
        <location filename="../src/Views/Budgets/BudgetFormSheet.qml" line="+391"/>
        <source>+%n coins</source>
        <translation>
            <numerusform>+%n coin</numerusform>
            <numerusform>+%n coins</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChallengeCard</name>
    <message numerus="yes">
        <location filename="../src/Views/Challenges/ChallengeCard.qml" line="+35"/>
        <location line="+37"/>
        <source>+%n coins</source>
        <translation>
            <numerusform>+%n coin</numerusform>
            <numerusform>+%n coins</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-39"/>
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChallengeDetailView</name>
    <message numerus="yes">
        <location filename="../src/Views/Challenges/ChallengeDetailView.qml" line="+119"/>
        <source>%n days to finish</source>
        <translation>
            <numerusform>%n day to finish</numerusform>
            <numerusform>%n days to finish</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChallengesView</name>
    <message numerus="yes">
        <location filename="../src/Views/Challenges/ChallengesView.qml" line="+359"/>
        <source>+%n coins</source>
        <translation>
            <numerusform>+%n coin</numerusform>
            <numerusform>+%n coins</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConfettiOverlay</name>
    <message numerus="yes">
        <location filename="../src/Views/Components/ConfettiOverlay.qml" line="+235"/>
        <source>+%n coins</source>
        <translation>
            <numerusform>+%n coin</numerusform>
            <numerusform>+%n coins</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DailyChallengeSheet</name>
    <message numerus="yes">
        <location filename="../src/Views/Challenges/DailyChallengeSheet.qml" line="+92"/>
        <source>Claim %n coins</source>
        <translation>
            <numerusform>Claim %n coin</numerusform>
            <numerusform>Claim %n coins</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+284"/>
        <source>+%n coins</source>
        <translation>
            <numerusform>+%n coin</numerusform>
            <numerusform>+%n coins</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DailyTriviaContent</name>
    <message numerus="yes">
        <location filename="../src/Views/Challenges/DailyTriviaContent.qml" line="+31"/>
        <location line="+190"/>
        <source>+%n coins earned</source>
        <translation>
            <numerusform>+%n coin earned</numerusform>
            <numerusform>+%n coins earned</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardChallengeCard</name>
    <message numerus="yes">
        <location filename="../src/Views/Dashboard/DashboardChallengeCard.qml" line="+28"/>
        <source>+%n coins</source>
        <translation>
            <numerusform>+%n coin</numerusform>
            <numerusform>+%n coins</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DonateView</name>
    <message numerus="yes">
        <location filename="../src/Views/Challenges/DonateView.qml" line="+237"/>
        <source>Balance: %n coins</source>
        <translation>
            <numerusform>Balance: %n coin</numerusform>
            <numerusform>Balance: %n coins</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HomeActiveChallengeCard</name>
    <message numerus="yes">
        <location filename="../src/Views/Dashboard/HomeActiveChallengeCard.qml" line="+116"/>
        <source>+%n coins</source>
        <translation>
            <numerusform>+%n coin</numerusform>
            <numerusform>+%n coins</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JoinableChallengeCard</name>
    <message numerus="yes">
        <location filename="../src/Views/Dashboard/JoinableChallengeCard.qml" line="+30"/>
        <source>+%n coins</source>
        <translation>
            <numerusform>+%n coin</numerusform>
            <numerusform>+%n coins</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LevelUpOverlay</name>
    <message numerus="yes">
        <location filename="../src/Views/Rewards/LevelUpOverlay.qml" line="+18"/>
        <source>+%n coins bonus</source>
        <translation>
            <numerusform>+%n coin bonus</numerusform>
            <numerusform>+%n coins bonus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MarketplaceView</name>
    <message numerus="yes">
        <location filename="../src/Views/Rewards/MarketplaceView.qml" line="+99"/>
        <source>%n coins available</source>
        <translation>
            <numerusform>%n coin available</numerusform>
            <numerusform>%n coins available</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MissionCard</name>
    <message numerus="yes">
        <location filename="../src/Views/Dashboard/MissionCard.qml" line="+24"/>
        <source>+%n coins</source>
        <translation>
            <numerusform>+%n coin</numerusform>
            <numerusform>+%n coins</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PriceButton</name>
    <message numerus="yes">
        <location filename="../src/Views/Rewards/PriceButton.qml" line="+24"/>
        <source>%n coins</source>
        <translation>
            <numerusform>%n coin</numerusform>
            <numerusform>%n coins</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecurringExpenseRow</name>
    <message numerus="yes">
        <location filename="../src/Views/Recurring/RecurringExpenseRow.qml" line="+29"/>
        <source>charged %n times</source>
        <translation>
            <numerusform>charged %n time</numerusform>
            <numerusform>charged %n times</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RewardsView</name>
    <message numerus="yes">
        <location filename="../src/Views/Rewards/RewardsView.qml" line="+313"/>
        <source>%n coins</source>
        <translation>
            <numerusform>%n coin</numerusform>
            <numerusform>%n coins</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+140"/>
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpendConfirmationSheet</name>
    <message numerus="yes">
        <location filename="../src/Views/Rewards/SpendConfirmationSheet.qml" line="+76"/>
        <location line="+37"/>
        <source>%n coins</source>
        <translation>
            <numerusform>%n coin</numerusform>
            <numerusform>%n coins</numerusform>
        </translation>
    </message>
</context>
</TS>
