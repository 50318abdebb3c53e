// The pay form sheet's state: the entry being typed for a new pay or a pay of the ledger shown,
// the range of days the picker offers, the amount's currency sign, and the one save at a time.
// The pays screen it belongs to does the saving; the save runs on when the sheet goes.
//
// Main thread only. Set `screen` and `payId` where the form is declared.
#pragma once

#include "Shared/LocalizedMessage.h"
#include "ViewModels/Tax/TaxPayEntry.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>

#include <optional>
#include <utility>

class TaxPaysScreen;
// The screen reaches QML through the property below.
Q_MOC_INCLUDE("ViewModels/Tax/TaxPaysScreen.h")

class TaxPayForm
    : public QObject
    , public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(TaxPaysScreen *screen READ screen WRITE setScreen NOTIFY startedChanged)
    // The pay being changed; empty for a new pay.
    Q_PROPERTY(QString payId READ payId WRITE setPayId NOTIFY startedChanged)
    Q_PROPERTY(QString title READ title NOTIFY startedChanged)
    Q_PROPERTY(QString saveTitle READ saveTitle NOTIFY startedChanged)
    Q_PROPERTY(QString prefix READ prefix NOTIFY startedChanged)
    Q_PROPERTY(QDateTime date READ date NOTIFY entryChanged)
    Q_PROPERTY(QDateTime minimumDate READ minimumDate NOTIFY entryChanged)
    Q_PROPERTY(QDateTime maximumDate READ maximumDate NOTIFY entryChanged)
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY entryChanged)
    Q_PROPERTY(QString employer READ employer WRITE setEmployer NOTIFY entryChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    explicit TaxPayForm(QObject *parent = nullptr);
    ~TaxPayForm() override;

    // The days the picker offers: from 1 January 1900 to the latest day (now when there is none
    // or it does not read), stretched to a later entry day, never ending before it starts.
    static std::pair<QDateTime, QDateTime> dateRange(const std::optional<QString> &latestDay,
                                                     const QDateTime &entryDate,
                                                     const QDateTime &now);
    // The sign before the amount: the bare "$" exactly when the ledger's currency is the display
    // currency.
    static QString amountPrefix(const QString &currency, const QString &displayCurrency);

    TaxPaysScreen *screen() const;
    void setScreen(TaxPaysScreen *screen);
    const QString &payId() const { return m_payId; }
    void setPayId(const QString &payId);
    QString title() const;
    QString saveTitle() const;
    QString prefix() const { return m_prefix; }
    QDateTime date() const { return m_entry.date; }
    QDateTime minimumDate() const;
    QDateTime maximumDate() const;
    QString amountText() const { return m_entry.amountText; }
    void setAmountText(const QString &text);
    QString employer() const { return m_entry.employer; }
    void setEmployer(const QString &employer);
    bool isSaving() const { return m_isSaving; }
    // In the language chosen at the call.
    QString error() const { return m_error.textOrEmpty(); }

    Q_INVOKABLE void chooseDate(const QDateTime &day);
    // Button and Return; nothing while a save runs.
    Q_INVOKABLE void save();

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void startedChanged();
    void entryChanged();
    void isSavingChanged();
    void errorChanged();
    // Saved: the sheet closes.
    void closeRequested();

private:
    QCoro::Task<> runSave();
    void setSaving(bool saving);

    QPointer<TaxPaysScreen> m_screen;
    QString m_payId;
    std::optional<TaxPay> m_editing;
    std::optional<QString> m_latestDay;
    QString m_prefix;
    TaxPayEntry m_entry;
    bool m_isSaving = false;
    LocalizedMessage m_error {this, &TaxPayForm::errorChanged};
};
