/*
 * Translates between the controls of a filters sheet and a TransactionFilters value that lives
 * with the owner and is reached through the functions in Dependencies. Getters read that value
 * afresh, and setters go through edit(), which writes a changed copy back. The model sends no
 * signal for its own writes: the owner answers them with filtersDidChange(), which makes the view
 * read again. The option lists, in contrast, are stored here and rebuilt when the language, the
 * category catalogue or the loaded tags change.
 */
#include "ViewModels/Transactions/TransactionFiltersSheetModel.h"

#include "Services/CategoryStore.h"
#include "Services/TagServicing.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/BlankText.h"
#include "ViewModels/CppOwnership.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

TransactionFiltersSheetModel::TransactionFiltersSheetModel(Dependencies dependencies,
                                                           QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_tagList(m_dependencies.tags)
{
    // The view gets these members by pointer, but they live and die with this model, so nothing
    // else may delete them.
    for (QObject *object : std::initializer_list<QObject *> {
                 &m_directionOptions, &m_categoryOptions, &m_tagOptions, &m_tagList})
        keptByCpp(object);
    rebuildDirections();
    rebuildCategories();
    rebuildTags();
    // Option titles are stored as text and have to be built again in the new language. The amount
    // errors are put into words when read, so a signal is enough for them.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this, [this] {
        rebuildDirections();
        rebuildCategories();
        rebuildTags();
        Q_EMIT amountErrorsChanged();
    });
    connect(this, &TransactionFiltersSheetModel::filtersChanged, this,
            &TransactionFiltersSheetModel::amountErrorsChanged);
    connect(m_dependencies.categories.get(), &CategoryStore::catalogChanged, this,
            &TransactionFiltersSheetModel::rebuildCategories);
    // The options are rebuilt before the signals, so that a view reacting to them finds the new
    // entries. filtersChanged is sent although no filter changed, because tag() depends on the
    // loaded list: a chosen tag reads as "" until its entry arrives.
    connect(&m_tagList, &TagListViewModel::tagsChanged, this, [this] {
        rebuildTags();
        Q_EMIT tagsChanged();
        Q_EMIT filtersChanged();
    });
}

template<typename Edit> void TransactionFiltersSheetModel::edit(Edit change)
{
    // The change works on a copy of the whole value, so the filters it does not touch are written
    // back as they were read.
    TransactionFilters filters = m_dependencies.filters();
    change(filters);
    m_dependencies.setFilters(filters);
}

QString TransactionFiltersSheetModel::direction() const
{
    return m_dependencies.filters().direction.rawValue();
}

void TransactionFiltersSheetModel::setDirection(const QString &rawValue)
{
    // A text that names no direction leaves the filters as they are.
    if (const auto direction = TransactionDirection::fromRawValue(rawValue))
        edit([&](TransactionFilters &filters) { filters.direction = *direction; });
}

QString TransactionFiltersSheetModel::category() const
{
    const auto category = m_dependencies.filters().category;
    return category ? category->rawValue() : QString();
}

void TransactionFiltersSheetModel::setCategory(const QString &rawValue)
{
    edit([&](TransactionFilters &filters) {
        // Unlike in setDirection, the result is stored whatever it is: a text that gives no
        // category takes the filter off instead of leaving the old one.
        filters.category = BudgetCategory::fromRawValue(rawValue);
    });
}

QString TransactionFiltersSheetModel::tag() const
{
    const auto tag = m_dependencies.filters().tag;
    if (!tag)
        return {};
    // A tag renamed since it was chosen matches by id but not by name, so the sheet shows Any
    // while the filter itself stays set.
    const bool listed = std::ranges::any_of(m_tagList.tags(), [&](const Tag &each) {
        return each.id == tag->id && each.name == tag->name;
    });
    return listed ? tag->id : QString();
}

void TransactionFiltersSheetModel::setTag(const QString &id)
{
    if (id.isEmpty()) {
        edit([](TransactionFilters &filters) { filters.tag.reset(); });
        return;
    }
    const auto &tags = m_tagList.tags();
    const auto found = std::ranges::find(tags, id, &Tag::id);
    if (found == tags.end())
        return;
    edit([&](TransactionFilters &filters) {
        // The name is copied from the loaded entry along with the id, because tag() compares both.
        filters.tag = TransactionTagRef {found->id, found->name};
    });
}

QVariant TransactionFiltersSheetModel::fromDate() const
{
    const auto date = m_dependencies.filters().fromDate;
    return date ? QVariant(*date) : QVariant();
}

QVariant TransactionFiltersSheetModel::toDate() const
{
    const auto date = m_dependencies.filters().toDate;
    return date ? QVariant(*date) : QVariant();
}

QString TransactionFiltersSheetModel::minAmount() const
{
    return m_dependencies.filters().minAmount;
}

void TransactionFiltersSheetModel::setMinAmount(const QString &text)
{
    edit([&](TransactionFilters &filters) { filters.minAmount = text; });
}

QString TransactionFiltersSheetModel::maxAmount() const
{
    return m_dependencies.filters().maxAmount;
}

void TransactionFiltersSheetModel::setMaxAmount(const QString &text)
{
    edit([&](TransactionFilters &filters) { filters.maxAmount = text; });
}

namespace {

// The words for a bound typed that reads as no amount; none for a bound left blank.
std::optional<QString> unreadableBound(const QString &typed)
{
    if (BlankText::isBlankOnly(typed) || TransactionFilters::parseAmount(typed))
        return std::nullopt;
    return AppLanguage::localized("Type an amount of 0 or more, such as 25.");
}

} // namespace

