/*
 * Checks the texts, colours and bar fractions that budget rows, history rows, badges and
 * transaction rows show for a given record. Records go in wrapped in a QVariant, and the derived
 * values are read back through getters, mostly from tables of cases. The fixture drives the shared
 * translator, so a test can switch language halfway and see whether an object already filled
 * rewords itself. Expected amounts and status tints come from the shared formatter and theme,
 * which keeps the tests independent of the exact currency style or shade.
 */
#include "ViewModels/Budgets/BudgetBadgeText.h"
#include "ViewModels/Budgets/BudgetFigures.h"
#include "ViewModels/Budgets/BudgetPeriodFigures.h"
#include "ViewModels/Budgets/BudgetTransactionText.h"

#include "Services/CurrencyStore.h"
#include "Shared/AppTranslator.h"
#include "Shared/CategoryName.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/OfflineClient.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/WarningCapture.h"
#include "ViewModels/Components/Theme.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// The figures under the language chosen by each test, in the display currency of the default
// store.
class BudgetFiguresTest : public LanguageTest
{
protected:
    // The translator is shared by the whole process, so it is refreshed here to drop whatever an
    // earlier test left loaded.
    void SetUp() override
    {
        LanguageTest::SetUp();
        AppTranslator::shared()->refresh();
    }

    // Undoes a language switch made by the test: the choice goes back to "system" and the
    // translator takes it up before the base class tears down.
    void TearDown() override
    {
        storeChoice(u"system"_s);
        AppTranslator::shared()->refresh();
        LanguageTest::TearDown();
    }

    // The choice is stored first because the refresh is what brings it into force; in the other
    // order the texts would stay in the old language.
    static void useLanguage(const QString &language)
    {
        storeChoice(language);
        AppTranslator::shared()->refresh();
    }

    // Formats at the moment of the call, so an expectation about Spanish text has to call it after
    // the switch, as the tests below do.
    static QString money(double amount)
    {
        return CurrencyFormatting::formatCurrency(amount,
                                                  CurrencyStore::shared()->displayCurrency());
    }

    static QColor tint(BudgetStatus status) { return status.tint(Theme::shared()->scheme()); }

    // The default currency store reaches no host.
    TestSupport::OfflineClient m_offlineClient;
};

// Amounts are text, as the record holds them, which lets a case pass something unreadable such as
// "3,5". The period is fixed to monthly, which is why "Monthly" appears wherever a status line
// falls back to the period.
CategoryBudget budget(std::optional<BudgetStatus> status, std::optional<int> daysLeft,
                      const QString &amount, std::optional<QString> remaining,
                      std::optional<QString> spent, std::optional<double> fraction)
{
    CategoryBudget budget;
    budget.id = u"b-1"_s;
    budget.category = u"Groceries"_s;
    budget.categoryLabel = u"Groceries"_s;
    budget.periodType = u"monthly"_s;
    budget.amount = amount;
    budget.status = status;
    budget.daysLeft = daysLeft;
    budget.remaining = std::move(remaining);
    budget.spent = std::move(spent);
    budget.fraction = fraction;
    return budget;
}

// The record is filled by position and its order differs from the parameters: status comes first
// here but last in the record. A field added to BudgetPeriod in the middle would shift the values
// after it.
BudgetPeriod period(const QString &status, const QString &actual, const QString &limit, int xp,
                    const QString &start = u"2025-03-01"_s)
{
    return {u"p-1"_s, u"b-1"_s, start, u"2025-03-31"_s, actual, limit, xp, status};
}

