// A transaction's tags section on its detail, for the view: the removable chips, "No tags yet",
// the error line, and the transaction's TransactionTagsViewModel, which the tag picker shares so
// that a change made there shows in the chips at once. Changes of the same transaction made
// elsewhere reach it through adopt().
//
// Main thread only. The model is made once, from the first transaction given; a later one
// changes nothing. An add or remove under way when the section goes still completes and
// announces its change.
#pragma once

#include "Models/TransactionChanges.h"
#include "Networking/Requests/TransactionTagRef.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Tags/TagRetry.h"
#include "ViewModels/Tags/TransactionTagsViewModel.h"
#include "ViewModels/Tags/WriteOutliving.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlparserstatus.h>

#include <array>
#include <memory>
#include <optional>

class TagServicing;

// One removable chip.
struct TransactionTagChip
{
    QString id;
    // As the user typed it; views show it as plain text.
    QString name;
    // "Remove tag " and the name, for the chip's remove button.
    QString removeLabel;

    static std::array<ListRole<TransactionTagChip>, 3> roles();
};

class TransactionTagsScreen
    : public QObject
    , public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    // A Transaction as the models hand it over; only the first one given counts.
    Q_PROPERTY(QVariant transaction READ transaction WRITE setTransaction NOTIFY started)
    // The id of the transaction shown; empty before the section starts.
    Q_PROPERTY(QString transactionId READ transactionId NOTIFY started)
    Q_PROPERTY(KeyedListModelBase *chips READ chips CONSTANT)
    Q_PROPERTY(bool hasTags READ hasTags NOTIFY changed)
    // Empty when there is nothing to show.
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    struct Dependencies
    {
        std::shared_ptr<TagServicing> service;
        std::shared_ptr<TransactionChanges> changes;
        TagWait wait = &Async::sleep;
    };

    // Over its installed wiring, which the tag pickers share.
    explicit TransactionTagsScreen(QObject *parent = nullptr);
    TransactionTagsScreen(const Transaction &transaction, Dependencies dependencies,
                          QObject *parent = nullptr);
    ~TransactionTagsScreen() override;

    QVariant transaction() const;
    void setTransaction(const QVariant &transaction);
    QString transactionId() const;
    KeyedListModelBase *chips() { return &m_chips; }
    bool hasTags() const;
    QString error() const;

    // None before the section starts.
    TransactionTagsViewModel *model() const;

    void classBegin() override { }
    void componentComplete() override;

    // No confirmation; dropped while another add or remove runs.
    Q_INVOKABLE void remove(const QString &tagID);
    // A copy of the same transaction changed elsewhere; another transaction changes nothing.
    Q_INVOKABLE void adopt(const QVariant &transaction);

Q_SIGNALS:
    void started();
    void changed();

private:
    void start(Transaction transaction, Dependencies dependencies);
    void rebuildChips();

    std::optional<Transaction> m_pending;
    KeyedListModel<TransactionTagChip> m_chips;
    using Model = WriteOutliving<TransactionTagsViewModel, &TransactionTagsViewModel::isWorking,
                                 &TransactionTagsViewModel::isWorkingChanged>;
    std::unique_ptr<Model> m_model;
};
