// The frame of the settings window: how much of the account it may show (signed out, locked,
// still setting up, or fully in), the size of each tab, the tab selection it shares with the
// rest of the application, and the moment a sign-out has to close it.
//
// Main thread only.
#pragma once

#include "ViewModels/Account/ProfileViewModel.h"
#include "ViewModels/App/SettingsAccess.h"
#include "ViewModels/App/SettingsTab.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Window/PresentedSheets.h"

#include <QObject>
#include <QSizeF>
#include <QString>

#include <array>
#include <functional>
#include <memory>

// A tab of the settings window, keyed by its raw value.
struct SettingsTabRow
{
    QString id;
    QString title;
    QString symbol;

    static std::array<ListRole<SettingsTabRow>, 3> roles();
};

class AppLock;
class AppRouter;
class HelpCenter;
class SettingsRouter;

class SettingsWindowModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Access access READ access NOTIFY accessChanged)
    // The title, description and symbol the tabs without content show for the current access;
    // empty when fully in.
    Q_PROPERTY(QString accessTitle READ accessTitle NOTIFY textsChanged)
    Q_PROPERTY(QString accessMessage READ accessMessage NOTIFY textsChanged)
    Q_PROPERTY(QString accessSymbol READ accessSymbol NOTIFY accessChanged)
    // In tab order, with the roles "key" (the raw value), "title" and "symbol".
    Q_PROPERTY(KeyedListModelBase *tabs READ tabs CONSTANT)
    // The tab shown, shared with the settings router both ways (a SettingsTab value).
    Q_PROPERTY(int selectedTab READ selectedTab WRITE setSelectedTab NOTIFY selectedTabChanged)
    // The size of the selected tab's content, and the largest sheet presented from it.
    Q_PROPERTY(QSizeF contentSize READ contentSize NOTIFY contentSizeChanged)
    Q_PROPERTY(QSizeF sheetLimit READ sheetLimit NOTIFY contentSizeChanged)
    Q_PROPERTY(bool isLockEnabled READ isLockEnabled NOTIFY isLockEnabledChanged)
    // What the tabs show of the account besides the profile: loaded once the user is in, made
    // anew at sign-out so that nothing of the last user stays; null when made without one.
    Q_PROPERTY(ProfileViewModel *profile READ profile NOTIFY profileChanged)
    // The record of sheets every window but the main one counts its sheets in.
    Q_PROPERTY(PresentedSheets *presentedSheets READ presentedSheets CONSTANT)

public:
    // Capitalised because QML reaches enumerators only by names that start with a capital.
    enum class Access { SignedOut, Locked, AccountOnly, Full };
    Q_ENUM(Access)

    static constexpr double tabWidth = 540;

    struct Dependencies
    {
        std::shared_ptr<AppRouter> router;
        std::shared_ptr<AppLock> lock;
        std::shared_ptr<SettingsRouter> settings;
        // Its idea board, once available, adds a row to the General tab; none has no board.
        std::shared_ptr<HelpCenter> help;
        // Makes the window's profile model; none leaves the window without one.
        std::function<ProfileViewModel *()> makeProfile;
    };

    explicit SettingsWindowModel(Dependencies dependencies, QObject *parent = nullptr);
    // Over its installed wiring.
    explicit SettingsWindowModel(QObject *parent = nullptr);
    ~SettingsWindowModel() override;

    // The height of a tab's content for an access; the General tab grows when fully in and by
    // one row when the idea board is available.
    static double contentHeight(SettingsTab tab, SettingsAccess access, bool hasIdeaBoard);
    // Whether a tab shows its own content for an access, rather than the access's explanation.
    Q_INVOKABLE static bool showsContent(int tab, Access access);

    Access access() const;
    QString accessTitle() const;
    QString accessMessage() const;
    QString accessSymbol() const;
    KeyedListModel<SettingsTabRow> *tabs() { return &m_tabs; }
    int selectedTab() const;
    void setSelectedTab(int tab);
    QSizeF contentSize() const;
    QSizeF sheetLimit() const;
    bool isLockEnabled() const;
    PresentedSheets *presentedSheets() const;
    ProfileViewModel *profile() const { return m_profile; }

Q_SIGNALS:
    void accessChanged();
    void textsChanged();
    void selectedTabChanged();
    void contentSizeChanged();
    void isLockEnabledChanged();
    void profileChanged();
    // The user signed out while the window was made: it ends its sheets and closes.
    void signedOut();

private:
    SettingsAccess currentAccess() const;
    bool hasIdeaBoard() const;
    void updateAccess();
    void updateTabs();
    void runAccessTask();

    const Dependencies m_dependencies;
    SettingsAccess m_access = SettingsAccess::signedOut;
    bool m_wasAuthenticated = false;
    KeyedListModel<SettingsTabRow> m_tabs;
    ProfileViewModel *m_profile = nullptr;
};
