/*
 * Joins the user's tags with one transaction's tags into checked rows, a load state and one error
 * text. Changes come in as signals: those of the list's tags and of the section rebuild the rows
 * in updateRows, while the list's loading progress goes through updateState into m_state. Presses
 * go the other way: toggle and add call the models, whose signals bring the result back to the
 * rows.
 */
#include "ViewModels/Tags/TagPickerScreen.h"

#include "Shared/BlankText.h"
#include "ViewModels/ScreenWiring.h"

#include <algorithm>

namespace {

QCoro::Task<> createThenPutOn(QPointer<TagPickerScreen> picker, TagListViewModel &list,
                              QPointer<TransactionTagsViewModel> transaction, QString name)
{
    // The list is used only here, before the first suspension, so a plain reference is enough. The
    // picker and the transaction are needed after the wait, when either may be gone, hence the
    // QPointers checked below; a closed picker does not keep the tag from the transaction.
    const auto tag = co_await list.create(std::move(name));
    if (!tag)
        co_return;
    if (picker)
        picker->setNewName({});
    if (transaction)
        co_await transaction->add(*tag);
}

} // namespace

TagPickerScreen::TagPickerScreen(QObject *parent)
    : TagPickerScreen(ScreenWiring<TransactionTagsScreen>::dependencies(), parent)
{ }

TagPickerScreen::TagPickerScreen(TransactionTagsScreen::Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_list(std::move(dependencies.service), std::move(dependencies.wait))
    , m_rows(this)
    , m_state([this] { load(); })
{
    connect(m_list.get(), &TagListViewModel::tagsChanged, this, &TagPickerScreen::updateRows);
    connect(m_list.get(), &TagListViewModel::errorChanged, this, &TagPickerScreen::changed);
    // Not on errorChanged: a failed creation is the banner's to tell, not the list's.
    for (const auto changed : {&TagListViewModel::isLoadingChanged,
                               &TagListViewModel::hasLoadedChanged, &TagListViewModel::tagsChanged})
        connect(m_list.get(), changed, this, &TagPickerScreen::updateState);
    // error() depends on the phase as well, so a new phase has to notify it.
    connect(&m_state, &ScreenState::phaseChanged, this, &TagPickerScreen::changed);
}

TagPickerScreen::~TagPickerScreen()
{
    // Done in the destructor's body, while the members still stand: ending a load emits
    // isLoadingChanged, which runs updateState on m_state.
    m_list->stop();
}

void TagPickerScreen::setTransactionTags(TransactionTagsScreen *transactionTags)
{
    if (m_transactionTags == transactionTags)
        return;
    if (m_transactionTags)
        disconnect(m_transactionTags, nullptr, this, nullptr);
    m_transactionTags = transactionTags;
    if (transactionTags) {
        connect(transactionTags, &TransactionTagsScreen::changed, this,
                &TagPickerScreen::updateRows);
        connect(transactionTags, &TransactionTagsScreen::started, this,
                &TagPickerScreen::updateRows);
    }
    updateRows();
    Q_EMIT transactionTagsChanged();
}

TransactionTagsViewModel *TagPickerScreen::transactionModel() const
{
    return m_transactionTags ? m_transactionTags->model() : nullptr;
}

void TagPickerScreen::setNewName(const QString &name)
{
    if (m_newName == name)
        return;
    m_newName = name;
    Q_EMIT newNameChanged();
}

bool TagPickerScreen::canAdd() const
{
    return !BlankText::isBlankOnly(m_newName, BlankText::Blanks::spaceAndTab);
}

void TagPickerScreen::updateState()
{
    // Asked first, so once a load has succeeded, a reload or its failure leaves the rows showing
    // and the failure goes to error() instead. Before that, a running load outranks an old error,
    // so trying again leaves the failed state.
    if (m_list->hasLoaded())
        m_state.setAnswered(m_list->tags().isEmpty());
    else if (m_list->isLoading())
        m_state.setAsking();
    else if (const auto &failure = m_list->errorCause())
        m_state.setFailed(*failure);
}

QString TagPickerScreen::error() const
{
    if (m_list->error() && m_state.phase() != ScreenState::Phase::Failed)
        return *m_list->error();
    const TransactionTagsViewModel *transaction = transactionModel();
    return transaction ? transaction->errorText() : QString();
}

void TagPickerScreen::load()
{
    m_list->load();
}

void TagPickerScreen::toggle(const QString &tagID)
{
    TransactionTagsViewModel *transaction = transactionModel();
    const auto &tags = m_list->tags();
    const auto tag = std::ranges::find(tags, tagID, &Tag::id);
    if (!transaction || tag == tags.end())
        return;
    if (transaction->hasTag(*tag))
        transaction->remove(tag->id);
    else
        transaction->add(*tag);
}

void TagPickerScreen::add()
{
    // The transaction is taken at the press, so the tag goes to that one even if the picker is
    // given another section before the create ends. The task is not awaited; a blank name is
    // turned away by create itself.
    createThenPutOn(this, *m_list, transactionModel(), m_newName);
}

void TagPickerScreen::updateRows()
{
    const TransactionTagsViewModel *transaction = transactionModel();
    QList<TagChipRow> rows;
    for (const auto &tag : m_list->tags())
        rows.append({tag.id, tag.name, transaction && transaction->hasTag(tag)});
    m_rows.replace(std::move(rows));
    // Sent even when the rows come out the same, because error() also reads the transaction's
    // error and the section's changes reach it through here.
    Q_EMIT changed();
}
