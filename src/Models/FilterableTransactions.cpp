#include "Models/FilterableTransactions.h"
#include "Shared/WireMoney.h"

#include <QHash>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

struct FilterableTransactions::Columns
{
    QList<Transaction> transactions;
    // Every distinct text among the types, categories and tag ids, numbered as it was met.
    QHash<QString, int> codes;
    std::vector<int> types;
    std::vector<std::optional<int>> categories;
    // Every row's tag ids end to end; row r's run from tagStarts[r] up to tagStarts[r + 1].
    std::vector<int> tagIds;
    std::vector<qsizetype> tagStarts;
    // Whether each row came with a tag list at all.
    std::vector<bool> tagLists;
    std::vector<std::optional<qint64>> instants;
    std::vector<std::optional<Decimal>> amounts;
    // Each row's merchant name then its description, lower-cased, an absent one as an empty text.
    QString searchedText;
    // Where text k begins in searchedText: row r's merchant name is text 2r and its description
    // text 2r + 1; one more entry marks the end.
    std::vector<qsizetype> textStarts;

    int code(const QString &text)
    {
        if (const auto known = codes.constFind(text); known != codes.cend())
            return *known;
        const int next = int(codes.size());
        codes.insert(text, next);
        return next;
    }
};

namespace {

// Merchant names and descriptions are nearly all ASCII, which lower-cases unit by unit here
// without a copy; a text with anything else is lower-cased whole by QString::toLower(), since a
// unit there may lower-case into two or belong to a surrogate pair.
void appendLowerCased(QString &run, const std::optional<QString> &text)
{
    if (!text)
        return;
    const std::u16string_view units(QStringView(*text).utf16(), std::size_t(text->size()));
    // Whether any unit is beyond ASCII, without a branch for each.
    char16_t everyBit = 0;
    for (const char16_t unit : units)
        everyBit |= unit;
    if (everyBit >= 0x80) {
        run.append(text->toLower());
        return;
    }
    const qsizetype start = run.size();
    run.resize(start + text->size());
    std::transform(units.begin(), units.end(), run.begin() + start, [](char16_t unit) {
        return QChar(unsigned(unit) - u'A' < 26u ? char16_t(unit + (u'a' - u'A')) : unit);
    });
}

} // namespace

FilterableTransactions::FilterableTransactions()
    : FilterableTransactions(QList<Transaction>())
{ }

FilterableTransactions::FilterableTransactions(QList<Transaction> transactions)
{
    auto columns = std::make_shared<Columns>();
    const std::size_t count = std::size_t(transactions.size());
    columns->types.reserve(count);
    columns->categories.reserve(count);
    columns->tagStarts.reserve(count + 1);
    columns->tagLists.reserve(count);
    columns->instants.reserve(count);
    columns->amounts.reserve(count);
    columns->textStarts.reserve(2 * count + 1);

    for (const Transaction &transaction : std::as_const(transactions)) {
        columns->types.push_back(columns->code(transaction.transactionType));
        columns->categories.push_back(transaction.category
                                              ? std::optional(columns->code(*transaction.category))
                                              : std::nullopt);
        columns->tagStarts.push_back(qsizetype(columns->tagIds.size()));
        columns->tagLists.push_back(transaction.tags.has_value());
        if (transaction.tags) {
            for (const TransactionTagRef &tag : *transaction.tags)
                columns->tagIds.push_back(columns->code(tag.id));
        }
        columns->instants.push_back(transaction.msecsSinceEpoch());
        columns->amounts.push_back(WireMoney::read(
                transaction.originalAmount ? *transaction.originalAmount : transaction.amount));
        columns->textStarts.push_back(columns->searchedText.size());
        appendLowerCased(columns->searchedText, transaction.merchantName);
        columns->textStarts.push_back(columns->searchedText.size());
        appendLowerCased(columns->searchedText, transaction.description);
    }
    columns->tagStarts.push_back(qsizetype(columns->tagIds.size()));
    columns->textStarts.push_back(columns->searchedText.size());
    // Kept as long as the list, so without the room it grew into.
    columns->searchedText.squeeze();
    columns->transactions = std::move(transactions);
    m_columns = std::move(columns);
}

const QList<Transaction> &FilterableTransactions::transactions() const
{
    return m_columns->transactions;
}

qsizetype FilterableTransactions::size() const
{
    return m_columns->transactions.size();
}

int FilterableTransactions::codeOf(const QString &text) const
{
    return m_columns->codes.value(text, -1);
}

int FilterableTransactions::typeCode(qsizetype row) const
{
    return m_columns->types[std::size_t(row)];
}

std::optional<int> FilterableTransactions::categoryCode(qsizetype row) const
{
    return m_columns->categories[std::size_t(row)];
}

bool FilterableTransactions::carriesTagList(qsizetype row) const
{
    return m_columns->tagLists[std::size_t(row)];
}

bool FilterableTransactions::carriesTag(qsizetype row, int tagIdCode) const
{
    const auto first = m_columns->tagIds.cbegin() + m_columns->tagStarts[std::size_t(row)];
    const auto last = m_columns->tagIds.cbegin() + m_columns->tagStarts[std::size_t(row) + 1];
    return std::find(first, last, tagIdCode) != last;
}

std::optional<qint64> FilterableTransactions::msecsSinceEpoch(qsizetype row) const
{
    return m_columns->instants[std::size_t(row)];
}

const std::optional<Decimal> &FilterableTransactions::amount(qsizetype row) const
{
    return m_columns->amounts[std::size_t(row)];
}

qsizetype FilterableTransactions::nextRowContaining(QStringView lowerCasedQuery,
                                                    qsizetype row) const
{
    const QStringView text(m_columns->searchedText);
    const std::vector<qsizetype> &starts = m_columns->textStarts;
    std::size_t textIndex = 2 * std::size_t(row);
    qsizetype from = starts[textIndex];
    for (;;) {
        const qsizetype match = text.indexOf(lowerCasedQuery, from);
        if (match < 0)
            return size();
        while (starts[textIndex + 1] <= match)
            ++textIndex;
        if (match + lowerCasedQuery.size() <= starts[textIndex + 1])
            return qsizetype(textIndex / 2);
        // The match runs on into the next text.
        from = match + 1;
    }
}
