/*
 * Wraps a RecategoriseViewModel for a sheet that changes one transaction's category. Setting the
 * transaction builds a new model and connects its signals; until then the getters return empty or
 * false and the actions do nothing. pick() and chooseBankCategory() set the model's choice, save()
 * starts the request, and a successful answer comes back through the saved() signal and
 * savedResponse().
 */
#include "ViewModels/Transactions/ChangeCategory.h"

#include "Models/TransactionChanges.h"
#include "Shared/AppLanguage.h"
#include "ViewModels/CppOwnership.h"
#include "ViewModels/ScreenWiring.h"

namespace {

// The pointer is taken by value on purpose: the coroutine keeps its own copy until save() ends. A
// reference would not hold the model once the sheet has let go of it.
QCoro::Task<> saveKeepingAlive(std::shared_ptr<RecategoriseViewModel> model)
{
    co_await model->save();
}

} // namespace

ChangeCategory::ChangeCategory(QObject *parent)
    : QObject(parent)
    , m_dependencies(ScreenWiring<ChangeCategory>::dependencies())
{ }

ChangeCategory::~ChangeCategory() = default;

QVariant ChangeCategory::transaction() const
{
    return m_model ? QVariant::fromValue(m_model->transaction()) : QVariant();
}

void ChangeCategory::setTransaction(const QVariant &transaction)
{
    // A value of another type, null included, is ignored and the current model stays.
    if (transaction.metaType() != QMetaType::fromType<Transaction>())
        return;
    // The old model may live on in a running save. Without this, its late answer would emit
    // saved() for a transaction the sheet no longer shows.
    if (m_model)
        disconnect(m_model.get(), nullptr, this, nullptr);
    m_model = std::make_shared<RecategoriseViewModel>(transaction.value<Transaction>(),
                                                      m_dependencies.service,
                                                      m_dependencies.changes, m_dependencies.pause);
    // The shared_ptr owns the model, so this is settled before modelChanged lets QML fetch the
    // pointer.
    keptByCpp(m_model.get());
    connect(m_model.get(), &RecategoriseViewModel::choiceChanged, this,
            &ChangeCategory::choiceChanged);
    connect(m_model.get(), &RecategoriseViewModel::savedChanged, this, [this] {
        // Only the first answer reaches the caller: the sheet closes with it.
        if (m_model->saved())
            Q_EMIT saved();
        disconnect(m_model.get(), &RecategoriseViewModel::savedChanged, this, nullptr);
    });
    Q_EMIT modelChanged();
    // A new model brings its own choice, so selection and isBankCategoryChosen must be read again
    // as well.
    Q_EMIT choiceChanged();
}

QString ChangeCategory::title() const
{
    if (!m_model)
        return {};
    const QString label = RecategoriseViewModel::merchantLabel(m_model->transaction());
    return label.isEmpty() ? AppLanguage::localized("Transaction", "a movement of money") : label;
}

QString ChangeCategory::bankCallsThis() const
{
    // offersBankCategory() is false without a model, so it has to be tested before m_model is
    // dereferenced.
    if (!offersBankCategory() || !m_model->transaction().originalCategory)
        return {};
    return AppLanguage::localized("Your bank calls this %1")
            .arg(*m_model->transaction().originalCategory);
}

// A transaction that does not say whether it was recategorised counts as not recategorised.
bool ChangeCategory::offersBankCategory() const
{
    return m_model && m_model->transaction().isRecategorised.value_or(false);
}

QString ChangeCategory::bankCategory() const
{
    return m_model ? m_model->transaction().originalCategory.value_or(QString()) : QString();
}

bool ChangeCategory::isBankCategoryChosen() const
{
    return m_model && m_model->choice() && m_model->choice()->isBankCategory();
}

// Empty has two meanings, no choice yet or the bank's category; isBankCategoryChosen() tells them
// apart.
QString ChangeCategory::selection() const
{
    if (!m_model || !m_model->choice() || !m_model->choice()->category)
        return {};
    return m_model->choice()->category->rawValue();
}

QString ChangeCategory::ruleTitle() const
{
    if (!m_model)
        return {};
    return AppLanguage::localized("Always for %1")
            .arg(RecategoriseViewModel::merchantLabel(m_model->transaction()));
}

QString ChangeCategory::ruleDetail() const
{
    if (!m_model)
        return {};
    return AppLanguage::localized("Applies to your other %1 transactions, and to new ones.")
            .arg(RecategoriseViewModel::merchantLabel(m_model->transaction()));
}

void ChangeCategory::pick(const QString &category)
{
    if (!m_model)
        return;
    // choiceChanged is not emitted here: it comes from the model through the connection made in
    // setTransaction().
    if (const auto chosen = BudgetCategory::fromRawValue(category))
        m_model->setChoice(RecategoriseViewModel::Choice {*chosen});
}

void ChangeCategory::chooseBankCategory()
{
    if (m_model)
        m_model->setChoice(RecategoriseViewModel::Choice::bankCategory());
}

void ChangeCategory::save()
{
    // The returned task is dropped, so nothing here waits for it; the outcome arrives through the
    // model's savedChanged.
    if (m_model)
        saveKeepingAlive(m_model);
}

QVariant ChangeCategory::savedResponse() const
{
    if (!m_model || !m_model->saved())
        return {};
    return QVariant::fromValue(*m_model->saved());
}
