/*
 * Checks which budgets the widget's configuration offers, how a chosen entity becomes a selection,
 * and which language the titles use. The bench holds the stored summary, the credential and the
 * clock; a test changes these and then asks a fresh query, so what is offered reflects the state
 * at that moment.
 */
#include "Widgets/BudgetIntent.h"

#include "TestSupport/QtPrinters.h"
#include "WidgetTestBench.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace WidgetTestBench;

namespace BudgetIntentTestsFile {

class BudgetIntentTests : public WidgetBench
{
protected:
    BudgetQuery query() { return BudgetQuery(environment().makeLoader); }

    QStringList idsOf(const QList<BudgetEntity> &entities)
    {
        QStringList ids;
        for (const BudgetEntity &entity : entities)
            ids.append(entity.id);
        return ids;
    }
};

TEST_F(BudgetIntentTests, OffersMostAtRiskFirstThenTheStoredBudgetsInOrder)
{
    // The label has spaces around it on purpose: the offered name must keep them unchanged.
    WidgetBudget labelled = benchBudget(u"b3"_s);
    labelled.categoryLabel = u" Holidays "_s;
    storeSummary(benchSummary({benchBudget(u"b1"_s), benchBudget(u"b2"_s), labelled}), clock);

    const QList<BudgetEntity> choices = query().suggestedEntities();
    EXPECT_EQ(idsOf(choices), (QStringList {u"most-at-risk"_s, u"b1"_s, u"b2"_s, u"b3"_s}));
    EXPECT_EQ(choices[0].name, u"Most at risk"_s);
    EXPECT_EQ(choices[3].name, u" Holidays "_s);
    EXPECT_EQ(query().defaultResult(), BudgetEntity::mostAtRisk());
    // The answer follows the stored order and not the order asked for. The repeated b2 comes back
    // once, and the unknown zz is left out without an error.
    EXPECT_EQ(idsOf(query().entities({u"b2"_s, u"b1"_s, u"b2"_s, u"zz"_s})),
              (QStringList {u"b1"_s, u"b2"_s}));
}

TEST_F(BudgetIntentTests, WithoutACredentialASnapshotOrABankOnlyMostAtRiskIsOffered)
{
    EXPECT_EQ(idsOf(query().suggestedEntities()), QStringList {u"most-at-risk"_s})
            << "nothing stored yet";

    WidgetSummary noBank = benchSummary({benchBudget(u"b1"_s)});
    noBank.hasBank = false;
    storeSummary(noBank, clock);
    EXPECT_EQ(idsOf(query().suggestedEntities()), QStringList {u"most-at-risk"_s});

    // A complete summary is stored again first, so the missing credential is the only reason left
    // for offering no budgets.
    storeSummary(benchSummary({benchBudget(u"b1"_s)}), clock);
    credentials->stored.reset();
    EXPECT_EQ(idsOf(query().suggestedEntities()), QStringList {u"most-at-risk"_s});
    EXPECT_EQ(idsOf(query().entities({u"most-at-risk"_s, u"b1"_s})),
              QStringList {u"most-at-risk"_s});
}

TEST_F(BudgetIntentTests, TheSelectionFollowsTheChosenIdAlone)
{
    EXPECT_EQ(SelectBudgetIntent {}.selection(), BudgetSelection::mostAtRisk());
    EXPECT_EQ(SelectBudgetIntent {BudgetEntity::mostAtRisk()}.selection(),
              BudgetSelection::mostAtRisk());
    // Only the ID counts, so an entity with an outdated or changed name still selects the same
    // budget. The outer parentheses are needed because the preprocessor would split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ((SelectBudgetIntent {BudgetEntity {u"b2"_s, u"Renamed"_s}}.selection()),
              BudgetSelection::budget(u"b2"_s));
}

// The host's configuration window is the application's own: its titles speak the language
// chosen in the application, whatever the session prefers.
TEST_F(BudgetIntentTests, TheChoiceAndItsTitlesSpeakTheApplicationsLanguage)
{
    const struct
    {
        const char *choice;
        const char *session;
        QString mostAtRisk;
        QString title;
        QString parameterTitle;
    } cases[] = {
            {"es", "en-US", u"Mayor riesgo"_s, u"Elige un presupuesto"_s, u"Presupuesto"_s},
            {"en", "es-ES", u"Most at risk"_s, u"Choose a budget"_s, u"Budget"_s},
            {"system", "es-ES", u"Mayor riesgo"_s, u"Elige un presupuesto"_s, u"Presupuesto"_s},
    };
    // Names and titles are asked for again after each change of language, so a text kept from an
    // earlier case would fail. Only the system choice lets the session decide.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.choice) + " in " + c.session);
        storeChoice(QString::fromLatin1(c.choice));
        useSession(QString::fromLatin1(c.session));
        EXPECT_EQ(BudgetEntity::mostAtRisk().name, c.mostAtRisk);
        EXPECT_EQ(SelectBudgetIntent::title(), c.title);
        EXPECT_EQ(SelectBudgetIntent::parameterTitle(), c.parameterTitle);
    }
}

} // namespace BudgetIntentTestsFile
