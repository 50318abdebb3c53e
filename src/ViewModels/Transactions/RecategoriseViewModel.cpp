/*
 * Holds the user's pick for one transaction and sends it to the service. The setters and the
 * saving and stale flags all feed canSave(), which save() checks before it starts. A save makes
 * one try, plus a second after a pause if the bank is busy, and then either stores and publishes
 * the response or passes the exception to fail(), which turns it into a sentence. Error sentences
 * are kept as functions that build the text, not as finished strings.
 */
#include "ViewModels/Transactions/RecategoriseViewModel.h"

#include "Models/TransactionChanges.h"
#include "Networking/APIError.h"
#include "Networking/CodedRefusal.h"
#include "Platform/Async.h"
#include "Services/Recategorising.h"
#include "Shared/AppLanguage.h"
#include "Shared/CategoryName.h"
#include "Shared/GraphemePrefix.h"

#include <QStringList>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int descriptionLabelLimit = 50;

std::optional<RecategoriseViewModel::Choice> initialChoice(const Transaction &transaction)
{
    if (!transaction.category)
        return std::nullopt;
    // A category text that matches no budget category leaves nothing picked, so canSave() stays
    // false until the user chooses.
    if (const auto category = BudgetCategory::fromRawValue(*transaction.category))
        return RecategoriseViewModel::Choice {*category};
    return std::nullopt;
}

QString refusalText(const CodedRefusal &refusal)
{
    // Checked before the service's own message, so a bank still busy after the second try gets
    // this wording whatever the refusal says.
    if (refusal.isRetryableConflict())
        return AppLanguage::localized(
                "Your bank is still updating this transaction. Try again in a moment.");
    if (refusal.invalidFields().contains(u"alwaysForMerchant"_s))
        return AppLanguage::localized("There is no merchant name to match, so a rule can't be "
                                      "saved. Turn off Always for this merchant and save again.");
    // An empty "detail" would leave the user with nothing to read.
    if (refusal.message() && !refusal.message()->isEmpty())
        return *refusal.message();
    return AppLanguage::localized("Couldn't change the category. Please try again.");
}

} // namespace

// The first choice is read from m_transaction, not from the parameter, which has been moved from
// by then. This relies on m_transaction being declared before m_choice.
RecategoriseViewModel::RecategoriseViewModel(Transaction transaction,
                                             std::shared_ptr<Recategorising> service,
                                             std::shared_ptr<TransactionChanges> changes,
                                             std::chrono::milliseconds pause, Async::Sleep sleep,
                                             QObject *parent)
    : QObject(parent)
    , m_transaction(std::move(transaction))
    , m_service(std::move(service))
    , m_changes(std::move(changes))
    , m_pause(pause)
    , m_sleep(std::move(sleep))
    , m_choice(initialChoice(m_transaction))
{ }

QString RecategoriseViewModel::merchantLabel(const Transaction &transaction)
{
    // A name made only of blanks trims to nothing and falls through to the description, just as a
    // missing one does.
    const QString merchant = transaction.merchantName.value_or(QString()).trimmed();
    if (!merchant.isEmpty())
        return merchant;
    const QString description = transaction.description.value_or(QString()).trimmed();
    // Trimmed again because the cut can fall right after a space between two words.
    return graphemePrefix(description, descriptionLabelLimit).trimmed();
}

QString RecategoriseViewModel::targetLabel(const Transaction &transaction)
{
    const QString label = merchantLabel(transaction);
    return label.isEmpty() ? AppLanguage::localized("this transaction") : label;
}

std::optional<QString>
RecategoriseViewModel::resultNote(const RecategoriseResponse &response,
                                  const std::optional<QString> &previousCategory)
{
    QStringList sentences;
    if (const auto &left = response.leftSharedBudget) {
        if (previousCategory && !previousCategory->isEmpty()) {
            // A category without a listed name is shown by its raw text.
            const QString previousName = CategoryName::ListedNames::shared()
                                                 ->name(*previousCategory)
                                                 .value_or(*previousCategory);
            sentences.append(AppLanguage::localized("Removed from %1, since it's no longer %2.")
                                     .arg(left->name, previousName));
        } else {
            sentences.append(AppLanguage::localized("Removed from %1, since its category changed.")
                                     .arg(left->name));
        }
    }
    if (response.otherTransactionsUpdated >= 1)
        sentences.append(AppLanguage::localizedPlural("Also changed %n other transactions.",
                                                      response.otherTransactionsUpdated));
    if (sentences.isEmpty())
        return std::nullopt;
    return sentences.join(u' ');
}

void RecategoriseViewModel::setChoice(const std::optional<Choice> &choice)
{
    // Setting the same pick again emits nothing, which also keeps a two-way binding from looping.
    if (choice == m_choice)
        return;
    m_choice = choice;
    // This signal also announces canSaveRule, which depends on the pick.
    Q_EMIT choiceChanged();
    Q_EMIT canSaveChanged();
}