QString TransactionFiltersSheetModel::minAmountError() const
{
    const TransactionFilters filters = m_dependencies.filters();
    // A bound that does not read is told before the order of the two is looked at. With 50 as the
    // minimum and 20 as the maximum both read, so the minimum gets the second message and the
    // maximum none.
    if (const auto unreadable = unreadableBound(filters.minAmount))
        return *unreadable;
    if (filters.boundsAreInverted())
        return AppLanguage::localized("The minimum is above the maximum.");
    return {};
}

QString TransactionFiltersSheetModel::maxAmountError() const
{
    return unreadableBound(m_dependencies.filters().maxAmount).value_or(QString());
}

bool TransactionFiltersSheetModel::canClear() const
{
    // extraIsActive may be left empty, and calling an empty std::function throws, so it is tested
    // first.
    return m_dependencies.filters().isActive()
            || (m_dependencies.extraIsActive && m_dependencies.extraIsActive());
}

void TransactionFiltersSheetModel::setFromDate(const QDateTime &date)
{
    // Stored as given, with no comparison to the other date: the order of the period rests on the
    // bounds the row offers, latestFromDate here and earliestToDate for the other row.
    edit([&](TransactionFilters &filters) { filters.fromDate = date; });
}

void TransactionFiltersSheetModel::setToDate(const QDateTime &date)
{
    edit([&](TransactionFilters &filters) { filters.toDate = date; });
}

void TransactionFiltersSheetModel::clearFromDate()
{
    edit([](TransactionFilters &filters) { filters.fromDate.reset(); });
}

void TransactionFiltersSheetModel::clearToDate()
{
    edit([](TransactionFilters &filters) { filters.toDate.reset(); });
}

void TransactionFiltersSheetModel::chooseFromDate()
{
    edit([&](TransactionFilters &filters) {
        const QDateTime now = m_dependencies.now();
        // With an upper date of 10 March and a current date of 15 March, this stores 10 March, so
        // that the period does not end before it starts.
        filters.fromDate = filters.toDate ? std::min(now, *filters.toDate) : now;
    });
}

void TransactionFiltersSheetModel::chooseToDate()
{
    edit([&](TransactionFilters &filters) {
        const QDateTime now = m_dependencies.now();
        // The mirror case: with a lower date of 20 March and a current date of 15 March, this
        // stores 20 March.
        filters.toDate = filters.fromDate ? std::max(now, *filters.fromDate) : now;
    });
}

void TransactionFiltersSheetModel::clear()
{
    // The filters are reset before onClear runs, so the owner's callback already works with the
    // cleared ones.
    m_dependencies.setFilters(TransactionFilters {});
    if (m_dependencies.onClear)
        m_dependencies.onClear();
}

void TransactionFiltersSheetModel::appear()
{
    // The returned task is not kept. Dropping it does not end the coroutine, which runs on by
    // itself; the token from m_presence is what stops it from acting later.
    refreshTags();
}

void TransactionFiltersSheetModel::disappear()
{
    // Cancelled before the tag list is stopped, so that a refresh which resumes because of the
    // stop already finds its token cancelled.
    m_presence.cancel();
    m_tagList.stop();
}

QCoro::Task<> TransactionFiltersSheetModel::refreshTags()
{
    // The token is a local of the coroutine because the model may be gone when the load returns.
    // It must be checked before any member is touched after the wait.
    const Async::CancellationToken presence = m_presence.token();
    auto loading = m_tagList.load();
    co_await loading;
    if (presence.isCancelled())
        co_return;
    // Read only after the wait, so that a tag chosen or removed while the list was loading is the
    // one judged.
    const auto tag = m_dependencies.filters().tag;
    // A tag list that never loaded cannot tell a deleted tag from one it did not get.
    if (!tag || !m_tagList.hasLoaded())
        co_return;
    // Compared by id alone, unlike in tag(): a renamed tag still exists, so its filter is kept.
    if (std::ranges::find(m_tagList.tags(), tag->id, &Tag::id) != m_tagList.tags().end())
        co_return;
    edit([](TransactionFilters &filters) { filters.tag.reset(); });
}

void TransactionFiltersSheetModel::filtersDidChange()
{
    Q_EMIT filtersChanged();
}

void TransactionFiltersSheetModel::rebuildDirections()
{
    QList<ChoiceOption> directions;
    for (const TransactionDirection direction : TransactionDirection::allCases())
        directions.append({direction.rawValue(), direction.title()});
    m_directionOptions.replace(directions);
}

void TransactionFiltersSheetModel::rebuildCategories()
{
    // The empty value is what category() returns when no category is set, so this entry is the one
    // then selected.
    QList<ChoiceOption> options {{QString(), AppLanguage::localized("Any")}};
    const CategoryCatalog &catalog = m_dependencies.categories->catalog();
    for (const BudgetCategory &category : m_dependencies.categories->budgetCategories()) {
        const QString raw = category.rawValue();
        // A category the catalogue has no label for is listed under its raw value rather than left
        // out.
        options.append({raw, catalog.label(raw).value_or(raw)});
    }
    m_categoryOptions.replace(options);
}

void TransactionFiltersSheetModel::rebuildTags()
{
    // setTag takes this empty id as the request to remove the tag filter.
    QList<ChoiceOption> options {{QString(), AppLanguage::localized("Any")}};
    for (const Tag &tag : m_tagList.tags())
        options.append({tag.id, tag.name});
    m_tagOptions.replace(options);
}
