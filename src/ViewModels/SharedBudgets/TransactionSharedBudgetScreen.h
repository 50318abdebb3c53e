// The shared-budget block of a transaction's detail, for the view: the budget it counts in, the
// offer of the budgets of its category (one button, or a chooser whose entries tell same-named
// budgets apart), the note on moved refunds and the last error. The rules live in
// TransactionSharedBudgetViewModel; this only words them.
//
// Main thread only. The model is made once, from the first transaction given, when the view is
// complete; destroying the section stops its requests.
#pragma once

#include "Models/SharedBudgetSummary.h"
#include "Models/Transaction.h"
#include "ViewModels/SharedBudgets/TransactionSharedBudgetViewModel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlparserstatus.h>

#include <memory>
#include <optional>

// What the block says, from the model's state alone; in the language chosen at the moment of the
// call.
struct TransactionSharedBudgetTexts
{
    // "Counts in <name>", "Counts in a shared budget" for a budget not among those loaded, or
    // empty when the transaction counts in none.
    QString linkText;
    // "Add to <name>" for a single offer, "Add to a shared budget" for a choice, else empty.
    QString offerTitle;
    // One per offered budget, in their order, each told apart from the others.
    QStringList choiceTitles;
    // Under a choice: the category of the first offered budget by its listed name.
    QString choiceNote;
    QString refundsNote;

    static TransactionSharedBudgetTexts from(const std::optional<QString> &linkedBudgetID,
                                             const std::optional<SharedBudgetSummary> &linked,
                                             const QList<SharedBudgetSummary> &offered,
                                             qint64 refundsMoved);
};

class TransactionSharedBudgetScreen
    : public QObject
    , public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    // A Transaction as the models hand it over; only the first one given counts.
    Q_PROPERTY(QVariant transaction READ transaction WRITE setTransaction NOTIFY changed)
    Q_PROPERTY(bool showsSection READ showsSection NOTIFY changed)
    Q_PROPERTY(bool canUnlink READ canUnlink NOTIFY changed)
    Q_PROPERTY(bool isWorking READ isWorking NOTIFY changed)
    // Empty when there is nothing to show.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(int offerCount READ offerCount NOTIFY changed)
    Q_PROPERTY(QString linkText READ linkText NOTIFY changed)
    Q_PROPERTY(QString offerTitle READ offerTitle NOTIFY changed)
    Q_PROPERTY(QStringList choiceTitles READ choiceTitles NOTIFY changed)
    Q_PROPERTY(QString choiceNote READ choiceNote NOTIFY changed)
    Q_PROPERTY(QString refundsNote READ refundsNote NOTIFY changed)

public:
    explicit TransactionSharedBudgetScreen(QObject *parent = nullptr);
    ~TransactionSharedBudgetScreen() override;

    QVariant transaction() const;
    void setTransaction(const QVariant &transaction);
    bool showsSection() const { return m_model && m_model->showsSection(); }
    bool canUnlink() const { return m_model && m_model->canUnlink(); }
    bool isWorking() const { return m_model && m_model->isWorking(); }
    QString error() const { return m_model ? m_model->errorText() : QString(); }
    int offerCount() const { return m_offered.size(); }
    const QString &linkText() const { return m_texts.linkText; }
    const QString &offerTitle() const { return m_texts.offerTitle; }
    const QStringList &choiceTitles() const { return m_texts.choiceTitles; }
    const QString &choiceNote() const { return m_texts.choiceNote; }
    const QString &refundsNote() const { return m_texts.refundsNote; }

    void classBegin() override { }
    void componentComplete() override;

    Q_INVOKABLE void reload();
    // The offered budget at that place; nothing while a change runs or for a place not offered.
    Q_INVOKABLE void link(int index);
    Q_INVOKABLE void unlink();
    // A copy of the same transaction changed elsewhere; another transaction changes nothing.
    Q_INVOKABLE void adopt(const QVariant &transaction);

Q_SIGNALS:
    void changed();

private:
    void rebuild();

    std::optional<Transaction> m_pending;
    std::unique_ptr<TransactionSharedBudgetViewModel> m_model;
    QList<SharedBudgetSummary> m_offered;
    TransactionSharedBudgetTexts m_texts;
};
