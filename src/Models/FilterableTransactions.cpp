#include "Models/FilterableTransactions.h"
#include "Shared/WireMoney.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Merchant names and descriptions are nearly all ASCII, which lower-cases unit by unit here
// without a copy; a text with anything else is lower-cased whole by QString::toLower(), since a
// unit there may lower-case into two or belong to a surrogate pair.
void appendLowerCased(QString &run, const QString &text)
{
    const std::u16string_view units(QStringView(text).utf16(), std::size_t(text.size()));
    // Whether any unit is beyond ASCII, without a branch for each.
    char16_t everyBit = 0;
    for (const char16_t unit : units)
        everyBit |= unit;
    if (everyBit >= 0x80) {
        run.append(text.toLower());
        return;
    }
    const qsizetype start = run.size();
    run.resize(start + text.size());
    std::transform(units.begin(), units.end(), run.begin() + start, [](char16_t unit) {
        return QChar(unsigned(unit) - u'A' < 26u ? char16_t(unit + (u'a' - u'A')) : unit);
    });
}

// Numbers the distinct texts as they are met, while a list is prepared.
class SearchedTexts
{
public:
    SearchedTexts(QString &run, std::vector<qsizetype> &starts)
        : m_run(run)
        , m_starts(starts)
    { }

    int code(const OptionalText &text)
    {
        static const QString absent;
        const QString &key = text ? *text : absent;
        if (const auto known = m_codes.constFind(key); known != m_codes.cend())
            return *known;
        const int next = int(m_codes.size());
        m_codes.insert(key, next);
        appendLowerCased(m_run, key);
        m_starts.push_back(m_run.size());
        return next;
    }

private:
    QString &m_run;
    std::vector<qsizetype> &m_starts;
    QHash<QString, int> m_codes;
};

} // namespace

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
    // The distinct merchant names and descriptions lower-cased, end to end in the order they
    // were met; an absent one is the empty text. A long history repeats a few hundred of them in
    // all its rows.
    QString searchedText;
    // Where text k begins in searchedText; one more entry marks the end.
    std::vector<qsizetype> textStarts {0};
    // Each row's merchant name and description, as numbers of their texts.
    std::vector<std::array<int, 2>> rowTexts;

    int code(const QString &text)
    {
        if (const auto known = codes.constFind(text); known != codes.cend())
            return *known;
        const int next = int(codes.size());
        codes.insert(text, next);
        return next;
    }
};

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
    columns->rowTexts.reserve(count);
    SearchedTexts searched(columns->searchedText, columns->textStarts);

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
        columns->amounts.push_back(transaction.originalAmount
                                           ? WireMoney::read(*transaction.originalAmount)
                                           : transaction.amountValue());
        columns->rowTexts.push_back(
                {searched.code(transaction.merchantName), searched.code(transaction.description)});
    }
    columns->tagStarts.push_back(qsizetype(columns->tagIds.size()));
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

FilterableTransactions::TextMatches
FilterableTransactions::textsContaining(QStringView lowerCasedQuery) const
{
    const QStringView text(m_columns->searchedText);
    const std::vector<qsizetype> &starts = m_columns->textStarts;
    TextMatches matches(starts.size() - 1, false);
    std::size_t textIndex = 0;
    for (qsizetype from = 0;;) {
        const qsizetype match = text.indexOf(lowerCasedQuery, from);
        if (match < 0)
            return matches;
        while (starts[textIndex + 1] <= match)
            ++textIndex;
        if (match + lowerCasedQuery.size() <= starts[textIndex + 1]) {
            matches[textIndex] = true;
            // The text matches once, however often it holds the query.
            from = starts[textIndex + 1];
        } else {
            // The match runs on into the next text.
            from = match + 1;
        }
    }
}

bool FilterableTransactions::rowContains(const TextMatches &matches, qsizetype row) const
{
    const auto [merchantName, description] = m_columns->rowTexts[std::size_t(row)];
    return matches[std::size_t(merchantName)] || matches[std::size_t(description)];
}