TEST_F(BudgetFiguresTest, aRowAndATileShowTheBudgetAsItsStatusAndFiguresSay)
{
    const struct
    {
        std::string name;
        CategoryBudget budget;
        // Days are named only when there is a status other than over and a count of days. Over
        // budget with 4 days left reads just "Over budget"; critical without a count falls back to
        // "Monthly" but keeps its own tint.
        QString statusLine;
        QColor statusColor;
        // The remaining amount, held at zero when overspent: -20 shows as 0. Without a status the
        // limit is shown even though 380 remains, and a status without a remaining amount shows
        // the limit as well.
        QString headline;
        // Once the headline is the limit for want of a status, repeating the figure would be idle,
        // so the line shrinks to "limit". With a status it names the figure, even in the critical
        // case where the headline is also 500.
        QString limitLine;
        QString shortLimitLine;
        // Empty when no spent amount was given, which differs from an unreadable one: "abc" gives
        // a line with a zero amount.
        QString spentLine;
        // Held between 0 and 1: 1.04 becomes 1 and -0.3 becomes 0. A missing fraction and NaN both
        // become 0; NaN needs care because every ordered comparison with it is false, so a plain
        // clamp can let it through.
        double barFraction;
    } cases[] = {
            {"at risk with three days left",
             budget(BudgetStatus::risk, 3, u"500"_s, u"380"_s, u"120"_s, 0.24),
             u"Risk · 3 days left"_s, tint(BudgetStatus::risk), money(380),
             u"of "_s + money(500) + u" limit"_s, u"of "_s + money(500), money(120) + u" spent"_s,
             0.24},
            {"on track in a tile's example",
             budget(BudgetStatus::onTrack, 12, u"400"_s, u"150"_s, std::nullopt, 0.625),
             u"On track · 12 days left"_s, tint(BudgetStatus::onTrack), money(150),
             u"of "_s + money(400) + u" limit"_s, u"of "_s + money(400), QString(), 0.625},
            {"over budget has no days",
             budget(BudgetStatus::over, 4, u"500"_s, u"-20"_s, u"520"_s, 1.04), u"Over budget"_s,
             tint(BudgetStatus::over), money(0), u"of "_s + money(500) + u" limit"_s,
             u"of "_s + money(500), money(520) + u" spent"_s, 1},
            {"without a status, the period and the limit",
             budget(std::nullopt, 3, u"500"_s, u"380"_s, std::nullopt, std::nullopt), u"Monthly"_s,
             tint(BudgetStatus::onTrack), money(500), u"limit"_s, u"limit"_s, QString(), 0},
            {"a status without days left names the period",
             budget(BudgetStatus::critical, std::nullopt, u"500"_s, std::nullopt, std::nullopt,
                    -0.3),
             u"Monthly"_s, tint(BudgetStatus::critical), money(500),
             u"of "_s + money(500) + u" limit"_s, u"of "_s + money(500), QString(), 0},
            {"unreadable amounts count as nothing",
             budget(BudgetStatus::onTrack, 1, u" 500"_s, u"3,5"_s, u"abc"_s,
                    std::numeric_limits<double>::quiet_NaN()),
             u"On track · 1 day left"_s, tint(BudgetStatus::onTrack), money(0),
             u"of "_s + money(0) + u" limit"_s, u"of "_s + money(0), money(0) + u" spent"_s, 0},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        BudgetFigures figures;
        figures.setBudget(QVariant::fromValue(testCase.budget));
        EXPECT_EQ(figures.name(), u"Groceries"_s);
        EXPECT_EQ(figures.statusLine(), testCase.statusLine);
        EXPECT_EQ(figures.statusColor(), testCase.statusColor);
        EXPECT_EQ(figures.headlineAmount(), testCase.headline);
        EXPECT_EQ(figures.limitLine(), testCase.limitLine);
        EXPECT_EQ(figures.shortLimitLine(), testCase.shortLimitLine);
        EXPECT_EQ(figures.spentLine(), testCase.spentLine);
        EXPECT_DOUBLE_EQ(figures.barFraction(), testCase.barFraction);
    }
}

// Points are 0 before a closed period is set, and a negative award counts as none: 40 shows 40,
// while 0 and -5 both show 0.
TEST_F(BudgetFiguresTest, theRowsPointsComeFromTheLastClosedPeriodOnlyWhenItEarnedSome)
{
    BudgetFigures figures;
    figures.setBudget(QVariant::fromValue(
            budget(std::nullopt, std::nullopt, u"10"_s, std::nullopt, std::nullopt, std::nullopt)));
    EXPECT_EQ(figures.xpAwarded(), 0);
    for (const int xp : {40, 0, -5}) {
        SCOPED_TRACE(xp);
        figures.setLatestClosedPeriod(QVariant::fromValue(period(u"under"_s, u"1"_s, u"2"_s, xp)));
        EXPECT_EQ(figures.xpAwarded(), std::max(xp, 0));
    }
    // An empty QVariant stands for having no closed period. The period before it awarded -5, shown
    // as 0, so this step checks that clearing leaves the points at 0.
    figures.setLatestClosedPeriod(QVariant());
    EXPECT_EQ(figures.xpAwarded(), 0);
}

TEST_F(BudgetFiguresTest, aRecordOfAnotherTypeIsRefusedWithAWarningAndChangesNothing)
{
    BudgetFigures figures;
    const CategoryBudget kept = budget(BudgetStatus::risk, 3, u"500"_s, u"380"_s, u"120"_s, 0.24);
    figures.setBudget(QVariant::fromValue(kept));
    // The spy starts after the valid budget is set, so its count covers the refused values alone.
    QSignalSpy changes(&figures, &BudgetFigures::figuresChanged);
    TestSupport::WarningCapture warnings;
    // One refused value is a record of a neighbouring type and the other a plain string. Each must
    // give one warning, and neither may clear or replace the budget held.
    figures.setBudget(QVariant::fromValue(period(u"over"_s, u"1"_s, u"2"_s, 0)));
    figures.setBudget(u"Groceries"_s);
    EXPECT_EQ(warnings.messages().size(), 2);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(figures.budget().value<CategoryBudget>(), kept);
}

