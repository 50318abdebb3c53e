// The display-currency screen: every offered currency, the one a change is under way for
// marked busy, the one shown marked current; a pick while a change runs is dropped. The currency
// is loaded again each time the screen shows. Until the service named the currency once, no row
// is marked current: a failed load shows the failure with "Try again". The refusal alert and the
// conversion note are the General tab's.
//
// Main thread only. The load ends with the screen; a change goes on.
#pragma once

#include "Platform/CancellationToken.h"
#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/KeyedListModel.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>

class CurrencySelection;
class CurrencyStore;

struct DisplayCurrencyRow
{
    QString id;
    QString name;
    // The currency shown: the check mark, and the row assistive technology calls selected.
    bool isCurrent = false;
    // Its change is under way: a spinner, in place of the check mark.
    bool isPending = false;

    static std::array<ListRole<DisplayCurrencyRow>, 4> roles();
};

class DisplayCurrencyModel : public QObject
{
    Q_OBJECT
    // "code" (the key), "name", "isCurrent" and "isPending".
    Q_PROPERTY(KeyedListModelBase *rows READ rows CONSTANT)
    Q_PROPERTY(ScreenState *state READ state CONSTANT)
    Q_PROPERTY(QString currencyError READ currencyError NOTIFY currencyErrorChanged)
    Q_PROPERTY(QString conversionNote READ conversionNote NOTIFY conversionNoteChanged)

public:
    explicit DisplayCurrencyModel(std::shared_ptr<CurrencyStore> store, QObject *parent = nullptr);
    // Over the shared currency store.
    explicit DisplayCurrencyModel(QObject *parent = nullptr);
    ~DisplayCurrencyModel() override;

    KeyedListModel<DisplayCurrencyRow> *rows() { return &m_rows; }
    ScreenState *state() { return &m_state; }
    QString currencyError() const;
    QString conversionNote() const;

    // The screen shows: the currency is asked for again, whatever an earlier load found.
    Q_INVOKABLE void appear();
    // Dropped while a change runs.
    Q_INVOKABLE void choose(const QString &code);
    // The alert was closed: every screen showing the refusal lets it go.
    Q_INVOKABLE void dismissCurrencyError();

Q_SIGNALS:
    void currencyErrorChanged();
    void conversionNoteChanged();

private:
    void updateRows();
    QCoro::Task<> load();

    const std::shared_ptr<CurrencyStore> m_store;
    CurrencySelection *m_selection;
    KeyedListModel<DisplayCurrencyRow> m_rows;
    ScreenState m_state;
    // Last: destroying the screen ends its load first.
    Async::CancellationScope m_scope;
};
