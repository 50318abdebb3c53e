// The filters sheet's rules over filters its presenter owns: every edit is written through at
// once (there is no apply step), "Clear" resets everything the search included, "Any" stores the
// current moment moved into its row's range, and the two date ranges keep the period ordered.
//
// Each presentation has a model of its own, with a fresh, unloaded tag list. appear() loads the
// tags and then drops a tag filter whose tag no longer exists, only after a successful load;
// disappear() or destroying the model stops that refresh, which then changes nothing.
//
// The options' titles follow the application's language. Main thread only. filtersChanged tells of
// any change of the presenter's filters: the owner calls filtersDidChange() whenever they change,
// whoever changed them.
#pragma once

#include "Networking/Requests/TransactionFilters.h"
#include "Platform/CancellationToken.h"
#include "ViewModels/Components/ChoiceOption.h"
#include "ViewModels/Tags/TagListViewModel.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class CategoryStore;
class TagServicing;

class TransactionFiltersSheetModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool showsDirection READ showsDirection CONSTANT)
    // "all", "moneyIn", "moneyOut".
    Q_PROPERTY(KeyedListModelBase *directionOptions READ directionOptions CONSTANT)
    Q_PROPERTY(QString direction READ direction WRITE setDirection NOTIFY filtersChanged)
    // "Any" (the value "") first, then the catalogue's budget categories by raw value.
    Q_PROPERTY(KeyedListModelBase *categoryOptions READ categoryOptions CONSTANT)
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY filtersChanged)
    // "Any" (the value "") first, then the loaded tags by id, in the list's order.
    Q_PROPERTY(KeyedListModelBase *tagOptions READ tagOptions CONSTANT)
    Q_PROPERTY(bool hasTags READ hasTags NOTIFY tagsChanged)
    // The filter's tag id when an entry has both its id and its name; else "" (Any).
    Q_PROPERTY(QString tag READ tag WRITE setTag NOTIFY filtersChanged)
    // Dates, or undefined for none; the bounds each row offers (undefined: unbounded).
    Q_PROPERTY(QVariant fromDate READ fromDate NOTIFY filtersChanged)
    Q_PROPERTY(QVariant toDate READ toDate NOTIFY filtersChanged)
    Q_PROPERTY(QVariant latestFromDate READ toDate NOTIFY filtersChanged)
    Q_PROPERTY(QVariant earliestToDate READ fromDate NOTIFY filtersChanged)
    // As typed; the filters decide which texts count as amounts.
    Q_PROPERTY(QString minAmount READ minAmount WRITE setMinAmount NOTIFY filtersChanged)
    Q_PROPERTY(QString maxAmount READ maxAmount WRITE setMaxAmount NOTIFY filtersChanged)
    // Why a bound typed does not filter, in the chosen language; empty while it filters or is
    // blank. A lower bound above the upper one is told under the lower.
    Q_PROPERTY(QString minAmountError READ minAmountError NOTIFY amountErrorsChanged)
    Q_PROPERTY(QString maxAmountError READ maxAmountError NOTIFY amountErrorsChanged)
    Q_PROPERTY(bool canClear READ canClear NOTIFY filtersChanged)

public:
    struct Dependencies
    {
        std::function<TransactionFilters()> filters;
        std::function<void(const TransactionFilters &)> setFilters;
        std::shared_ptr<TagServicing> tags;
        std::shared_ptr<CategoryStore> categories;
        std::function<QDateTime()> now;
        bool showsDirection = true;
        // A choice of the owner's own shown in the sheet: whether it narrows the list (so that
        // "Clear" is offered), and how "Clear" resets it after the filters. None for no such
        // choice.
        std::function<bool()> extraIsActive;
        std::function<void()> onClear;
    };

    explicit TransactionFiltersSheetModel(Dependencies dependencies, QObject *parent = nullptr);

    bool showsDirection() const { return m_dependencies.showsDirection; }
    ChoiceOptionList *directionOptions() { return &m_directionOptions; }
    ChoiceOptionList *categoryOptions() { return &m_categoryOptions; }
    ChoiceOptionList *tagOptions() { return &m_tagOptions; }
    bool hasTags() const { return !m_tagList.tags().isEmpty(); }
    TagListViewModel &tagList() { return m_tagList; }

    QString direction() const;
    void setDirection(const QString &rawValue);
    QString category() const;
    void setCategory(const QString &rawValue);
    QString tag() const;
    // An id no loaded tag has changes nothing.
    void setTag(const QString &id);
    QVariant fromDate() const;
    QVariant toDate() const;
    QString minAmount() const;
    void setMinAmount(const QString &text);
    QString maxAmount() const;
    void setMaxAmount(const QString &text);
    QString minAmountError() const;
    QString maxAmountError() const;
    bool canClear() const;

    Q_INVOKABLE void setFromDate(const QDateTime &date);
    Q_INVOKABLE void setToDate(const QDateTime &date);
    Q_INVOKABLE void clearFromDate();
    Q_INVOKABLE void clearToDate();
    // "Any": now, no earlier than the row's lower bound and no later than its upper bound.
    Q_INVOKABLE void chooseFromDate();
    Q_INVOKABLE void chooseToDate();
    // Every filter back to none, the search included. The sheet stays open.
    Q_INVOKABLE void clear();
    // The sheet came on screen.
    Q_INVOKABLE void appear();
    // The sheet went: its tag refresh stops and changes nothing. The model stays readable for
    // the view that is still closing.
    void disappear();
    QCoro::Task<> refreshTags();

    void filtersDidChange();

Q_SIGNALS:
    void filtersChanged();
    void tagsChanged();
    // With every change of the filters, and in a new language.
    void amountErrorsChanged();

private:
    template<typename Edit> void edit(Edit change);
    void rebuildDirections();
    void rebuildCategories();
    void rebuildTags();

    const Dependencies m_dependencies;
    ChoiceOptionList m_directionOptions;
    ChoiceOptionList m_categoryOptions;
    ChoiceOptionList m_tagOptions;
    TagListViewModel m_tagList;
    // Last: destroying the model stops its tag refresh before the tag list goes.
    Async::CancellationScope m_presence;
};
