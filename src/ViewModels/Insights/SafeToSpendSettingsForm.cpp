/*
 * Takes the sheet's typed amount and budget switch through one save and turns the outcome into an
 * answer or a message. save() clears the old messages, reads the text into a decimal, sends the
 * service what differs from the saved settings, and hands a failure to applyFailure, which decides
 * where it is shown. editableAmountText fills the field at the start and rewrites it when save()
 * has rounded the amount. After the await the form may be gone, so the cancellation token is
 * checked before any member is used again.
 */
#include "ViewModels/Insights/SafeToSpendSettingsForm.h"

#include "Networking/APIError.h"
#include "Platform/WidgetCenter.h"
#include "Services/SafeToSpendServicing.h"
#include "Shared/AppLanguage.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/IcuConversions.h"
#include "Shared/TypedAmount.h"
#include "Shared/WireMoney.h"

#include <unicode/dcfmtsym.h>
#include <unicode/fmtable.h>
#include <unicode/numfmt.h>
#include <unicode/stringpiece.h>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// applyFailure looks this key up in the error's field messages; if it did not match the service's
// name, a refused amount would show as the sheet's message and not under the field.
const QString bufferAmountField = u"bufferAmount"_s;

QString settingsSaveFailedText()
{
    return AppLanguage::localized("Could not save. Please try again.");
}

QString enterAnAmountText()
{
    return AppLanguage::localized("Enter an amount, such as 2500.");
}

// The service words its refusals in its own language; the sheet says what was refused in the
// user's.
QString amountRefusedText()
{
    return AppLanguage::localized("This amount was not accepted. Try another amount.");
}

QString settingsRefusedText()
{
    return AppLanguage::localized("These settings were not accepted. Check them and try again.");
}

// The locale's decimal number style; none when ICU cannot make one.
std::unique_ptr<icu::NumberFormat> localeDecimalFormat(const QLocale &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(
            icu::NumberFormat::createInstance(IcuConversions::toIcu(locale), status));
    if (U_FAILURE(status))
        return nullptr;
    return format;
}

std::optional<QString> otherCurrencyNote(const SafeToSpendSettingsForm::Saved &saved,
                                         const QString &currency)
{
    // A note needs a saved amount, its currency, and a currency that differs from the sheet's: 300
    // saved in EUR gets one in a USD sheet, and none in a EUR sheet.
    if (!saved.bufferAmount || !saved.bufferCurrency || *saved.bufferCurrency == currency)
        return std::nullopt;
    const Decimal amount = WireMoney::readCountingUnreadableAsZero(saved.bufferAmount);
    return AppLanguage::localized("Set as %1. Saving here sets it in %2.")
            .arg(CurrencyFormatting::formatCurrency(amount, *saved.bufferCurrency,
                                                    std::optional(*saved.bufferCurrency)),
                 currency);
}

} // namespace

// Members are initialised in the order the header declares them. The note and the field text read
// m_currency and m_locale, which must stay declared before them, because the parameters have been
// moved from by then. A widget center passed in is held by reference and must outlive the form.
SafeToSpendSettingsForm::SafeToSpendSettingsForm(Saved saved, QString currency, QLocale locale,
                                                 std::shared_ptr<SafeToSpendServicing> service,
                                                 WidgetCenter *widgets, QObject *parent)
    : QObject(parent)
    , m_locale(std::move(locale))
    , m_currency(std::move(currency))
    , m_savedBuffer(WireMoney::read(saved.bufferAmount))
    , m_savedIncludeBudgets(saved.includeBudgets)
    , m_savedInOtherCurrencyNote(otherCurrencyNote(saved, m_currency))
    , m_service(std::move(service))
    , m_widgets(widgets ? *widgets : *WidgetCenter::shared())
    , m_bufferText(editableAmountText(saved.bufferAmount, m_locale))
    , m_includeBudgets(saved.includeBudgets)
{ }

QString SafeToSpendSettingsForm::editableAmountText(const std::optional<QString> &amount,
                                                    const QLocale &locale)
{
    const std::optional<Decimal> value = WireMoney::read(amount);
    if (!value)
        return QString();
    // Without a formatter the service's own plain text is shown, so a saved amount is not lost
    // from the field.
    const auto format = localeDecimalFormat(locale);
    if (!format)
        return *amount;
    // 250.00 equals its rounded self and is shown as 250; 250.5 does not, and gets two decimals.
    const bool whole = value->rounded(0, RoundingMode::plain) == *value;
    format->setGroupingUsed(false);
    format->setMaximumFractionDigits(2);
    format->setMinimumFractionDigits(whole ? 0 : 2);
    UErrorCode status = U_ZERO_ERROR;
    // ICU is given the decimal as text, not as a double, so no binary rounding error reaches the
    // field.
    const std::string digits = value->toStdString();
    const icu::Formattable number(icu::StringPiece(digits.data(), int32_t(digits.size())), status);
    icu::UnicodeString text;
    // ICU calls do nothing once the status has failed, so the one check below covers the number as
    // well as the formatting.
    format->format(number, text, status);
    if (U_FAILURE(status))
        return *amount;
    return IcuConversions::fromIcu(text);
}

