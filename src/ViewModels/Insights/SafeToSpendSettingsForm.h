// The safe-to-spend settings sheet: the buffer the user keeps aside, and whether budgets still to
// spend count against the figure. The saved amount is shown as editable text in the sheet's
// locale and read back in it (grouping accepted), kept to the cent as every typed amount is
// (TypedAmount; zero is no buffer), compared with the saved one exactly, and only what changed is
// sent. Text that is no amount is refused before anything is sent. The service's refusals land
// under the amount field or as the sheet's message, worded by us in the application's language.
// A form serves one opening of the sheet.
//
// Main thread only; bound to its sheet: destroying the form stops its save, which then changes
// nothing. No operation throws.
#pragma once

#include "Models/SafeToSpendResponse.h"
#include "Platform/CancellationToken.h"
#include "Platform/Decimal.h"
#include "Shared/LocalizedMessage.h"

#include <QCoroTask>
#include <QLocale>
#include <QObject>
#include <QString>

#include <exception>
#include <memory>
#include <optional>

class SafeToSpendServicing;
class WidgetCenter;

class SafeToSpendSettingsForm : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString bufferText READ bufferText WRITE setBufferText NOTIFY bufferTextChanged)
    Q_PROPERTY(bool includeBudgets READ includeBudgets WRITE setIncludeBudgets NOTIFY
                       includeBudgetsChanged)
    // Empty when there is none.
    Q_PROPERTY(QString bufferError READ bufferErrorText NOTIFY bufferErrorChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)
    Q_PROPERTY(QString currency READ currency CONSTANT)
    // Empty unless the saved buffer is in another currency than the sheet's.
    Q_PROPERTY(QString savedInOtherCurrencyNote READ savedInOtherCurrencyNoteText CONSTANT)

public:
    struct Saved
    {
        // Plain decimal text as the service writes it; none when no buffer is set.
        std::optional<QString> bufferAmount;
        std::optional<QString> bufferCurrency;
        bool includeBudgets = false;
    };

    // The currency is the one the sheet works in, and in which a save sets the buffer. The widget
    // center is the shared one unless a test gives its own.
    SafeToSpendSettingsForm(Saved saved, QString currency, QLocale locale,
                            std::shared_ptr<SafeToSpendServicing> service,
                            WidgetCenter *widgets = nullptr, QObject *parent = nullptr);

    // A saved amount as the field shows it in the locale, without grouping: whole amounts with no
    // decimals (250), others with two (250.50, or 250,50 where the locale writes a comma). Empty
    // for none or text that does not read.
    static QString editableAmountText(const std::optional<QString> &amount, const QLocale &locale);
    // Empty after trimming, or only a decimal separator ("." or the locale's own).
    static bool isBlankAmount(const QString &text, const QLocale &locale);

    const QString &bufferText() const { return m_bufferText; }
    void setBufferText(const QString &text);
    bool includeBudgets() const { return m_includeBudgets; }
    void setIncludeBudgets(bool include);
    std::optional<QString> bufferError() const { return m_bufferError.text(); }
    QString bufferErrorText() const { return m_bufferError.textOrEmpty(); }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    bool isSaving() const { return m_isSaving; }
    const QString &currency() const { return m_currency; }
    const std::optional<QString> &savedInOtherCurrencyNote() const
    {
        return m_savedInOtherCurrencyNote;
    }
    QString savedInOtherCurrencyNoteText() const
    {
        return m_savedInOtherCurrencyNote.value_or(QString());
    }

    // The answer worked out with the new settings when they were saved; none when they were not,
    // and the messages say why. An amount below the cent is shown rounded before it is sent. An
    // unchanged form still sends "{}".
    QCoro::Task<std::optional<SafeToSpendResponse>> save();

Q_SIGNALS:
    void bufferTextChanged();
    void includeBudgetsChanged();
    void bufferErrorChanged();
    void errorChanged();
    void isSavingChanged();

private:
    void applyFailure(const std::exception_ptr &failure);
    void setBufferError(const std::optional<LocalizedText> &error);
    void setError(const std::optional<LocalizedText> &error);
    void setSaving(bool saving);

    const QLocale m_locale;
    const QString m_currency;
    const std::optional<Decimal> m_savedBuffer;
    const bool m_savedIncludeBudgets;
    const std::optional<QString> m_savedInOtherCurrencyNote;
    const std::shared_ptr<SafeToSpendServicing> m_service;
    WidgetCenter &m_widgets;
    QString m_bufferText;
    bool m_includeBudgets;
    LocalizedMessage m_bufferError {this, &SafeToSpendSettingsForm::bufferErrorChanged};
    LocalizedMessage m_error {this, &SafeToSpendSettingsForm::errorChanged};
    bool m_isSaving = false;
    // Last: destroying the form stops its save while every other member still stands.
    Async::CancellationScope m_work;
};
