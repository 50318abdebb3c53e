// The General tab of the settings window: the appearance and display-currency pickers, the
// currency refusal, the conversion note, the privacy switches and the version line.
//
// Main thread only. The currency load and the wait for a change end with the tab; a change
// itself goes on.
#pragma once

#include "Platform/CancellationToken.h"
#include "ViewModels/Account/ProfileViewModel.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Settings/LockToggle.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>

class AppLock;
class CurrencySelection;
class CurrencyStore;

// One entry of a settings pop-up picker, keyed by the value it stores.
struct SettingsPickerOption
{
    QString id;
    QString text;

    static std::array<ListRole<SettingsPickerOption>, 3> roles();
};

class GeneralSettingsModel : public QObject
{
    Q_OBJECT
    // "system", "light", "dark" as "key", with "System", … as "text" (and "title").
    Q_PROPERTY(KeyedListModelBase *appearanceOptions READ appearanceOptions CONSTANT)
    Q_PROPERTY(int appearanceIndex READ appearanceIndex NOTIFY appearanceIndexChanged)
    // The stored scheme's raw value.
    Q_PROPERTY(QString appearance READ appearance NOTIFY appearanceIndexChanged)
    // Only with full access: then the currency row shows and the currency is loaded.
    Q_PROPERTY(bool showsCurrency READ showsCurrency WRITE setShowsCurrency NOTIFY
                       showsCurrencyChanged)
    // The codes offered as "value", in their order, with "Australian Dollar (AUD)", … as "text".
    Q_PROPERTY(KeyedListModelBase *currencyOptions READ currencyOptions CONSTANT)
    // The pending code's row while a change runs, else the displayed currency's; -1 for a code
    // not offered.
    Q_PROPERTY(int currencyIndex READ currencyIndex NOTIFY currencyIndexChanged)
    Q_PROPERTY(bool isCurrencyPending READ isCurrencyPending NOTIFY currencyIndexChanged)
    // The last refused change, empty when there is none.
    Q_PROPERTY(QString currencyError READ currencyError NOTIFY currencyErrorChanged)
    Q_PROPERTY(QString conversionNote READ conversionNote NOTIFY conversionNoteChanged)
    Q_PROPERTY(LockToggle *lockToggle READ lockToggle CONSTANT)
    // The tab's copy of the widgets' choice; it follows the lock while the user has made none.
    Q_PROPERTY(bool widgetShowsAmounts READ widgetShowsAmounts WRITE setWidgetShowsAmounts NOTIFY
                       widgetShowsAmountsChanged)
    // The window's profile, whose service version the version line names once known.
    Q_PROPERTY(ProfileViewModel *profile READ profile WRITE setProfile NOTIFY versionTextChanged)
    Q_PROPERTY(QString versionText READ versionText NOTIFY versionTextChanged)

public:
    GeneralSettingsModel(std::shared_ptr<CurrencyStore> store, std::shared_ptr<AppLock> lock,
                         QObject *parent = nullptr);
    // Over the shared currency store and lock.
    explicit GeneralSettingsModel(QObject *parent = nullptr);
    ~GeneralSettingsModel() override;

    // The footnote under every display-currency control, in the chosen language.
    static QString conversionNoteText();

    KeyedListModel<SettingsPickerOption> *appearanceOptions() { return &m_appearanceOptions; }
    int appearanceIndex() const;
    QString appearance() const;
    // Stores the raw scheme under "appColorScheme"; every window follows it. Any other text is
    // dropped.
    Q_INVOKABLE void chooseAppearance(const QString &rawValue);

    bool showsCurrency() const { return m_showsCurrency; }
    void setShowsCurrency(bool shows);

    KeyedListModel<SettingsPickerOption> *currencyOptions() { return &m_currencyOptions; }
    int currencyIndex() const;
    bool isCurrencyPending() const;
    QString currencyError() const;
    QString conversionNote() const { return conversionNoteText(); }

    LockToggle *lockToggle() const { return m_lockToggle; }
    bool widgetShowsAmounts() const { return m_widgetShowsAmounts; }
    // Stores the choice where the widgets read it and has them redrawn.
    void setWidgetShowsAmounts(bool shows);

    ProfileViewModel *profile() const { return m_profile; }
    void setProfile(ProfileViewModel *profile);
    QString versionText() const;

    // Dropped while a change runs.
    Q_INVOKABLE void pickCurrency(const QString &code);
    // The alert was closed: every screen showing the refusal lets it go.
    Q_INVOKABLE void dismissCurrencyError();

    // Loads the display currency when the row shows.
    QCoro::Task<> loadCurrency();

Q_SIGNALS:
    void conversionNoteChanged();
    void appearanceIndexChanged();
    void showsCurrencyChanged();
    void currencyIndexChanged();
    void currencyErrorChanged();
    void versionTextChanged();
    void widgetShowsAmountsChanged();

private:
    void updateOptions();
    void readWidgetShowsAmounts();

    const std::shared_ptr<CurrencyStore> m_store;
    KeyedListModel<SettingsPickerOption> m_appearanceOptions;
    KeyedListModel<SettingsPickerOption> m_currencyOptions;
    CurrencySelection *m_selection;
    LockToggle *m_lockToggle;
    bool m_widgetShowsAmounts = true;
    bool m_showsCurrency = false;
    QPointer<ProfileViewModel> m_profile;
    QMetaObject::Connection m_profileConnection;
    // Last: destroying the tab ends its load first.
    Async::CancellationScope m_scope;
};
