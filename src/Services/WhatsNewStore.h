// Shows what is new after an update, once, and the one item a what's-new link names, without ever
// fighting a link the user just followed.
//
// - The update sheet: a run whose version differs from the last one recorded owes it. The root
//   view calls presentIfNeeded() when its main interface is free; the first call fetches the
//   unseen items and shows them in one sheet (or nothing, when there are none), and records the
//   version. A failed fetch, or a link followed before the items came, skips the sheet for this
//   run and leaves it owed to the next launch.
// - An item link: the link router sets deepLinkArrived and pendingItemID; the next
//   presentIfNeeded() shows that item alone, seen or not.
// - Links while a sheet is up: deferDeepLink() keeps the link and closes the sheet; the sheet's
//   host calls sheetDismissed() once it has closed, which follows the link, so it never opens
//   under the sheet.
//
// Main thread only. Nothing is cleared at sign-out: the flags and `reported` last for the run.
#pragma once

#include "Services/AnalyticsSignal.h"
#include "Services/LaunchedVersionStore.h"
#include "Services/WhatsNewServicing.h"
#include "Services/WhatsNewSheet.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class WhatsNewStore
    : public QObject
    , public std::enable_shared_from_this<WhatsNewStore>
{
    Q_OBJECT
    Q_PROPERTY(std::optional<WhatsNewSheet> sheet READ sheet WRITE setSheet NOTIFY sheetChanged)
    Q_PROPERTY(std::optional<QString> pendingItemID READ pendingItemID WRITE setPendingItemID NOTIFY
                       pendingItemIDChanged)
    Q_PROPERTY(bool isPreparing READ isPreparing NOTIFY isPreparingChanged)
    Q_PROPERTY(bool owesUpdateSheet READ owesUpdateSheet NOTIFY owesUpdateSheetChanged)
    Q_PROPERTY(bool launchCheckStarted READ launchCheckStarted NOTIFY launchCheckStartedChanged)
    Q_PROPERTY(bool deepLinkArrived READ deepLinkArrived WRITE setDeepLinkArrived NOTIFY
                       deepLinkArrivedChanged)
    Q_PROPERTY(std::optional<QUrl> deepLinkAfterDismiss READ deepLinkAfterDismiss NOTIFY
                       deepLinkAfterDismissChanged)
    Q_PROPERTY(QSet<QString> reported READ reported NOTIFY reportedChanged)

public:
    struct Dependencies
    {
        std::shared_ptr<WhatsNewServicing> service;
        LaunchedVersionStore versions;
        // The running version; none leaves the update sheet unowed.
        std::optional<QString> currentVersion;
        // The analytics hook; the application gives trackAnalyticsSignal.
        std::function<void(const AnalyticsSignal &)> signal;
        // How a link from what's new is followed: the application's link router.
        std::function<void(const QUrl &)> openDeepLink;
        // Asked before a sheet is prepared and again before it is shown.
        std::function<bool()> canPresentNow;
    };

    // Works out at once whether this run owes the update sheet, which records the version on a
    // first launch.
    static std::shared_ptr<WhatsNewStore> create(Dependencies dependencies);

    // The one installed; none stops the program.
    static std::shared_ptr<WhatsNewStore> shared();
    static void setShared(std::shared_ptr<WhatsNewStore> store);

    const std::optional<WhatsNewSheet> &sheet() const { return m_sheet; }
    // None closes the sheet.
    void setSheet(const std::optional<WhatsNewSheet> &sheet);
    const std::optional<QString> &pendingItemID() const { return m_pendingItemID; }
    void setPendingItemID(const std::optional<QString> &id);
    bool isPreparing() const { return m_isPreparing; }
    bool owesUpdateSheet() const { return m_owesUpdateSheet; }
    bool launchCheckStarted() const { return m_launchCheckStarted; }
    bool deepLinkArrived() const { return m_deepLinkArrived; }
    void setDeepLinkArrived(bool arrived);
    const std::optional<QUrl> &deepLinkAfterDismiss() const { return m_deepLinkAfterDismiss; }
    // The items whose viewing was reported in this run.
    const QSet<QString> &reported() const { return m_reported; }

    // The one presentation step: a pending item first, else the update sheet when it is owed and
    // not yet started in this run. Never fails.
    QCoro::Task<> presentIfNeeded();
    // Shows the one item with that id, seen or not; nothing when the fetch fails or no item has
    // the id.
    QCoro::Task<> presentItem(QString id);

    // Before the link router follows one of the links that open a place in the application: no
    // update sheet may appear after it in this run. True when a sheet was up: the store closed it
    // and keeps the link until sheetDismissed(); false when the router may follow it now.
    bool deferDeepLink(const QUrl &url);
    // The sheet's host, once the sheet has gone: closes it for good and follows a link that
    // waited for it.
    Q_INVOKABLE void sheetDismissed();

    // An item's page or detail was shown: reported once per run ("whats_new_viewed"), and marked
    // seen at the service in a task of its own whose failure is ignored.
    void noteViewed(const WhatsNewItem &item);
    // The item's call-to-action button: every tap is reported ("whats_new_cta_tapped") and opens
    // the link with the opener, else through openDeepLink. Nothing happens without a label, or
    // with a link that is neither https nor one of the application's own: what the service
    // sends must never open a file, a script or a page over plain http.
    void openCallToAction(const WhatsNewItem &item,
                          const std::function<void(const QUrl &)> &opener = {});

Q_SIGNALS:
    void sheetChanged();
    void pendingItemIDChanged();
    void isPreparingChanged();
    void owesUpdateSheetChanged();
    void launchCheckStartedChanged();
    void deepLinkArrivedChanged();
    void deepLinkAfterDismissChanged();
    void reportedChanged();

private:
    explicit WhatsNewStore(Dependencies dependencies);

    QCoro::Task<> presentUpdateSheet();
    void setPreparing(bool preparing);
    void setOwesUpdateSheet(bool owed);
    void setLaunchCheckStarted(bool started);
    void setDeepLinkAfterDismiss(const std::optional<QUrl> &url);
    void follow(const QUrl &url) const;

    const Dependencies m_dependencies;
    std::optional<WhatsNewSheet> m_sheet;
    std::optional<QString> m_pendingItemID;
    bool m_isPreparing = false;
    bool m_owesUpdateSheet = false;
    bool m_launchCheckStarted = false;
    bool m_deepLinkArrived = false;
    std::optional<QUrl> m_deepLinkAfterDismiss;
    QSet<QString> m_reported;
};
