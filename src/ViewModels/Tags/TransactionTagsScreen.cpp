/*
 * Shows one transaction's tags as removable chips, over a model that is made once. The transaction
 * comes either through the constructor with its dependencies, which starts at once, or as a
 * property, which waits in m_pending until the component is complete. Both ways meet in start(),
 * which makes the model, connects its signals and fills the chips. Until then remove() and adopt()
 * do nothing.
 */
#include "ViewModels/Tags/TransactionTagsScreen.h"

#include "Services/TagService.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/ScreenWiring.h"

std::array<ListRole<TransactionTagChip>, 3> TransactionTagChip::roles()
{
    return {listRole<&TransactionTagChip::id>("id"), listRole<&TransactionTagChip::name>("name"),
            listRole<&TransactionTagChip::removeLabel>("removeLabel")};
}

TransactionTagsScreen::TransactionTagsScreen(QObject *parent)
    : QObject(parent)
    , m_chips(this)
{ }

TransactionTagsScreen::TransactionTagsScreen(const Transaction &transaction,
                                             Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_chips(this)
{
    start(transaction, std::move(dependencies));
}

TransactionTagsScreen::~TransactionTagsScreen() = default;

QVariant TransactionTagsScreen::transaction() const
{
    // The model comes first, since start() empties m_pending.
    if (m_model)
        return QVariant::fromValue((*m_model)->transaction());
    return m_pending ? QVariant::fromValue(*m_pending) : QVariant();
}

void TransactionTagsScreen::setTransaction(const QVariant &transaction)
{
    // Once started, a write is ignored and a newer copy has to come through adopt(). A value of
    // another type leaves an earlier pending transaction in place.
    if (m_model || transaction.metaType() != QMetaType::fromType<Transaction>())
        return;
    m_pending = transaction.value<Transaction>();
}

QString TransactionTagsScreen::transactionId() const
{
    return m_model ? (*m_model)->transaction().id : QString();
}

TransactionTagsViewModel *TransactionTagsScreen::model() const
{
    return m_model ? m_model->get() : nullptr;
}

bool TransactionTagsScreen::hasTags() const
{
    return m_model && !(*m_model)->tags().isEmpty();
}

QString TransactionTagsScreen::error() const
{
    return m_model ? (*m_model)->errorText() : QString();
}

void TransactionTagsScreen::componentComplete()
{
    // start() takes the transaction by value, so *m_pending is copied before start() resets it; a
    // reference would be left pointing at a destroyed object.
    if (!m_model && m_pending)
        start(*m_pending, ScreenWiring<TransactionTagsScreen>::dependencies());
}

// Runs at most once for each object, from the constructor or from componentComplete(), which
// checks for a model first; so no signal is connected twice.
void TransactionTagsScreen::start(Transaction transaction, Dependencies dependencies)
{
    m_pending.reset();
    m_model = std::make_unique<Model>(std::move(transaction), std::move(dependencies.service),
                                      std::move(dependencies.changes),
                                      std::move(dependencies.wait));
    TransactionTagsViewModel *model = m_model->get();
    connect(model, &TransactionTagsViewModel::tagsChanged, this,
            &TransactionTagsScreen::rebuildChips);
    connect(model, &TransactionTagsViewModel::errorChanged, this, &TransactionTagsScreen::changed);
    // The chips hold a translated remove label, so a new language needs new chips.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &TransactionTagsScreen::rebuildChips);
    // The connections report later changes only, so the tags already there are filled in here.
    // started() follows, when model and chips are ready; from the constructor it goes out before a
    // caller can have connected.
    rebuildChips();
    Q_EMIT started();
}

void TransactionTagsScreen::remove(const QString &tagID)
{
    if (m_model)
        (*m_model)->remove(tagID);
}

void TransactionTagsScreen::adopt(const QVariant &transaction)
{
    if (!m_model || transaction.metaType() != QMetaType::fromType<Transaction>())
        return;
    const auto newer = transaction.value<Transaction>();
    // A copy of some other transaction is dropped, so the screen stays with the one it started
    // with.
    if (newer.id == (*m_model)->transaction().id)
        (*m_model)->adopt(newer);
}

void TransactionTagsScreen::rebuildChips()
{
    QList<TransactionTagChip> chips;
    if (m_model)
        for (const auto &tag : (*m_model)->tags())
            chips.append({tag.id, tag.name, AppLanguage::localized("Remove tag %1").arg(tag.name)});
    m_chips.replace(std::move(chips));
    // After the replacement, so a listener that reads the chips on this signal finds the new ones.
    Q_EMIT changed();
}
