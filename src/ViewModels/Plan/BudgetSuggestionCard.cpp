/*
 * Turns a budget suggestion into finished texts and colours, then into a map the views read by
 * key. The texts are fixed when the card is made, so a change of language or currency needs a new
 * card.
 */
#include "ViewModels/Plan/BudgetSuggestionCard.h"

#include "Shared/AppLanguage.h"
#include "Shared/BudgetCategory.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/WireMoney.h"

using namespace Qt::StringLiterals;

BudgetSuggestionCard BudgetSuggestionCard::from(const BudgetSuggestion &suggestion,
                                                const QString &displayCurrency)
{
    BudgetSuggestionCard card;
    card.id = suggestion.category;
    card.name = suggestion.categoryName();
    // A category without a match keeps its name and texts, gets the fallback symbol, and leaves
    // both tints default-constructed, which QColor counts as invalid.
    if (const std::optional<BudgetCategory> category
        = BudgetCategory::matching(suggestion.category)) {
        card.symbol = category->symbolName();
        card.tintLight = category->color(Palette::ColorScheme::light);
        card.tintDark = category->color(Palette::ColorScheme::dark);
    } else {
        card.symbol = u"ellipsis.circle.fill"_s;
    }
    const Decimal spend = WireMoney::readCountingUnreadableAsZero(suggestion.typicalSpend);
    const QString amount
            = CurrencyFormatting::formatCurrency(spend, displayCurrency, std::nullopt, 0);
    // The amount goes in after translation, so a language can place %1 where its grammar wants it.
    card.rowDetail = AppLanguage::localized("You usually spend about %1 a month").arg(amount);
    card.tileDetail = AppLanguage::localized("About %1 a month").arg(amount);
    return card;
}

QVariantMap BudgetSuggestionCard::toMap() const
{
    return {{u"id"_s, id},
            {u"name"_s, name},
            {u"symbol"_s, symbol},
            {u"tintLight"_s, tintLight},
            {u"tintDark"_s, tintDark},
            {u"rowDetail"_s, rowDetail},
            {u"tileDetail"_s, tileDetail}};
}
