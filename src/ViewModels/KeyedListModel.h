// A list that a view shows: rows are value structs keyed by an id, and a new list replaces the
// old one through row changes rather than a reset, so that delegates keep their identity (scroll
// position, focus, a field being edited) across updates.
//
// A row type declares its roles once; its member `id` is the key unless the model names another:
//
//     struct Entry
//     {
//         QString id;
//         QString title;
//         static std::array<ListRole<Entry>, 2> roles()
//         {
//             return {listRole<&Entry::id>("id"), listRole<&Entry::title>("title")};
//         }
//     };
//
// replace() removes the rows whose ids have gone (a run of neighbours at once), moves each row
// that changed place up to its new place, inserts the new ones (a run at once), and reports
// dataChanged only for rows whose role values changed, naming those roles. Values are compared
// as QVariants, so a member's type needs operator==. A row type that has operator== itself is
// compared whole first, and role by role only where it differs: a refresh of a long list leaves
// most rows as they were, and reading every role of each row twice costs more than the list's
// making. Such an operator== must weigh every member a role reads.
// Ids must be unique within a list: a list with a repeated id is refused with a warning naming it
// and the model keeps the rows it had.
//
// Main thread only.
#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QVariant>
#include <QVariantMap>

#include <concepts>
#include <type_traits>
#include <utility>

template<typename Row> struct ListRole
{
    const char *name;
    QVariant (*value)(const Row &);
};

namespace KeyedListDetail {
template<typename> struct MemberOf;
template<typename Class, typename Member> struct MemberOf<Member Class::*>
{
    using Type = Class;
};
} // namespace KeyedListDetail

// The role named name reads the row's member as it is.
template<auto member>
ListRole<typename KeyedListDetail::MemberOf<decltype(member)>::Type> listRole(const char *name)
{
    using Row = typename KeyedListDetail::MemberOf<decltype(member)>::Type;
    return {name, [](const Row &row) {
                return QVariant::fromValue(row.*member);
            }};
}

// Every role's value of a row, by role name: a row a view reads whole from one role of another
// model.
template<typename Row> QVariantMap roleValues(const Row &row)
{
    QVariantMap values;
    for (const auto &listRole : Row::roles())
        values.insert(QString::fromUtf8(listRole.name), listRole.value(row));
    return values;
}

// What QML sees of every keyed list: its rows through the roles, and their count.
class KeyedListModelBase : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    int count() const { return rowCount(); }
    // The row's values by role name, for a view that needs one row outside a delegate; empty
    // for a row that is not there.
    Q_INVOKABLE QVariantMap get(int row) const;

Q_SIGNALS:
    void countChanged();

protected:
    // Reports the id a replacement was refused for.
    static void warnDuplicateId(const QVariant &id);
};

// Keyed by the member `key`, the row's id unless told otherwise.
template<typename Row, auto key = &Row::id> class KeyedListModel final : public KeyedListModelBase
{
public:
    using Id = std::remove_cvref_t<decltype(std::declval<const Row &>().*key)>;

    using KeyedListModelBase::KeyedListModelBase;

    const QList<Row> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto roles = Row::roles();
        const auto roleIndex = role - Qt::UserRole - 1;
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
            || roleIndex < 0 || roleIndex >= int(roles.size()))
            return {};
        return roles[roleIndex].value(m_rows.at(index.row()));
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        int role = Qt::UserRole + 1;
        for (const auto &listRole : Row::roles())
            names.insert(role++, listRole.name);
        return names;
    }

    // Returns false, changing nothing, when two rows share an id.
    bool replace(QList<Row> rows)
    {
        QSet<Id> newIds;
        for (const auto &row : std::as_const(rows)) {
            if (newIds.contains(row.*key)) {
                warnDuplicateId(QVariant::fromValue(row.*key));
                return false;
            }
            newIds.insert(row.*key);
        }
        const auto countBefore = m_rows.size();
        removeRowsNotIn(newIds);
        QSet<Id> kept;
        for (const auto &row : std::as_const(m_rows))
            kept.insert(row.*key);
        for (qsizetype at = 0; at < rows.size();) {
            if (!kept.contains(rows.at(at).*key)) {
                at = insertRun(rows, at, kept);
                continue;
            }
            if (m_rows.at(at).*key != rows.at(at).*key)
                moveHere(rows.at(at).*key, at);
            update(at, std::move(rows[at]));
            ++at;
        }
        if (m_rows.size() != countBefore)
            Q_EMIT countChanged();
        return true;
    }

private:
    // From the end, one signal for each run of neighbouring rows that go.
    void removeRowsNotIn(const QSet<Id> &ids)
    {
        for (auto last = m_rows.size() - 1; last >= 0; --last) {
            if (ids.contains(m_rows.at(last).*key))
                continue;
            auto first = last;
            while (first > 0 && !ids.contains(m_rows.at(first - 1).*key))
                --first;
            beginRemoveRows({}, int(first), int(last));
            m_rows.remove(first, last - first + 1);
            endRemoveRows();
            last = first;
        }
    }

    // Inserts the run of new rows that starts at `at`; returns the index after it.
    qsizetype insertRun(QList<Row> &rows, qsizetype at, const QSet<Id> &kept)
    {
        auto end = at;
        while (end < rows.size() && !kept.contains(rows.at(end).*key))
            ++end;
        beginInsertRows({}, int(at), int(end - 1));
        for (auto row = at; row < end; ++row)
            m_rows.insert(row, std::move(rows[row]));
        endInsertRows();
        return end;
    }

    // The row with id sits further down, since the rows above `at` already match.
    void moveHere(const Id &id, qsizetype at)
    {
        auto from = at + 1;
        while (m_rows.at(from).*key != id)
            ++from;
        beginMoveRows({}, int(from), int(from), {}, int(at));
        m_rows.move(from, at);
        endMoveRows();
    }

    void update(qsizetype at, Row row)
    {
        if constexpr (std::equality_comparable<Row>) {
            if (m_rows.at(at) == row)
                return;
        }
        QList<int> changed;
        int role = Qt::UserRole + 1;
        for (const auto &listRole : Row::roles()) {
            if (listRole.value(m_rows.at(at)) != listRole.value(row))
                changed.append(role);
            ++role;
        }
        m_rows[at] = std::move(row);
        if (!changed.isEmpty())
            Q_EMIT dataChanged(index(int(at)), index(int(at)), changed);
    }

    QList<Row> m_rows;
};
