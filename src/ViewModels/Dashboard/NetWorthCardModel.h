// The home screen's net worth card: which pages it holds (a skeleton while the accounts are
// awaited, the failure with a way to try again when none came, an invitation for a received
// empty list of accounts, else the net worth and, when the service reports them, the
// assets and what is owed), the page shown, and what the net worth page says while the user
// scrubs its chart or not.
//
// The page shown stays where it is across refreshes and is kept within the pages only when
// their count changes. A snapshot of home changes the card once, when it has landed whole. Main
// thread only.
#pragma once

#include "Models/NetWorthHistory.h"
#include "Models/NetWorthPoint.h"
#include "ViewModels/Components/AnswerState.h"
#include "ViewModels/Dashboard/AfterHomeLands.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class DashboardViewModel;
class DayClock;

class NetWorthCardModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Kind kind READ kind NOTIFY changed)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY changed)
    // The page tags of the assets and owing pages; -1 for a page the card does not hold.
    Q_PROPERTY(int assetsTag READ assetsTag NOTIFY changed)
    Q_PROPERTY(int owingTag READ owingTag NOTIFY changed)
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY pageChanged)
    // Green for an absent history or a change of zero or more, else red.
    Q_PROPERTY(bool isTrendPositive READ isTrendPositive NOTIFY changed)
    Q_PROPERTY(double changePercent READ changePercent NOTIFY changed)
    Q_PROPERTY(bool showsChangePill READ showsChangePill NOTIFY changed)
    Q_PROPERTY(bool showsChart READ showsChart NOTIFY changed)
    // Lists of NetWorthPoint; the assets and owing charts show only from two points on.
    Q_PROPERTY(QVariant points READ points NOTIFY changed)
    Q_PROPERTY(QVariant assetsPoints READ assetsPoints NOTIFY changed)
    Q_PROPERTY(QVariant owingPoints READ owingPoints NOTIFY changed)
    Q_PROPERTY(bool showsAssetsChart READ showsAssetsChart NOTIFY changed)
    Q_PROPERTY(bool showsOwingChart READ showsOwingChart NOTIFY changed)
    Q_PROPERTY(double assets READ assets NOTIFY changed)
    Q_PROPERTY(double liabilities READ liabilities NOTIFY changed)
    // The point under the user's pointer while the chart is pressed: a NetWorthPoint or null.
    Q_PROPERTY(QVariant selectedPoint READ selectedPoint WRITE setSelectedPoint NOTIFY changed)
    // The selected point's day, else "Net Worth"; the view writes it in capitals.
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // The selected point's value, else the accounts' own net worth.
    Q_PROPERTY(double figure READ figure NOTIFY changed)
    // The unavailable balances' note, hidden while scrubbing; empty for none.
    Q_PROPERTY(QString note READ note NOTIFY changed)
    // While the first transactions are awaited, their notice; else "Updated today" (a space while
    // scrubbing, so that the line keeps its height) when the data has synced; else empty. The day
    // is named against the clock's today, and named again when the day turns.
    Q_PROPERTY(QString footLine READ footLine NOTIFY changed)
    Q_PROPERTY(bool isWaitingForFirstTransactions READ isWaitingForFirstTransactions NOTIFY changed)

public:
    enum class Kind { Loading, Failed, Invitation, Data };
    Q_ENUM(Kind)

    struct Pages
    {
        Kind kind = Kind::Loading;
        int assetsTag = -1;
        int owingTag = -1;
        int count = 1;

        friend bool operator==(const Pages &, const Pages &) = default;
    };

    // The assets page needs a reported `assets`, 0 included; the owing page a reported
    // `liabilities` other than 0.
    static Pages pages(bool hasAccounts, AnswerState accounts,
                       const std::optional<NetWorthHistory> &history);
    // The page kept within 0 and count - 1; 0 without pages.
    static int clampedPage(int page, int count);
    // "Updated " and the lower-cased day the data synced on: "Updated today", "Updated 3 may".
    static QString updatedLine(const QDateTime &synced, const QDateTime &now);

    NetWorthCardModel(std::shared_ptr<DashboardViewModel> home, std::shared_ptr<DayClock> clock,
                      QObject *parent = nullptr);
    ~NetWorthCardModel() override;

    Kind kind() const { return m_pages.kind; }
    int pageCount() const { return m_pages.count; }
    int assetsTag() const { return m_pages.assetsTag; }
    int owingTag() const { return m_pages.owingTag; }
    int page() const { return m_page; }
    void setPage(int page);
    bool isTrendPositive() const;
    double changePercent() const;
    bool showsChangePill() const;
    bool showsChart() const;
    QVariant points() const;
    QVariant assetsPoints() const;
    QVariant owingPoints() const;
    bool showsAssetsChart() const;
    bool showsOwingChart() const;
    double assets() const;
    double liabilities() const;
    QVariant selectedPoint() const;
    void setSelectedPoint(const QVariant &point);
    QString title() const;
    double figure() const;
    QString note() const;
    QString footLine() const;
    bool isWaitingForFirstTransactions() const;

Q_SIGNALS:
    void changed();
    void pageChanged();

private:
    void update();

    const std::shared_ptr<DashboardViewModel> m_home;
    const std::shared_ptr<DayClock> m_clock;
    Pages m_pages;
    int m_page = 0;
    std::optional<NetWorthPoint> m_selectedPoint;
    AfterHomeLands m_updates;
};
