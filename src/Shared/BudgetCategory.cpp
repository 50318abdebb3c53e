/*
 * Serves each category's name, symbol and colour from one table whose rows stand in enum order, so
 * that a category finds its row by index. In the other direction, text becomes a category by an
 * exact scan of the names or, for free labels, by a scan that ignores case and then by a second
 * table of keywords. Both tables are compile-time constants, and allCases() and spendingCases()
 * take their order from the first one.
 */
#include "Shared/BudgetCategory.h"

#include <cstddef>
#include <iterator>

namespace {

// The views point to string literals, which live as long as the program; the accessors copy them
// into a QString.
struct CategoryLook
{
    BudgetCategory::Value category;
    QStringView rawValue;
    QStringView symbolName;
    // Names a member of Palette instead of holding a colour, so one row serves every colour
    // scheme; color() applies it to the palette of the scheme asked for.
    QColor Palette::*color;
};

// In declaration order, so that a case indexes its own row.
constexpr CategoryLook categoryLooks[] = {
        {BudgetCategory::housing, u"Housing", u"house.fill", &Palette::indigo},
        {BudgetCategory::groceries, u"Groceries", u"cart.fill", &Palette::brand},
        {BudgetCategory::transport, u"Transport", u"car.fill", &Palette::blue},
        {BudgetCategory::utilities, u"Utilities", u"bolt.fill", &Palette::warning},
        {BudgetCategory::health, u"Health", u"cross.fill", &Palette::danger},
        {BudgetCategory::dining, u"Dining", u"fork.knife", &Palette::orange},
        {BudgetCategory::entertainment, u"Entertainment", u"play.circle.fill", &Palette::purple},
        {BudgetCategory::shopping, u"Shopping", u"bag.fill", &Palette::pink},
        {BudgetCategory::travel, u"Travel", u"airplane", &Palette::cyan},
        {BudgetCategory::fitness, u"Fitness & Personal Care", u"figure.walk", &Palette::brandDark},
        {BudgetCategory::savings, u"Savings", u"banknote.fill", &Palette::brand},
        {BudgetCategory::investments, u"Investments", u"chart.line.uptrend.xyaxis",
         &Palette::brandDark},
        {BudgetCategory::bills, u"Bills & Fees", u"doc.text.fill", &Palette::warning},
        {BudgetCategory::family, u"Family", u"person.2.fill", &Palette::pink},
        {BudgetCategory::work, u"Work & Business", u"briefcase.fill", &Palette::blue},
        {BudgetCategory::miscellaneous, u"Miscellaneous", u"ellipsis.circle.fill",
         &Palette::secondaryText},
};

// Checked at compile time, because lookOf() would otherwise return another category's row without
// any sign of it. A row left out in the middle shifts the next ones and fails the loop.
constexpr bool isInDeclarationOrder()
{
    for (std::size_t index = 0; index < std::size(categoryLooks); ++index) {
        if (categoryLooks[index].category != static_cast<BudgetCategory::Value>(index))
            return false;
    }
    // Catches rows missing at the end, which the loop cannot see: miscellaneous is 15, so 16 rows
    // are needed. This relies on miscellaneous staying the last case.
    return std::size(categoryLooks) == BudgetCategory::miscellaneous + 1;
}
static_assert(isInDeclarationOrder());

// The index is not checked at run time; it holds for the declared enumerators, one row each.
const CategoryLook &lookOf(BudgetCategory category)
{
    return categoryLooks[category.value()];
}

// Keywords must be written in lower case, since matching() lowers the label but not the keyword.
// Where a label holds several, the row order decides: "Hotel restaurant" is dining, because
// "restaurant" stands before "hotel".
struct CategoryKeyword
{
    QStringView keyword;
    BudgetCategory::Value category;
};

// Lower case, tried in this order; the first keyword found anywhere in a label wins.
constexpr CategoryKeyword categoryKeywords[] = {
        {u"grocer", BudgetCategory::groceries},
        {u"supermarket", BudgetCategory::groceries},
        {u"coles", BudgetCategory::groceries},
        {u"woolworths", BudgetCategory::groceries},
        {u"restaurant", BudgetCategory::dining},
        {u"cafe", BudgetCategory::dining},
        {u"food", BudgetCategory::dining},
        {u"takeaway", BudgetCategory::dining},
        {u"fuel", BudgetCategory::transport},
        {u"petrol", BudgetCategory::transport},
        {u"parking", BudgetCategory::transport},
        {u"uber", BudgetCategory::transport},
        {u"taxi", BudgetCategory::transport},
        {u"medical", BudgetCategory::health},
        {u"pharmacy", BudgetCategory::health},
        {u"doctor", BudgetCategory::health},
        {u"streaming", BudgetCategory::entertainment},
        {u"netflix", BudgetCategory::entertainment},
        {u"spotify", BudgetCategory::entertainment},
        {u"retail", BudgetCategory::shopping},
        {u"amazon", BudgetCategory::shopping},
        {u"electric", BudgetCategory::utilities},
        {u"water", BudgetCategory::utilities},
        {u"internet", BudgetCategory::utilities},
        {u"rent", BudgetCategory::housing},
        {u"mortgage", BudgetCategory::housing},
        {u"hotel", BudgetCategory::travel},
        {u"flight", BudgetCategory::travel},
        {u"gym", BudgetCategory::fitness},
        {u"fitness", BudgetCategory::fitness},
        {u"insurance", BudgetCategory::bills},
        {u"subscription", BudgetCategory::bills},
        {u"fee", BudgetCategory::bills},
        {u"salary", BudgetCategory::work},
        {u"wage", BudgetCategory::work},
        {u"income", BudgetCategory::work},
};

} // namespace