TEST_F(BudgetFiguresTest, theTextsFollowTheLanguage)
{
    BudgetFigures figures;
    figures.setBudget(
            QVariant::fromValue(budget(BudgetStatus::risk, 3, u"500"_s, u"380"_s, u"120"_s, 0.24)));
    QSignalSpy changes(&figures, &BudgetFigures::figuresChanged);
    useLanguage(u"es"_s);
    // At least one signal is asked for, not exactly one, since a switch may be announced more than
    // once; what matters is that a bound view is told to read again.
    EXPECT_GE(changes.count(), 1);
    EXPECT_EQ(figures.statusLine(), u"En riesgo · Quedan 3 días"_s);
    EXPECT_EQ(figures.limitLine(), u"de "_s + money(500) + u" de límite"_s);
    EXPECT_EQ(figures.shortLimitLine(), u"de "_s + money(500));
    EXPECT_EQ(figures.spentLine(), money(120) + u" gastados"_s);
}

// A budget the service sent without a label is named by the catalogue, which a language switch
// brings in the new language only once the account has taken it: the name follows it then.
TEST_F(BudgetFiguresTest, theNameOfABudgetWithoutALabelFollowsTheCatalogueAfterASwitch)
{
    // The listed names are shared by the whole process, so the test fills them itself and empties
    // them at its end; otherwise later tests would find "Dining" renamed.
    const std::shared_ptr<CategoryName::ListedNames> names = CategoryName::ListedNames::shared();
    names->replace({{u"Dining"_s, u"Dining"_s}});
    CategoryBudget unlabelled
            = budget(BudgetStatus::onTrack, 3, u"500"_s, u"380"_s, u"120"_s, 0.24);
    unlabelled.category = u"Dining"_s;
    // With a label the record would name itself. Taking it away makes the key "Dining" go through
    // the listed names.
    unlabelled.categoryLabel = std::nullopt;
    BudgetFigures figures;
    figures.setBudget(QVariant::fromValue(unlabelled));
    useLanguage(u"es"_s);
    EXPECT_EQ(figures.name(), u"Dining"_s) << "the catalogue has not come in Spanish yet";

    // Created after the language switch, whose own signals would otherwise be counted, so the
    // single signal belongs to the replaced names.
    QSignalSpy changes(&figures, &BudgetFigures::figuresChanged);
    names->replace({{u"Dining"_s, u"Restaurantes"_s}});
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(figures.name(), u"Restaurantes"_s);
    names->replace({});
}

TEST_F(BudgetFiguresTest, aHistoryRowShowsThePeriodsMonthStatusAndSpendAgainstItsLimit)
{
    const struct
    {
        std::string name;
        // The month is taken from the start date: 2025-03-01 gives "March 2025". A start that
        // cannot be read as a date, such as "soon", is shown as it stands.
        BudgetPeriod period;
        QString monthLabel;
        QString statusLabel;
        QColor statusColor;
        // Both amounts are shown unclamped, so 120 against 100 stays visible even though the bar
        // stops at full.
        QString amounts;
        // Spent divided by limit, at most 1: 50 of 100 gives 0.5 and 120 of 100 gives 1. A zero
        // limit cannot be divided by, so any spending against it fills the bar and no spending
        // leaves it empty.
        double barFraction;
    } cases[] = {
            {"over", period(u"over"_s, u"120"_s, u"100"_s, 0), u"March 2025"_s, u"Over budget"_s,
             Theme::shared()->palette().systemRed, money(120) + u" / "_s + money(100), 1},
            {"under", period(u"under"_s, u"50"_s, u"100"_s, 25), u"March 2025"_s, u"Under budget"_s,
             Theme::shared()->palette().brand, money(50) + u" / "_s + money(100), 0.5},
            {"met against no limit", period(u"met"_s, u"5"_s, u"0"_s, 0), u"March 2025"_s,
             u"Met budget"_s, Theme::shared()->palette().brand, money(5) + u" / "_s + money(0), 1},
            {"nothing against no limit", period(u"pending"_s, u"0"_s, u"0"_s, 0), u"March 2025"_s,
             u"In Progress"_s, Theme::shared()->palette().secondaryText,
             money(0) + u" / "_s + money(0), 0},
            {"a start that is no day", period(u"past_due"_s, u"x"_s, u"100"_s, 0, u"soon"_s),
             u"soon"_s, u"Unknown status"_s, Theme::shared()->palette().secondaryText,
             money(0) + u" / "_s + money(100), 0},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        BudgetPeriodFigures figures;
        figures.setPeriod(QVariant::fromValue(testCase.period));
        EXPECT_EQ(figures.monthLabel(), testCase.monthLabel);
        EXPECT_EQ(figures.statusLabel(), testCase.statusLabel);
        EXPECT_EQ(figures.statusColor(), testCase.statusColor);
        EXPECT_EQ(figures.spentAgainstLimit(), testCase.amounts);
        EXPECT_DOUBLE_EQ(figures.barFraction(), testCase.barFraction);
        EXPECT_EQ(figures.xpAwarded(), testCase.period.xpAwarded);
    }
    useLanguage(u"es"_s);
    BudgetPeriodFigures spanish;
    spanish.setPeriod(QVariant::fromValue(period(u"over"_s, u"120"_s, u"100"_s, 0)));
    EXPECT_EQ(spanish.monthLabel(), u"marzo 2025"_s);
    EXPECT_EQ(spanish.statusLabel(), u"Presupuesto superado"_s);
    // The same object takes a second period, so the wording for an unknown status is checked in
    // Spanish as well as the replacement of the earlier record.
    spanish.setPeriod(QVariant::fromValue(period(u"past_due"_s, u"120"_s, u"100"_s, 0)));
    EXPECT_EQ(spanish.statusLabel(), u"Estado desconocido"_s);
}