void RecategoriseViewModel::setAlwaysForMerchant(bool always)
{
    if (always == m_alwaysForMerchant)
        return;
    m_alwaysForMerchant = always;
    Q_EMIT alwaysForMerchantChanged();
    Q_EMIT canSaveChanged();
}

bool RecategoriseViewModel::canSaveRule() const
{
    // With nothing picked yet, the merchant label alone decides.
    return !merchantLabel(m_transaction).isEmpty() && !(m_choice && m_choice->isBankCategory());
}

bool RecategoriseViewModel::canSave() const
{
    if (m_isSaving || m_isStale || !m_choice)
        return false;
    // Going back to the bank's category makes sense only if the user has changed it; an unknown
    // flag counts as unchanged.
    if (m_choice->isBankCategory())
        return m_transaction.isRecategorised.value_or(false);
    const auto current = m_transaction.category
            ? BudgetCategory::fromRawValue(*m_transaction.category)
            : std::nullopt;
    // A current category that is missing or not a budget category differs from every pick, so any
    // budget category can be saved over it.
    if (!current || *current != *m_choice->category)
        return true;
    // Same category as now: the save is worth sending only for the rule it adds.
    return m_alwaysForMerchant && canSaveRule();
}

QCoro::Task<> RecategoriseViewModel::save()
{
    if (!canSave())
        co_return;
    const Async::CancellationToken token = m_work.token();
    // Set before the first suspension, so a second save() started meanwhile stops at canSave().
    setSaving(true);
    setError(std::nullopt);
    // Fixed now, so the one retry sends exactly what the first try sent.
    const QString id = m_transaction.id;
    const std::optional<BudgetCategory> category = m_choice->category;
    // The switch can still be on when no rule is possible, for example after the pick moved to the
    // bank's category; the request then goes out without one.
    const bool forMerchant = m_alwaysForMerchant && canSaveRule();

    std::optional<RecategoriseResponse> response;
    // C++ forbids co_await inside a catch handler, so the handlers only record what happened and
    // the retry runs after them.
    std::exception_ptr failure;
    bool busy = false;
    try {
        auto sending = m_service->recategorise(id, category, forMerchant, token);
        response = co_await sending;
    } catch (const CodedRefusal &refusal) {
        // Only a retryable conflict leads to a second try; any other refusal or exception goes
        // straight to fail().
        busy = refusal.isRetryableConflict();
        failure = std::current_exception();
    } catch (...) {
        failure = std::current_exception();
    }
    if (busy) {
        // The second round alone decides the outcome from here. If it is refused as busy too, that
        // refusal is reported and there is no third try.
        failure = nullptr;
        try {
            auto pausing = m_sleep(m_pause, token);
            co_await pausing;
            auto sending = m_service->recategorise(id, category, forMerchant, token);
            response = co_await sending;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // Must come before any member is touched: a cancelled token can mean the model has been
    // destroyed while this coroutine was suspended. Up to here the results sit in locals.
    if (token.isCancelled())
        co_return;
    if (response) {
        // Stored before the signal and the feed, so that whoever they reach can already read
        // saved().
        m_saved = std::move(response);
        Q_EMIT savedChanged();
        m_changes->publishRecategorise(*m_saved);
    } else {
        fail(failure);
    }
    // Cleared last: while the listeners above run, canSave() is still false and they cannot start
    // another save.
    setSaving(false);
}

void RecategoriseViewModel::fail(std::exception_ptr failure)
{
    try {
        // Rethrown to pick the sentence by exception type. Each branch sets an error, so a failed
        // save that was not cancelled does not end silently.
        std::rethrow_exception(failure);
    } catch (const CodedRefusal &refusal) {
        if (refusal.statusCode() == 404) {
            // Marks the model stale before the feed hears of it, so canSave() is already false for
            // its listeners. Nothing here sets the flag back.
            setStale(true);
            setError(LocalizedText([] {
                return AppLanguage::localized(
                        "Your bank has updated this transaction, so it can't be changed from here. "
                        "Close this and find it again in your list.");
            }));
            m_changes->publishReplaced(m_transaction.id);
        } else {
            // The refusal is captured by copy because the text function outlives this handler, and
            // with it the caught reference.
            setError(LocalizedText([refusal] { return refusalText(refusal); }));
        }
    } catch (const APIError &error) {
        setError(LocalizedText([error] { return error.errorDescription(); }));
    } catch (...) {
        setError(LocalizedText([] {
            return AppLanguage::localized("Couldn't change the category. Please try again.");
        }));
    }
}

void RecategoriseViewModel::setSaving(bool saving)
{
    if (saving == m_isSaving)
        return;
    // The setters write the field before emitting, since slots read the new value back through the
    // getters.
    m_isSaving = saving;
    Q_EMIT isSavingChanged();
    Q_EMIT canSaveChanged();
}

void RecategoriseViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}

void RecategoriseViewModel::setStale(bool stale)
{
    if (stale == m_isStale)
        return;
    m_isStale = stale;
    Q_EMIT isStaleChanged();
    Q_EMIT canSaveChanged();
}
