/*
 * Builds the intro's feature pages as one literal list, pairing each page with its picture names
 * and its translated texts. Nothing is cached: the texts are looked up on each call, so a list
 * kept across a change of language keeps the old wording until it is built again.
 */
#include "ViewModels/Onboarding/IntroFeature.h"

#include "Shared/AppLanguage.h"

using namespace Qt::StringLiterals;

QList<IntroFeature> IntroFeature::all()
{
    // Each entry fills the struct by position, and five of the six fields are strings, so a
    // swapped pair would still compile. Neighbouring literals join into one text to translate; the
    // space ending "budgets. " keeps it apart from "That". The line feed in a heading makes its
    // two lines.
    return {
            {IntroPage::safeToSpend, u"IntroSafeToSpend"_s, u"IntroMacSafeToSpend"_s,
             AppLanguage::localized("Can you afford\nthat today?"),
             AppLanguage::localized("Orvanta works out what is left after your bills and budgets. "
                                    "That is what is safe to spend."),
             AppLanguage::localized(
                     "The Insights screen showing the amount that is safe to spend today.")},
            {IntroPage::sharedBudgets, u"IntroSharedBudgets"_s, u"IntroMacSharedBudgets"_s,
             AppLanguage::localized("Splitting costs\nwith someone?"),
             AppLanguage::localized("Make a budget with a partner or housemates. Everyone sees "
                                    "the purchases linked to it, and nothing else."),
             AppLanguage::localized(
                     "A shared budget showing the total spent and each person's share.")},
            {IntroPage::tags, u"IntroTags"_s, u"IntroMacTags"_s,
             AppLanguage::localized("Spending that\nbelongs together?"),
             AppLanguage::localized("Tag it, like a trip or a gift. Then see the total for that "
                                    "tag in one place."),
             AppLanguage::localized(
                     "A tag showing what went out and the purchases that carry it.")},
            {IntroPage::budgets, u"IntroBudgets"_s, u"IntroMacBudgets"_s,
             AppLanguage::localized("Want to stay\non track?"),
             AppLanguage::localized("Set a budget for each kind of spending. The planner shows "
                                    "what you planned next to what you spent."),
             AppLanguage::localized("The Budgets screen with a progress bar for each budget.")},
    };
}
