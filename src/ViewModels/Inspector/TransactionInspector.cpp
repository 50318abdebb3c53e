/*
 * Holds what the window's inspector shows: a transaction, a tag or a purchase, with the tag's
 * surface and a count of category requests beside them. Methods that can change the shown kind
 * note content() first, write fields through assign(), which emits each field's own signal, and
 * end with announceContent(), which emits the derived ones. The open methods leave one kind set;
 * the plain setters leave the other kinds in place, and content() then ranks them.
 */
#include "ViewModels/Inspector/TransactionInspector.h"

#include "Platform/SharedInstance.h"

#include <QtGlobal>

using Content = TransactionInspector::Content;

namespace {

// A function-local static is built on first use, so it does not depend on the order in which other
// files' statics are set up.
SharedInstance<TransactionInspector> &sharedInspector()
{
    static SharedInstance<TransactionInspector> shared("TransactionInspector");
    return shared;
}

// Stores before it emits, so a slot that reads the property finds the new value; an equal value
// emits nothing.
template<typename Value>
bool assign(TransactionInspector &inspector, Value &field, const Value &value,
            void (TransactionInspector::*changed)())
{
    if (field == value)
        return false;
    field = value;
    Q_EMIT(inspector.*changed)();
    return true;
}

// Tells the readers of the derived properties that the shown kind moved since `before`.
void announceContent(TransactionInspector &inspector, Content before)
{
    // Going from a tag to a transaction emits contentChanged alone; going from nothing to a tag
    // emits isOpenChanged as well.
    const Content after = inspector.content();
    if (after == before)
        return;
    Q_EMIT inspector.contentChanged();
    if ((before == Content::Nothing) != (after == Content::Nothing))
        Q_EMIT inspector.isOpenChanged();
}

} // namespace

TransactionInspector::TransactionInspector(QObject *parent)
    : QObject(parent)
{ }

std::shared_ptr<TransactionInspector> TransactionInspector::shared()
{
    return sharedInspector().get();
}

// An OpensTransaction keeps the inspector it took when it was built, so one set later is not seen
// by those already made.
void TransactionInspector::setShared(std::shared_ptr<TransactionInspector> inspector)
{
    sharedInspector().set(std::move(inspector));
}

// Empties the inspector in place and does not replace it, so objects that hold it see it close.
void TransactionInspector::clearForSignOut()
{
    if (const auto inspector = sharedInspector().ifInstalled())
        inspector->close();
}

QVariant TransactionInspector::shownTransaction() const
{
    return m_transaction ? QVariant::fromValue(*m_transaction) : QVariant();
}

// Leaves the tag and purchase alone: clearing the transaction while a tag is held moves the
// content to Tag, not to Nothing.
void TransactionInspector::setTransaction(const std::optional<Transaction> &transaction)
{
    const Content before = content();
    assign(*this, m_transaction, transaction, &TransactionInspector::transactionChanged);
    announceContent(*this, before);
}

void TransactionInspector::setTag(const std::optional<TransactionTagRef> &tag)
{
    const Content before = content();
    assign(*this, m_tag, tag, &TransactionInspector::tagChanged);
    announceContent(*this, before);
}

void TransactionInspector::setTagSurface(TagSurface surface)
{
    // The surface plays no part in content(), so there is nothing derived to announce.
    assign(*this, m_tagSurface, surface, &TransactionInspector::tagSurfaceChanged);
}

void TransactionInspector::setPurchase(const std::optional<SharedBudgetPurchaseDetail> &purchase)
{
    const Content before = content();
    assign(*this, m_purchase, purchase, &TransactionInspector::purchaseChanged);
    announceContent(*this, before);
}

void TransactionInspector::setChangeCategoryRequests(qint64 requests)
{
    assign(*this, m_changeCategoryRequests, requests,
           &TransactionInspector::changeCategoryRequestsChanged);
}

// The order is the ranking: with a transaction and a tag both set, the transaction is shown.
Content TransactionInspector::content() const
{
    if (m_transaction)
        return Content::Transaction;
    if (m_tag)
        return Content::Tag;
    if (m_purchase)
        return Content::Purchase;
    return Content::Nothing;
}

// The steps of a link clear the other kinds before setting their own; the derived properties are
// announced once, after the last step, so the column is never seen closing on the way.

void TransactionInspector::openTransaction(const Transaction &transaction)
{
    // Must be read before anything is cleared. Read after the tag is gone, a change from tag to
    // transaction would look like one from nothing, and isOpenChanged would be emitted for a
    // column that was open all along.
    const Content before = content();
    assign(*this, m_tag, {}, &TransactionInspector::tagChanged);
    assign(*this, m_purchase, {}, &TransactionInspector::purchaseChanged);
    assign(*this, m_transaction, std::optional(transaction),
           &TransactionInspector::transactionChanged);
    announceContent(*this, before);
}

void TransactionInspector::openTag(const TransactionTagRef &tag, const QString &surface)
{
    // Checked before any field changes, so an unknown surface leaves the inspector showing what it
    // did.
    const std::optional<TagSurface> openedFrom = TagSurface::fromRawValue(surface);
    if (!openedFrom) {
        qWarning("TransactionInspector: a tag cannot be opened from \"%s\"; the surfaces are "
                 "home, transactions and insights",
                 qUtf8Printable(surface));
        return;
    }
    const Content before = content();
    assign(*this, m_transaction, {}, &TransactionInspector::transactionChanged);
    assign(*this, m_purchase, {}, &TransactionInspector::purchaseChanged);
    // Set before the tag, so a reader woken by tagChanged already finds the right surface.
    assign(*this, m_tagSurface, *openedFrom, &TransactionInspector::tagSurfaceChanged);
    assign(*this, m_tag, std::optional(tag), &TransactionInspector::tagChanged);
    announceContent(*this, before);
}

void TransactionInspector::openPurchase(const SharedBudgetPurchaseDetail &purchase)
{
    const Content before = content();
    assign(*this, m_transaction, {}, &TransactionInspector::transactionChanged);
    assign(*this, m_tag, {}, &TransactionInspector::tagChanged);
    assign(*this, m_purchase, std::optional(purchase), &TransactionInspector::purchaseChanged);
    announceContent(*this, before);
}

void TransactionInspector::close()
{
    // The surface and the request count are kept. Closing an inspector that is already empty emits
    // nothing.
    const Content before = content();
    assign(*this, m_transaction, {}, &TransactionInspector::transactionChanged);
    assign(*this, m_tag, {}, &TransactionInspector::tagChanged);
    assign(*this, m_purchase, {}, &TransactionInspector::purchaseChanged);
    announceContent(*this, before);
}

void TransactionInspector::requestCategoryChange()
{
    // A count and not a flag: asking twice moves it from 1 to 2 and emits again, where a flag
    // already true would stay silent.
    setChangeCategoryRequests(m_changeCategoryRequests + 1);
}