// Badges use shorter words than history rows, "Over" against "Over budget", and paint a pending
// period orange where the history row uses the secondary text colour. The two tables must not be
// merged.
TEST_F(BudgetFiguresTest, badgesWordAPeriodsStatusExactlyAndItsLengthByKey)
{
    const Palette &palette = Theme::shared()->palette();
    const struct
    {
        // Matched exactly, case included: "pending" is known, but "Pending" falls to the unknown
        // wording and colour.
        QString status;
        QString label;
        QColor color;
    } statuses[] = {
            {u"under"_s, u"Under"_s, palette.brand},
            {u"met"_s, u"Met"_s, palette.brand},
            {u"over"_s, u"Over"_s, palette.systemRed},
            {u"pending"_s, u"In Progress"_s, palette.orange},
            {u"Pending"_s, u"Unknown status"_s, palette.secondaryText},
            {u"rolled over"_s, u"Unknown status"_s, palette.secondaryText},
    };
    // One badge serves all the cases, so each new status must fully replace the label and colour
    // of the last.
    BudgetBadgeText badge;
    for (const auto &testCase : statuses) {
        SCOPED_TRACE(testCase.status.toStdString());
        badge.setStatus(testCase.status);
        EXPECT_EQ(badge.statusLabel(), testCase.label);
        EXPECT_EQ(badge.statusColor(), testCase.color);
    }
    const struct
    {
        QString key;
        QString label;
    } periods[] = {{u"weekly"_s, u"Weekly"_s},
                   {u"fortnightly"_s, u"Fortnightly"_s},
                   {u"quarterly"_s, u"Quarterly"_s}};
    for (const auto &testCase : periods) {
        badge.setPeriodType(testCase.key);
        EXPECT_EQ(badge.periodTypeLabel(), testCase.label);
    }
}

TEST_F(BudgetFiguresTest, aTransactionRowWritesOneMinusBeforeTheAmountsMagnitude)
{
    const struct
    {
        std::string name;
        // Presence decides, not content: an empty merchant name still wins over the description
        // and gives an empty title. Only a missing one falls to the description, and then to
        // "Transaction".
        std::optional<QString> merchant;
        std::optional<QString> description;
        // The sign is dropped before the minus is written, so "20.00" and "-20" both show as minus
        // 20. Text that is no number counts as zero and still gets its minus.
        QString amount;
        QString title;
        QString shownAmount;
    } cases[] = {
            {"a purchase", u"Coles"_s, u"COLES 123"_s, u"20.00"_s, u"Coles"_s, u"-"_s + money(20)},
            {"a refund is not written twice negative", std::nullopt, u"Refund"_s, u"-20"_s,
             u"Refund"_s, u"-"_s + money(20)},
            {"an empty merchant name is still the name", u""_s, u"Refund"_s, u"5"_s, QString(),
             u"-"_s + money(5)},
            {"no name at all, an unreadable amount", std::nullopt, std::nullopt, u"twelve"_s,
             u"Transaction"_s, u"-"_s + money(0)},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Transaction transaction;
        transaction.id = u"tx-1"_s;
        transaction.transactionDate = u"2025-03-14T10:00:00Z"_s;
        transaction.merchantName = testCase.merchant;
        transaction.description = testCase.description;
        transaction.amount = testCase.amount;
        BudgetTransactionText texts;
        texts.setTransaction(QVariant::fromValue(transaction));
        EXPECT_EQ(texts.title(), testCase.title);
        EXPECT_EQ(texts.amount(), testCase.shownAmount);
        EXPECT_FALSE(texts.amount().startsWith(u"--"_s));
    }
}

} // namespace