QList<BudgetCategory> BudgetCategory::allCases()
{
    QList<BudgetCategory> cases;
    cases.reserve(std::size(categoryLooks));
    for (const CategoryLook &look : categoryLooks)
        cases.append(look.category);
    return cases;
}

std::optional<BudgetCategory> BudgetCategory::fromRawValue(QStringView rawValue)
{
    // The comparison is exact, so "groceries" finds nothing while "Groceries" does.
    for (const CategoryLook &look : categoryLooks) {
        if (look.rawValue == rawValue)
            return look.category;
    }
    return std::nullopt;
}

std::optional<BudgetCategory> BudgetCategory::matching(const std::optional<QString> &label)
{
    if (!label || label->isEmpty())
        return std::nullopt;
    // Whole names go before keywords, so a label that is a category's own name cannot be claimed
    // by a keyword inside it. "Travel insurance" equals no name and goes on to the keywords, where
    // "insurance" makes it bills.
    for (const CategoryLook &look : categoryLooks) {
        if (label->compare(look.rawValue, Qt::CaseInsensitive) == 0)
            return look.category;
    }
    const QString lowered = label->toLower();
    for (const CategoryKeyword &keyword : categoryKeywords) {
        if (lowered.contains(keyword.keyword))
            return keyword.category;
    }
    return std::nullopt;
}

const QSet<BudgetCategory> &BudgetCategory::nonSpendingCases()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const QSet<BudgetCategory> cases {savings, investments};
    return cases;
}

QList<BudgetCategory> BudgetCategory::spendingCases()
{
    QList<BudgetCategory> cases = allCases();
    // Removing from the full list keeps the declaration order and leaves 14 of the 16 cases; a
    // category added to the enum and table becomes a spending one unless nonSpendingCases() names
    // it.
    cases.removeIf([](BudgetCategory category) { return nonSpendingCases().contains(category); });
    return cases;
}

QString BudgetCategory::rawValue() const
{
    return lookOf(*this).rawValue.toString();
}

QString BudgetCategory::symbolName() const
{
    return lookOf(*this).symbolName.toString();
}

QColor BudgetCategory::color(Palette::ColorScheme scheme) const
{
    // The member access binds tighter than the .* operator, so the row's member pointer is fetched
    // first and then applied to the scheme's palette.
    return Palette::forScheme(scheme).*lookOf(*this).color;
}
