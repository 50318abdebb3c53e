/*
 * Joins a tag list and a bulk-tagging view model into one screen. Their state changes, and a
 * change of language, all arrive at the single `changed`, while a new tag list or selection
 * rebuilds the chip rows. Adding a tag runs as a coroutine that creates it in the list and then
 * selects it in the bulk model.
 */
#include "ViewModels/Tags/BulkTagScreen.h"

#include "Shared/AppTranslator.h"
#include "Shared/BlankText.h"
#include "ViewModels/Tags/BulkTagTexts.h"

#include <QPointer>

#include <algorithm>

namespace {

// `list` and `bulk` are members of the screen, so after the first wait they may be used only once
// `screen` proves non-null.
QCoro::Task<> createThenSelect(QPointer<BulkTagScreen> screen, TagListViewModel &list,
                               BulkTagViewModel &bulk, QString name)
{
    const auto tag = co_await list.create(std::move(name));
    if (!tag || !screen)
        co_return;
    // Cleared only now, so a create that gave no tag leaves the typed name to try again.
    screen->setNewName({});
    co_await bulk.select(*tag);
}

} // namespace

// Both view models take `service` and `wait`, so only `filters` and `changes`, which have one
// taker, are moved.
BulkTagScreen::BulkTagScreen(TransactionFilters filters, std::shared_ptr<TagServicing> service,
                             std::shared_ptr<TransactionChanges> changes, TagWait wait,
                             QObject *parent)
    : QObject(parent)
    , m_list(service, wait)
    , m_bulk(std::move(filters), service, std::move(changes), wait)
    , m_rows(this)
{
    for (const auto signal :
         {&BulkTagViewModel::selectedTagChanged, &BulkTagViewModel::previewChanged,
          &BulkTagViewModel::appliedChanged, &BulkTagViewModel::isPreviewingChanged,
          &BulkTagViewModel::isApplyingChanged, &BulkTagViewModel::errorChanged,
          &BulkTagViewModel::canApplyChanged})
        connect(&m_bulk, signal, this, &BulkTagScreen::changed);
    connect(m_list.get(), &TagListViewModel::errorChanged, this, &BulkTagScreen::changed);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &BulkTagScreen::changed);
    connect(m_list.get(), &TagListViewModel::tagsChanged, this, &BulkTagScreen::updateRows);
    connect(&m_bulk, &BulkTagViewModel::selectedTagChanged, this, &BulkTagScreen::updateRows);
}

BulkTagScreen::~BulkTagScreen()
{
    m_list->stop();
}

void BulkTagScreen::setNewName(const QString &name)
{
    if (m_newName == name)
        return;
    m_newName = name;
    Q_EMIT newNameChanged();
}

bool BulkTagScreen::canAdd() const
{
    return !BlankText::isBlankOnly(m_newName, BlankText::Blanks::spaceAndTab);
}

QString BulkTagScreen::resultText() const
{
    return m_bulk.applied() ? BulkTagTexts::resultText(*m_bulk.applied()) : QString();
}

QString BulkTagScreen::previewText() const
{
    return m_bulk.preview() ? BulkTagTexts::previewText(*m_bulk.preview()) : QString();
}

QString BulkTagScreen::applyTitle() const
{
    return BulkTagTexts::applyTitle(m_bulk.preview());
}

QString BulkTagScreen::error() const
{
    // An error of the bulk model hides the list's; the list's text shows only when there is none.
    return m_bulk.error().value_or(m_list->errorText());
}

void BulkTagScreen::load()
{
    m_list->load();
}

void BulkTagScreen::select(const QString &id)
{
    const auto &tags = m_list->tags();
    const auto tag = std::ranges::find(tags, id, &Tag::id);
    // An id that is no longer in the list selects nothing and leaves the current selection alone.
    if (tag != tags.end())
        m_bulk.select(*tag);
}

void BulkTagScreen::add()
{
    createThenSelect(this, *m_list, m_bulk, m_newName);
}

void BulkTagScreen::apply()
{
    m_bulk.apply();
}

void BulkTagScreen::updateRows()
{
    const auto selectedID = m_bulk.selectedTag() ? std::optional<QString>(m_bulk.selectedTag()->id)
                                                 : std::nullopt;
    QList<TagChipRow> rows;
    for (const auto &tag : m_list->tags())
        rows.append(TagChipRow::from(tag, selectedID));
    m_rows.replace(std::move(rows));
}
