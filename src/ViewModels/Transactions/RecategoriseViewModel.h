// The change-category sheet's model: one transaction, the category the user picks, whether the
// pick also becomes a rule for the merchant, and the save. A bank still busy with the transaction
// gets one more try after a pause; every refusal ends in a sentence; a saved change, or a
// transaction the bank has replaced, is announced on the shared TransactionChanges feed.
//
// Main thread only; bound to its sheet: destroying the model stops a running save, which then
// changes nothing.
#pragma once

#include "Models/RecategoriseResponse.h"
#include "Models/Transaction.h"
#include "Platform/Async.h"
#include "Platform/CancellationToken.h"
#include "Shared/BudgetCategory.h"
#include "Shared/LocalizedMessage.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

class Recategorising;
class TransactionChanges;

class RecategoriseViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool alwaysForMerchant READ alwaysForMerchant WRITE setAlwaysForMerchant NOTIFY
                       alwaysForMerchantChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(bool isStale READ isStale NOTIFY isStaleChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY canSaveChanged)
    Q_PROPERTY(bool canSaveRule READ canSaveRule NOTIFY choiceChanged)

public:
    // What the user picked: a budget category, or none to go back to the one the bank gave.
    struct Choice
    {
        std::optional<BudgetCategory> category;

        static Choice bankCategory() { return {}; }
        bool isBankCategory() const { return !category; }
        friend bool operator==(const Choice &, const Choice &) = default;
    };

    // Starts on the transaction's own category when its text is exactly a budget category's.
    // The sleep waits out the pause before a busy bank is asked again.
    RecategoriseViewModel(Transaction transaction, std::shared_ptr<Recategorising> service,
                          std::shared_ptr<TransactionChanges> changes,
                          std::chrono::milliseconds pause = std::chrono::milliseconds(600),
                          Async::Sleep sleep = Async::sleep, QObject *parent = nullptr);

    // The merchant's name trimmed of blanks and line breaks; without one, the description's
    // first 50 characters (grapheme clusters), trimmed; possibly empty.
    static QString merchantLabel(const Transaction &transaction);
    // merchantLabel(), or "this transaction" when that is empty.
    static QString targetLabel(const Transaction &transaction);
    // What else a saved change did, as sentences joined by a space: the shared budget the
    // transaction left (named by the previous category's listed name when there was one) and
    // the count of other transactions the rule changed; none when it did nothing else.
    static std::optional<QString> resultNote(const RecategoriseResponse &response,
                                             const std::optional<QString> &previousCategory);

    const Transaction &transaction() const { return m_transaction; }
    const std::optional<Choice> &choice() const { return m_choice; }
    void setChoice(const std::optional<Choice> &choice);
    bool alwaysForMerchant() const { return m_alwaysForMerchant; }
    void setAlwaysForMerchant(bool always);
    bool isSaving() const { return m_isSaving; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    // Once the service said the bank replaced the transaction, nothing more can be saved.
    bool isStale() const { return m_isStale; }
    // The service's answer to the save that succeeded.
    const std::optional<RecategoriseResponse> &saved() const { return m_saved; }

    // A rule needs a merchant label to match, and means nothing for the bank's own category.
    bool canSaveRule() const;
    // Not while saving or stale, not without a pick; the bank's category only for a transaction
    // the user changed before; the category it already has only to add the merchant rule.
    bool canSave() const;

    // Sends the pick (a no-op when canSave() is false). Never throws: a failure ends in error.
    QCoro::Task<> save();

Q_SIGNALS:
    void choiceChanged();
    void alwaysForMerchantChanged();
    void isSavingChanged();
    void errorChanged();
    void isStaleChanged();
    // Every time a save succeeds.
    void savedChanged();
    void canSaveChanged();

private:
    void fail(std::exception_ptr failure);
    void setSaving(bool saving);
    void setError(const std::optional<LocalizedText> &error);
    void setStale(bool stale);

    const Transaction m_transaction;
    const std::shared_ptr<Recategorising> m_service;
    const std::shared_ptr<TransactionChanges> m_changes;
    const std::chrono::milliseconds m_pause;
    const Async::Sleep m_sleep;
    std::optional<Choice> m_choice;
    bool m_alwaysForMerchant = false;
    bool m_isSaving = false;
    LocalizedMessage m_error {this, &RecategoriseViewModel::errorChanged};
    bool m_isStale = false;
    std::optional<RecategoriseResponse> m_saved;
    // Last: destroying the model stops its save while every other member still stands.
    Async::CancellationScope m_work;
};
