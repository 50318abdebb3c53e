// The General tab of the settings window: the appearance and display-currency pickers, the
// currency refusal, the conversion note and the version line.
//
// Main thread only. The currency load and the wait for a change end with the tab; a change
// itself goes on.
#pragma once

#include "Platform/CancellationToken.h"
#include "ViewModels/Account/ProfileViewModel.h"
#include "ViewModels/KeyedListModel.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>

class CurrencySelection;
class CurrencyStore;

// One entry of a settings pop-up picker, keyed by the value it stores.
struct SettingsPickerOption
{
    QString id;
    QString text;

    static std::array<ListRole<SettingsPickerOption>, 2> roles();
};

class GeneralSettingsModel : public QObject
{
    Q_OBJECT
    // "system", "light", "dark" as "value", with "System", … as "text".
    Q_PROPERTY(KeyedListModelBase *appearanceOptions READ appearanceOptions CONSTANT)
    Q_PROPERTY(int appearanceIndex READ appearanceIndex NOTIFY appearanceIndexChanged)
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
    // The window's profile, whose service version the version line names once known.
    Q_PROPERTY(ProfileViewModel *profile READ profile WRITE setProfile NOTIFY versionTextChanged)
    Q_PROPERTY(QString versionText READ versionText NOTIFY versionTextChanged)

public:
    explicit GeneralSettingsModel(std::shared_ptr<CurrencyStore> store, QObject *parent = nullptr);
    // Over the shared currency store.
    explicit GeneralSettingsModel(QObject *parent = nullptr);
    ~GeneralSettingsModel() override;

    // The footnote under every display-currency control, in the chosen language.
    static QString conversionNoteText();

    KeyedListModel<SettingsPickerOption> *appearanceOptions() { return &m_appearanceOptions; }
    int appearanceIndex() const;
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

private:
    void updateOptions();

    const std::shared_ptr<CurrencyStore> m_store;
    KeyedListModel<SettingsPickerOption> m_appearanceOptions;
    KeyedListModel<SettingsPickerOption> m_currencyOptions;
    CurrencySelection *m_selection;
    bool m_showsCurrency = false;
    QPointer<ProfileViewModel> m_profile;
    QMetaObject::Connection m_profileConnection;
    // Last: destroying the tab ends its load first.
    Async::CancellationScope m_scope;
};
