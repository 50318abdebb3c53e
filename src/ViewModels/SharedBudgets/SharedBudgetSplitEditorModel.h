// The split of a shared budget's limit as its form edits it: equal or a whole percent per member,
// each member's part of the limit as an amount, and what is wrong with a custom split. It only
// edits the draft it was given, through the draft's own operations, and tells the form after each
// change (draftEdited); whether the split may be saved is the form's decision.
//
// Main thread only. Every property notifies only on a real change.
#pragma once

#include "Models/SharedBudgetMember.h"
#include "Networking/Requests/SharedBudgetSplitDraft.h"
#include "Platform/Decimal.h"
#include "ViewModels/KeyedListModel.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>

struct SharedBudgetSplitRow
{
    QString memberId;
    // "<name> (you)" for the signed-in user.
    QString name;
    QString amountText;
    // The stored percent as a whole number, the field's text.
    QString percentText;
    // "<percent> percent", shown in equal mode.
    QString percentLabel;
    // "Percent for <name>", the field's accessible name.
    QString fieldName;

    static std::array<ListRole<SharedBudgetSplitRow>, 6> roles();
};

using SharedBudgetSplitRowModel
        = KeyedListModel<SharedBudgetSplitRow, &SharedBudgetSplitRow::memberId>;

class SharedBudgetSplitEditorModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isCustom READ isCustom WRITE setCustom NOTIFY draftEdited)
    Q_PROPERTY(KeyedListModelBase *rows READ rowsModel CONSTANT)
    // Empty when the split has no problem.
    Q_PROPERTY(QString problem READ problem NOTIFY textsChanged)
    // "Adds up to 100 percent." for a custom split without a problem; empty otherwise.
    Q_PROPERTY(QString total READ total NOTIFY textsChanged)

public:
    explicit SharedBudgetSplitEditorModel(QObject *parent = nullptr);

    // The members in the order the rows show them; `limit` and `currency` give the amounts.
    void show(const SharedBudgetSplitDraft &draft, const QList<SharedBudgetMember> &members,
              Decimal limit, const QString &currency);
    void setLimit(Decimal limit);
    const SharedBudgetSplitDraft &draft() const { return m_draft; }

    bool isCustom() const { return m_draft.mode == SharedBudgetSplitMode::custom; }
    void setCustom(bool custom);
    SharedBudgetSplitRowModel *rowsModel() { return &m_rows; }
    QString problem() const;
    QString total() const;

    // What the member's field now holds: only its numeric characters count; see percentTyped().
    Q_INVOKABLE void typePercent(const QString &memberId, const QString &typed);
    // The stored percent of the member's first share; 0 when the draft has none for them.
    qint64 percent(const QString &memberId) const;

    // The whole number in what was typed: every character that is not numeric is dropped, and
    // what is left is read as base-10 digits. Nothing left, numerals other than the ASCII digits,
    // or a number too large give 0. Never clamped.
    static qint64 percentTyped(const QString &typed);

Q_SIGNALS:
    void draftEdited();
    void textsChanged();

private:
    void rebuild();

    SharedBudgetSplitDraft m_draft;
    QList<SharedBudgetMember> m_members;
    Decimal m_limit;
    QString m_currency;
    SharedBudgetSplitRowModel m_rows;
};
