/*
 * Exercises a table that maps category values to display labels and can be replaced as a whole
 * while others read it. Replacing it with different contents raises a revision number and signals
 * observers; equal contents do neither. Lookups return nothing for an unlisted value, and the
 * display name falls back from the service's label to the listed name to the value itself. The
 * last test replaces the table while several threads read it.
 */
#include "Shared/CategoryName.h"
#include "TestSupport/QtPrinters.h"

#include <QHash>
#include <QString>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <ostream>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using CategoryName::ListedNames;

// Keys are the category values as the service writes them, and the mapped texts are the labels to
// show.
const QHash<QString, QString> spanishCatalogue {
        {u"Groceries"_s, u"Supermercado"_s},
        {u"Dining"_s, u"Restaurantes"_s},
};

TEST(CategoryNameTest, listsNothingUntilACatalogueIsPublished)
{
    ListedNames names;
    EXPECT_EQ(names.name(u"Groceries"_s), std::nullopt);
    EXPECT_EQ(names.revision(), 0u);

    names.replace(spanishCatalogue);
    EXPECT_EQ(names.name(u"Groceries"_s), u"Supermercado"_s);
    // Keys match by exact case, so a lower-case value is not listed.
    EXPECT_EQ(names.name(u"groceries"_s), std::nullopt);
    EXPECT_EQ(names.name(u"Travel"_s), std::nullopt);
}

TEST(CategoryNameTest, countsARevisionOnlyWhenTheLabelsChange)
{
    ListedNames names;
    int revisions = 0;
    // The signal is emitted on the thread that owns the receiver, so the lambda runs inside
    // replace and the counter is up to date when replace returns.
    QObject::connect(&names, &ListedNames::revisionChanged, &names, [&] { ++revisions; });

    names.replace(spanishCatalogue);
    // Equal contents must leave the revision at 1 and send no second signal.
    names.replace(spanishCatalogue);
    EXPECT_EQ(names.revision(), 1u);
    EXPECT_EQ(revisions, 1);

    QHash<QString, QString> relabelled = spanishCatalogue;
    relabelled[u"Dining"_s] = u"Comer fuera"_s;
    names.replace(relabelled);
    EXPECT_EQ(names.revision(), 2u);
    EXPECT_EQ(names.name(u"Dining"_s), u"Comer fuera"_s);

    // The same labels under other values are another catalogue.
    names.replace({{u"Groceries"_s, u"Supermercado"_s}, {u"Eating out"_s, u"Comer fuera"_s}});
    EXPECT_EQ(names.revision(), 3u);

    // Clearing the table is a change like any other: the revision goes on to 4 instead of starting
    // again at 0.
    names.replace({});
    EXPECT_EQ(names.revision(), 4u);
    EXPECT_EQ(names.name(u"Groceries"_s), std::nullopt);
    EXPECT_EQ(revisions, 4);
}

// An observer that looks a label up when told of a change must find the new one, and must not
// find the table still locked (that would hang here).
TEST(CategoryNameTest, tellsObserversAfterTheNewLabelsAreInPlace)
{
    ListedNames names;
    // Stays empty if the signal comes before the labels are stored, because the table holds
    // nothing until the replace below.
    std::optional<QString> seen;
    QObject::connect(&names, &ListedNames::revisionChanged, &names,
                     [&] { seen = names.name(u"Dining"_s); });

    names.replace(spanishCatalogue);
    EXPECT_EQ(seen, u"Restaurantes"_s);
}

TEST(CategoryNameTest, showsTheServiceLabelThenTheListedNameThenTheValue)
{
    ListedNames names;
    names.replace(spanishCatalogue);
    const struct
    {
        QString value;
        // A label that is empty or only white space counts as missing. Any other is shown
        // untouched, so " Mercado " keeps its spaces.
        std::optional<QString> serviceLabel;
        QString shown;
    } cases[] = {
            {u"Groceries"_s, u"Mercado"_s, u"Mercado"_s},
            {u"Groceries"_s, u" Mercado "_s, u" Mercado "_s},
            {u"Groceries"_s, std::nullopt, u"Supermercado"_s},
            {u"Groceries"_s, u""_s, u"Supermercado"_s},
            {u"Groceries"_s, u" \t\n"_s, u"Supermercado"_s},
            {u"pet_care"_s, std::nullopt, u"pet_care"_s},
            {u"pet_care"_s, u"  "_s, u"pet_care"_s},
            {u"pet_care"_s, u"Mascotas"_s, u"Mascotas"_s},
    };
    for (const auto &[value, serviceLabel, shown] : cases) {
        SCOPED_TRACE(value.toStdString() + " / " + serviceLabel.value_or(u"none"_s).toStdString());
        EXPECT_EQ(names.displayName(value, serviceLabel), shown);
    }
}

TEST(CategoryNameTest, readersOnOtherThreadsSeeOneCatalogueOrTheOther)
{
    ListedNames names;
    const QHash<QString, QString> english {{u"Dining"_s, u"Dining out"_s}};
    // Published before the readers start; otherwise a lookup could find an empty table and be
    // counted as torn.
    names.replace(spanishCatalogue);

    std::atomic<bool> done = false;
    std::atomic<int> torn = 0;
    std::vector<std::thread> readers;
    for (int reader = 0; reader < 4; ++reader) {
        readers.emplace_back([&] {
            while (!done) {
                const std::optional<QString> label = names.name(u"Dining"_s);
                // Both catalogues list Dining, so a missing label is as wrong as a mixed one: an
                // empty optional differs from both texts and is counted.
                if (label != u"Restaurantes"_s && label != u"Dining out"_s)
                    ++torn;
            }
        });
    }
    // Even rounds publish English and odd ones Spanish. As the table starts in Spanish, every
    // round changes it: 1 + 2000 gives the revision 2001 expected below.
    for (int round = 0; round < 2000; ++round)
        names.replace(round % 2 == 0 ? english : spanishCatalogue);
    // Must come before the joins, since the readers loop until they see it.
    done = true;
    for (std::thread &reader : readers)
        reader.join();

    EXPECT_EQ(torn, 0);
    EXPECT_EQ(names.revision(), 2001u);
}

} // namespace