bool SafeToSpendSettingsForm::isBlankAmount(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed == u"."_s)
        return true;
    // In a locale that writes a comma, "," alone is as blank as ".". If the symbols cannot be
    // loaded the text is not called blank and save() goes on to read it.
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(IcuConversions::toIcu(locale), status);
    if (U_FAILURE(status))
        return false;
    const QString separator = IcuConversions::fromIcu(
            symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    return !separator.isEmpty() && trimmed == separator;
}

void SafeToSpendSettingsForm::setBufferText(const QString &text)
{
    // Equal text is not announced, so a field writing back the text it was just given ends there.
    if (m_bufferText == text)
        return;
    m_bufferText = text;
    Q_EMIT bufferTextChanged();
}

void SafeToSpendSettingsForm::setIncludeBudgets(bool include)
{
    if (m_includeBudgets == include)
        return;
    m_includeBudgets = include;
    Q_EMIT includeBudgetsChanged();
}

QCoro::Task<std::optional<SafeToSpendResponse>> SafeToSpendSettingsForm::save()
{
    setBufferError(std::nullopt);
    setError(std::nullopt);
    const std::optional<Decimal> read = isBlankAmount(m_bufferText, m_locale)
            ? std::nullopt
            : TypedAmount::readInLocale(m_bufferText, m_locale, TypedAmount::LocaleForm::orPoint);
    // A typed 0 passes as an amount, while a blank field gives no value and is refused below.
    const std::optional<TypedAmount> typed
            = read ? TypedAmount::fromNumber(*read, TypedAmount::Zero::accepted) : std::nullopt;
    if (!typed) {
        setBufferError(LocalizedText(&enterAnAmountText));
        co_return std::nullopt;
    }
    if (typed->isRounded())
        setBufferText(editableAmountText(typed->wireText(), m_locale));
    // Compared as decimals, so a saved 250.00 and a typed 250 are the same. With no readable saved
    // buffer every amount counts as changed, zero included.
    const bool amountChanged = !m_savedBuffer || typed->value() != *m_savedBuffer;
    setSaving(true);
    const std::optional<QString> amount
            = amountChanged ? std::optional(typed->wireText()) : std::nullopt;
    const std::optional<bool> include = m_includeBudgets != m_savedIncludeBudgets
            ? std::optional(m_includeBudgets)
            : std::nullopt;

    // Copied into the coroutine, so it can still be asked after the form and its m_work have been
    // destroyed.
    const Async::CancellationToken token = m_work.token();
    std::optional<SafeToSpendResponse> response;
    std::exception_ptr failure;
    try {
        auto saving = m_service->updateSettings(amount, include, token);
        response = co_await saving;
    } catch (...) {
        // Only kept here: applyFailure writes to members, so it has to wait until the token shows
        // that the form still stands.
        failure = std::current_exception();
    }
    // Nothing of the form may be touched on this path, not even to end isSaving.
    if (token.isCancelled())
        co_return std::nullopt;
    if (response)
        m_widgets.reloadAllTimelines();
    else
        applyFailure(failure);
    // Comes after the messages are set, so whoever reacts to the end of saving already finds them.
    setSaving(false);
    co_return response;
}

// Rethrows the failure to sort it by type. It must not be null, since rethrowing a null
// exception_ptr is undefined.
void SafeToSpendSettingsForm::applyFailure(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const APIError &error) {
        if (error.kind() == APIError::Kind::serverError) {
            // A 422 says the settings were refused; a 503 says the save failed and can be tried
            // again.
            const bool refused = error.statusCode() >= 400 && error.statusCode() < 500;
            setError(LocalizedText(refused ? &settingsRefusedText : &settingsSaveFailedText));
            return;
        }
        if (error.kind() == APIError::Kind::invalidFields) {
            // The amount's entry is taken out, and what remains decides the sheet's message. The
            // amount alone marks only the field, the amount with another field sets both messages,
            // and an empty map still sets the sheet's, so no refusal goes unsaid.
            QMap<QString, QString> fields = error.fieldMessages();
            const bool amountRefused = fields.remove(bufferAmountField) > 0;
            if (amountRefused)
                setBufferError(LocalizedText(&amountRefusedText));
            if (!fields.isEmpty() || !amountRefused)
                setError(LocalizedText(&settingsRefusedText));
            return;
        }
    } catch (...) {
        // Any other failure is a save that did not happen, said below.
    }
    // API errors of the other kinds end here too, as the branches above return only for the two
    // they handle.
    setError(LocalizedText(&settingsSaveFailedText));
}

void SafeToSpendSettingsForm::setBufferError(const std::optional<LocalizedText> &error)
{
    m_bufferError.set(error);
}

void SafeToSpendSettingsForm::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}

void SafeToSpendSettingsForm::setSaving(bool saving)
{
    if (m_isSaving == saving)
        return;
    m_isSaving = saving;
    Q_EMIT isSavingChanged();
}
