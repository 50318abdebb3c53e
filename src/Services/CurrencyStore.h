// The display currency: the application's copy of the profile's "displayCurrency", the default
// code of the currency formatting, changed from the settings. An applied change moves the
// currency counter of TransactionChanges, so that every figure is reloaded, and asks the widgets
// to redraw.
//
// Main thread only, but for clearForSignOut(). Every applied change and every sign-out moves
// changeCount; an answer to a load or change that started under an older count is dropped, so a
// late answer never overwrites a newer choice nor reaches the next user's session.
#pragma once

#include "Shared/LocalizedMessage.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class CurrencyProfileService;

class CurrencyStore
    : public QObject
    , public std::enable_shared_from_this<CurrencyStore>
{
    Q_OBJECT
    // An ISO 4217 code; "AUD" until loaded.
    Q_PROPERTY(QString displayCurrency READ displayCurrency NOTIFY displayCurrencyChanged)
    // A change is being sent.
    Q_PROPERTY(bool isUpdating READ isUpdating NOTIFY isUpdatingChanged)
    // The sentence for the last failed change, until a change is applied or the user signs out;
    // in the language chosen when it is read.
    Q_PROPERTY(std::optional<QString> lastError READ lastError NOTIFY lastErrorChanged)
    // displayCurrency came from the service.
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY isLoadedChanged)
    Q_PROPERTY(qint64 changeCount READ changeCount NOTIFY changeCountChanged)

public:
    struct SupportedCurrency
    {
        QString code;
        QString name;

        friend bool operator==(const SupportedCurrency &, const SupportedCurrency &) = default;
    };

    // The currency of a store that has not loaded, and of a profile that names none.
    static QString defaultCurrency();

    static std::shared_ptr<CurrencyStore> create(std::shared_ptr<CurrencyProfileService> service);

    // The one installed; none stops the program.
    static std::shared_ptr<CurrencyStore> shared();
    static void setShared(std::shared_ptr<CurrencyStore> store);

    // The currencies offered, in the order shown, named in the language chosen at the moment of
    // the call. The store takes any code, listed or not.
    static QList<SupportedCurrency> supportedCurrencies();

    const QString &displayCurrency() const { return m_displayCurrency; }
    bool isUpdating() const { return m_isUpdating; }
    std::optional<QString> lastError() const { return m_lastError.text(); }
    bool isLoaded() const { return m_isLoaded; }
    qint64 changeCount() const { return m_changeCount; }

    // Asks the service every time and takes its currency ("AUD" when the profile names none),
    // unless a change was applied or the user signed out meanwhile. A failure changes nothing.
    // Never throws.
    QCoro::Task<> load();
    // Sends the change and shows the currency the service answers with, which may differ from
    // the code asked for; then asks the widgets to redraw and moves the currencyChangedCount of
    // TransactionChanges::shared() by one, and gives true. Gives true at once, sending nothing,
    // when the code is already the loaded one. A failure keeps the current currency, sets
    // lastError and gives false. An answer or failure that another applied change or a sign-out
    // overtook is dropped and gives false. Never throws.
    QCoro::Task<bool> update(QString code);

    // The user read the failure: every screen showing it lets it go.
    void dismissLastError() { m_lastError.clear(); }

    // On the main thread (at once when called there): back to "AUD", not loaded and without
    // error, and moves changeCount. Announces no change and redraws no widget.
    static void clearForSignOut();

Q_SIGNALS:
    void displayCurrencyChanged();
    void isUpdatingChanged();
    void lastErrorChanged();
    void isLoadedChanged();
    void changeCountChanged();

private:
    explicit CurrencyStore(std::shared_ptr<CurrencyProfileService> service);

    void resetForSignOut();
    void moveChangeCount();
    void setDisplayCurrency(const QString &code);
    void setUpdating(bool updating);
    void setLoaded(bool loaded);

    const std::shared_ptr<CurrencyProfileService> m_service;
    QString m_displayCurrency = defaultCurrency();
    bool m_isUpdating = false;
    LocalizedMessage m_lastError {this, &CurrencyStore::lastErrorChanged};
    bool m_isLoaded = false;
    qint64 m_changeCount = 0;
};
