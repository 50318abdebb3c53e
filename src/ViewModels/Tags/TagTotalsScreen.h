// The state of a screen that shows spending by tag (the insights screen's tags card, the home
// screen's tag tiles) for the view: whether there is anything to show, the period picker, and
// the rows and tiles with their texts. Each screen makes its own, over its own
// TagSummaryViewModel; it loads only when its view asks, and rebuilds its texts when the
// answer, the language or the display currency changes.
//
// Main thread only; made with its view and gone with it, which stops its loads.
#pragma once

#include "ViewModels/Components/ChoiceOption.h"
#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Tags/TagSummaryViewModel.h"
#include "ViewModels/Tags/TagTotalRow.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class CurrencyStore;

class TagTotalsScreen : public QObject
{
    Q_OBJECT
    // The last answer listed a tag, used in the period or not.
    Q_PROPERTY(bool knowsOfTags READ knowsOfTags NOTIFY changed)
    // Of the chosen period's totals: Empty when no tag was used in it. A reload keeps the rows
    // on screen; a new period starts from the loader.
    Q_PROPERTY(ScreenState *state READ state CONSTANT)
    // "No tagged transactions" in the period, when an answer has no used tag.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    // The chosen period's raw value.
    Q_PROPERTY(QString period READ period NOTIFY changed)
    Q_PROPERTY(KeyedListModelBase *periods READ periods CONSTANT)
    // Every tag used in the period, in the service's order.
    Q_PROPERTY(KeyedListModelBase *rows READ rows CONSTANT)
    // The first few of rows.
    Q_PROPERTY(KeyedListModelBase *tiles READ tiles CONSTANT)

public:
    using Dependencies = TagSummaryViewModel::Dependencies;

    // Over its installed wiring and the shared display currency.
    explicit TagTotalsScreen(QObject *parent = nullptr);
    TagTotalsScreen(TagSummaryViewModel::Dependencies dependencies,
                    std::shared_ptr<CurrencyStore> currencies, QObject *parent = nullptr);
    ~TagTotalsScreen() override;

    TagSummaryViewModel &model() { return m_model; }

    bool knowsOfTags() const { return m_model.knowsOfTags(); }
    ScreenState *state() { return &m_state; }
    QString emptyText() const;
    QString period() const { return m_model.period().rawValue(); }
    KeyedListModelBase *periods() { return &m_periods; }
    KeyedListModelBase *rows() { return &m_rows; }
    KeyedListModelBase *tiles() { return &m_tiles; }

    Q_INVOKABLE void load();
    // Loads again after a failure, as the card comes back on screen: its screen's own "Try
    // again" shows it again, and one retry is enough.
    Q_INVOKABLE void loadIfFailed();
    // A raw value no period has changes nothing.
    Q_INVOKABLE void choosePeriod(const QString &rawValue);

Q_SIGNALS:
    void changed();

private:
    void rebuild();
    void showState();

    TagSummaryViewModel m_model;
    const std::shared_ptr<CurrencyStore> m_currencies;
    ChoiceOptionList m_periods;
    KeyedListModel<TagTotalRow> m_rows;
    KeyedListModel<TagTotalRow> m_tiles;
    ScreenState m_state;
};
