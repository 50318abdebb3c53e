/*
 * Builds the lines of the flat month list and publishes them as roles. Each factory fills one of
 * the two payloads, the section or the row, and leaves the other at its defaults; isHeader records
 * which one counts, and the roles consult it before reading a payload.
 */
#include "ViewModels/Transactions/TransactionMonthLine.h"

using namespace Qt::StringLiterals;

TransactionMonthLine TransactionMonthLine::header(TransactionSectionRow section, bool endsSection)
{
    TransactionMonthLine line;
    // The id is copied out twice before the section is moved into the line below; moving first
    // would leave both ids reading a moved-from string.
    line.id = section.id;
    line.sectionID = section.id;
    line.isHeader = true;
    line.endsSection = endsSection;
    line.section = std::move(section);
    return line;
}

TransactionMonthLine TransactionMonthLine::transaction(const QString &sectionID,
                                                       SectionTransactionRow row, bool endsSection)
{
    TransactionMonthLine line;
    // Section "expense_food" and row "42" give "expense_food/42", so a transaction's line never
    // takes the id of its own header.
    line.id = sectionID + u'/' + row.id;
    line.sectionID = sectionID;
    line.endsSection = endsSection;
    line.row = std::move(row);
    return line;
}

std::array<ListRole<TransactionMonthLine>, 6> TransactionMonthLine::roles()
{
    return {listRole<&TransactionMonthLine::id>("id"),
            listRole<&TransactionMonthLine::sectionID>("sectionID"),
            listRole<&TransactionMonthLine::isHeader>("isHeader"),
            listRole<&TransactionMonthLine::endsSection>("endsSection"),
            ListRole<TransactionMonthLine> {"section",
                                            [](const TransactionMonthLine &line) {
                                                // The unused payload is given as an empty QVariant,
                                                // not as a map of default values.
                                                return line.isHeader
                                                        ? QVariant(roleValues(line.section))
                                                        : QVariant();
                                            }},
            ListRole<TransactionMonthLine> {"row", [](const TransactionMonthLine &line) {
                                                return line.isHeader
                                                        ? QVariant()
                                                        : QVariant(roleValues(line.row));
                                            }}};
}
