/*
 * Holds the given transaction until the view is complete, then makes the model and turns its state
 * into words. The model's signals and a change of language all lead to rebuild(), which renews the
 * offered budgets and the texts together and emits the single changed() that the properties share.
 * The view picks a budget by its place in that stored offer, so link() looks the place up there
 * and not in the model.
 */
#include "ViewModels/SharedBudgets/TransactionSharedBudgetScreen.h"

#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/CategoryName.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/SharedBudgets/SharedBudgetScreenServices.h"
#include "ViewModels/SharedBudgets/SharedBudgetTexts.h"

TransactionSharedBudgetTexts
TransactionSharedBudgetTexts::from(const std::optional<QString> &linkedBudgetID,
                                   const std::optional<SharedBudgetSummary> &linked,
                                   const QList<SharedBudgetSummary> &offered, qint64 refundsMoved)
{
    TransactionSharedBudgetTexts texts;
    if (linked)
        texts.linkText = AppLanguage::localized("Counts in %1").arg(linked->name);
    else if (linkedBudgetID)
        texts.linkText = AppLanguage::localized("Counts in a shared budget");
    if (offered.size() == 1) {
        texts.offerTitle = AppLanguage::localized("Add to %1").arg(offered.first().name);
    } else if (offered.size() > 1) {
        texts.offerTitle = AppLanguage::localized("Add to a shared budget");
        // The whole offer goes along with each budget, since a title can only be told apart by
        // comparing it with the others.
        for (const SharedBudgetSummary &budget : offered)
            texts.choiceTitles.append(sharedBudgetChoiceTitle(budget, offered));
        // The first budget speaks for the whole offer; a category without a listed name appears as
        // it is stored.
        const QString &category = offered.first().category;
        texts.choiceNote
                = AppLanguage::localized(
                          "More than one of your shared budgets is for %1. Choose the "
                          "one this goes in.")
                          .arg(CategoryName::ListedNames::shared()->name(category).value_or(
                                  category));
    }
    if (refundsMoved > 0)
        texts.refundsNote
                = AppLanguage::localizedPlural("%n matching refunds moved with it.", refundsMoved);
    return texts;
}

TransactionSharedBudgetScreen::TransactionSharedBudgetScreen(QObject *parent)
    : QObject(parent)
{
    // The texts are stored as finished strings, so a new language reaches them only by building
    // them again.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &TransactionSharedBudgetScreen::rebuild);
}

TransactionSharedBudgetScreen::~TransactionSharedBudgetScreen()
{
    // The model is destroyed after m_texts and m_offered, which are declared later. A signal it
    // sent while going would run rebuild() on members already gone.
    if (m_model)
        m_model->disconnect(this);
}

QVariant TransactionSharedBudgetScreen::transaction() const
{
    // Once the model exists its copy is the current one, since linking or adopt() may have changed
    // it; m_pending stays as it was given.
    if (m_model)
        return QVariant::fromValue(m_model->transaction());
    return m_pending ? QVariant::fromValue(*m_pending) : QVariant();
}

void TransactionSharedBudgetScreen::setTransaction(const QVariant &transaction)
{
    // Closed once the model exists; before that, a later transaction replaces the pending one. A
    // value of another type is ignored.
    if (m_model || transaction.metaType() != QMetaType::fromType<Transaction>())
        return;
    m_pending = transaction.value<Transaction>();
    Q_EMIT changed();
}

void TransactionSharedBudgetScreen::componentComplete()
{
    // The model is made nowhere else, so the transaction has to be set before completion.
    if (m_model || !m_pending)
        return;
    const auto services = ScreenWiring<SharedBudgetScreens>::dependencies();
    m_model = std::make_unique<TransactionSharedBudgetViewModel>(*m_pending, services.sharedBudgets,
                                                                 services.changes);
    // Connected before reload(), so that no change made by the first load is missed.
    connect(m_model.get(), &TransactionSharedBudgetViewModel::derivedChanged, this,
            &TransactionSharedBudgetScreen::rebuild);
    for (const auto signal : {&TransactionSharedBudgetViewModel::isWorkingChanged,
                              &TransactionSharedBudgetViewModel::errorChanged,
                              &TransactionSharedBudgetViewModel::refundsMovedChanged})
        connect(m_model.get(), signal, this, &TransactionSharedBudgetScreen::rebuild);
    reload();
}

void TransactionSharedBudgetScreen::reload()
{
    if (m_model)
        m_model->load();
}

void TransactionSharedBudgetScreen::link(int index)
{
    // The index comes from the view: with two budgets offered, 0 and 1 are taken, while -1 or 2
    // does nothing.
    if (m_model && !m_model->isWorking() && index >= 0 && index < m_offered.size())
        m_model->link(m_offered.at(index));
}

void TransactionSharedBudgetScreen::unlink()
{
    if (m_model && m_model->linkedBudgetID())
        m_model->unlink(*m_model->linkedBudgetID());
}

void TransactionSharedBudgetScreen::adopt(const QVariant &transaction)
{
    if (m_model && transaction.metaType() == QMetaType::fromType<Transaction>())
        m_model->showTransaction(transaction.value<Transaction>());
}

void TransactionSharedBudgetScreen::rebuild()
{
    if (!m_model)
        return;
    // Taken before the texts, which are worded from it, so choice title n and m_offered.at(n) are
    // the same budget when changed() goes out.
    m_offered = m_model->offeredBudgets();
    m_texts = TransactionSharedBudgetTexts::from(m_model->linkedBudgetID(), m_model->linkedBudget(),
                                                 m_offered, m_model->refundsMoved());
    Q_EMIT changed();
}
