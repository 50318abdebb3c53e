// The what's-new list: the whole feed, seen items included, loaded each time the list comes on
// screen and refreshed on request. Coming on screen shows the loader; a refresh, "Try again"
// included, keeps what shows until its answer, and a refresh that fails takes the list with it.
// A refresh that brings the same items leaves the rows as they are.
//
// Main thread only. Answers are applied in the order they arrive; a load is stopped when the
// list leaves the screen, and everything stops with the model.
#pragma once

#include "Platform/CancellationToken.h"
#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/Help/WhatsNewEntry.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Window/Refreshable.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class WhatsNewServicing;

class WhatsNewListViewModel
    : public QObject
    , public Refreshable
{
    Q_OBJECT
    Q_PROPERTY(ScreenState *state READ state CONSTANT)
    // The WhatsNewEntry of each item as the role "entry", in the service's order; empty unless
    // answered.
    Q_PROPERTY(KeyedListModelBase *entries READ entries CONSTANT)

public:
    explicit WhatsNewListViewModel(std::shared_ptr<WhatsNewServicing> service,
                                   QObject *parent = nullptr);

    ScreenState *state() { return &m_state; }
    const QList<WhatsNewEntry> &items() const { return m_items; }
    KeyedListModel<WhatsNewEntryRow> *entries() { return &m_entries; }

    // Fetches the feed while the current content stays on screen.
    QCoro::Task<> refresh() override;

    // The list came on screen: a load of its own, which disappeared() stops.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void disappeared();
    // "Try again" and the Refresh command: each press starts a refresh of its own.
    Q_INVOKABLE void startRefresh();

private:
    QCoro::Task<> fetch(Async::CancellationToken token);
    void setItems(const QList<WhatsNewEntry> &items);

    const std::shared_ptr<WhatsNewServicing> m_service;
    ScreenState m_state {[this] {
        startRefresh();
    }};
    QList<WhatsNewEntry> m_items;
    KeyedListModel<WhatsNewEntryRow> m_entries;
    Async::CancellationScope m_appearance;
    Async::CancellationScope m_lifetime;
};
