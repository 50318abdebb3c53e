// The screen of one tag in the window's inspector, for the view: the period picker, the totals
// out, in and net, and the tag's transactions in the period with their empty, loading and error
// states. It owns the tag's TagDetailViewModel, so another tag gets a new screen; the view says
// when to load, and changes made elsewhere reach it through replace() and scheduleReload().
//
// Main thread only; made with its view and gone with it, which stops its loads.
#pragma once

#include "Networking/Requests/TransactionTagRef.h"
#include "ViewModels/Components/ChoiceOption.h"
#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Tags/TagDetailViewModel.h"
#include "ViewModels/Tags/TagTransactionRow.h"
#include "ViewModels/Window/Refreshable.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlparserstatus.h>

#include <memory>
#include <optional>

class CurrencyStore;

class TagDetailScreen
    : public QObject
    , public QQmlParserStatus
    , public Refreshable
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    // Set once, before the screen is complete: a TransactionTagRef, or the inspector's optional
    // one.
    Q_PROPERTY(QVariant tag READ tagVariant WRITE setTag NOTIFY setUp)
    // The raw value of the TagSurface the tag was opened from.
    Q_PROPERTY(QString surface READ surface WRITE setSurface NOTIFY setUp)
    Q_PROPERTY(QString name READ name NOTIFY setUp)
    Q_PROPERTY(KeyedListModelBase *periods READ periods CONSTANT)
    Q_PROPERTY(QString period READ period NOTIFY changed)
    // The totals show only while the last answer listed the tag.
    Q_PROPERTY(bool showsTotals READ showsTotals NOTIFY changed)
    Q_PROPERTY(QString outText READ outText NOTIFY changed)
    Q_PROPERTY(QString inText READ inText NOTIFY changed)
    Q_PROPERTY(QString netText READ netText NOTIFY changed)
    // Empty when every transaction was converted.
    Q_PROPERTY(QString unconvertedNote READ unconvertedNote NOTIFY changed)
    // The transactions of the period: Empty for emptyText, Failed with "Try again" when the
    // period's first load failed. Another period drops the answer of the one before, so its
    // failure never reads as a period without transactions.
    Q_PROPERTY(ScreenState *state READ state CONSTANT)
    // A failure under the answer on show; empty when there is none, and while the state tells the
    // failure in place of the transactions.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    // "No transactions with this tag" and the period, for the Empty phase.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY changed)
    Q_PROPERTY(KeyedListModelBase *rows READ rows CONSTANT)

public:
    using Dependencies = TagDetailViewModel::Dependencies;

    // Over its installed wiring and the shared display currency.
    explicit TagDetailScreen(QObject *parent = nullptr);
    TagDetailScreen(TransactionTagRef tag, TagSurface surface,
                    TagDetailViewModel::Dependencies dependencies,
                    std::shared_ptr<CurrencyStore> currencies, QObject *parent = nullptr);
    ~TagDetailScreen() override;

    const TransactionTagRef &tag() const { return m_tag; }
    QVariant tagVariant() const { return QVariant::fromValue(m_tag); }
    void setTag(const QVariant &tag);
    QString surface() const { return m_surface.rawValue(); }
    void setSurface(const QString &surface);
    QString name() const { return m_tag.name; }
    KeyedListModelBase *periods() { return &m_periods; }
    QString period() const;
    bool showsTotals() const;
    QString outText() const;
    QString inText() const;
    QString netText() const;
    QString unconvertedNote() const;
    ScreenState *state() { return &m_state; }
    QString error() const;
    QString emptyText() const;
    bool hasMore() const;
    KeyedListModelBase *rows() { return &m_rows; }

    // None before the screen is complete.
    TagDetailViewModel *model() { return m_model.get(); }

    void classBegin() override { }
    void componentComplete() override;

    // The load when the view shows; it stops with the screen.
    Q_INVOKABLE void load();
    // A raw value no period has, or the period shown, changes nothing.
    Q_INVOKABLE void choosePeriod(const QString &rawValue);
    Q_INVOKABLE void loadMore();
    // A transaction changed elsewhere takes the place of its row, without a request.
    Q_INVOKABLE void replace(const Transaction &transaction);
    // The rows or totals went stale: one reload, as deep as the list held, answers every signal
    // that arrives before it starts.
    Q_INVOKABLE void scheduleReload();
    QCoro::Task<> refresh() override;

Q_SIGNALS:
    void setUp();
    void changed();

private:
    void start(TagDetailViewModel::Dependencies dependencies);
    void rebuildRows();
    void updateState();
    QString magnitudeText(const QString &total) const;

    TransactionTagRef m_tag;
    TagSurface m_surface = TagSurface::insights;
    const std::shared_ptr<CurrencyStore> m_currencies;
    ChoiceOptionList m_periods;
    KeyedListModel<TagTransactionRow> m_rows;
    bool m_reloadScheduled = false;
    ScreenState m_state;
    std::unique_ptr<TagDetailViewModel> m_model;
};
