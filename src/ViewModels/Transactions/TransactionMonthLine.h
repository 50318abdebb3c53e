// One line of the transactions screen's narrow month list: a section's header (a day with its
// net, or a category group with its badge and total) or one of the section's transactions under
// it. The month is one flat list of lines, so that its view makes only the lines in sight: a
// month of a long history holds a thousand transactions and more. A closed category shows its
// header alone.
#pragma once

#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Transactions/SectionTransactionRow.h"
#include "ViewModels/Transactions/TransactionSectionRow.h"

#include <QString>

#include <array>

struct TransactionMonthLine
{
    // The section's id for its header; the section's and the transaction's for a transaction.
    QString id;
    QString sectionID;
    bool isHeader = false;
    // The last line of its section, where its card ends.
    bool endsSection = false;
    // A header's values; empty for a transaction.
    TransactionSectionRow section;
    // A transaction's values; empty for a header.
    SectionTransactionRow row;

    static TransactionMonthLine header(TransactionSectionRow section, bool endsSection);
    static TransactionMonthLine transaction(const QString &sectionID, SectionTransactionRow row,
                                            bool endsSection);
    // The header's and the transaction's values are the roles "section" and "row", each by
    // role name.
    static std::array<ListRole<TransactionMonthLine>, 6> roles();

    // Whole lines compare at once, which spares a refresh reading every role of a month's
    // thousand lines twice.
    friend bool operator==(const TransactionMonthLine &, const TransactionMonthLine &) = default;
};
