/*
 * Holds one pay entry from the form's completion in QML until a save succeeds. Completion reads
 * the screen and the pay id once and fills the entry, which the setters then edit. Saving hands
 * the original pay and the entry to the screen and waits for a message, where none means success.
 * Setting another screen or pay id after completion signals, but does not fill the entry again.
 */
#include "ViewModels/Tax/TaxPayForm.h"

#include "Services/CurrencyStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/CurrencyFormatting.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/Tax/TaxPaysScreen.h"

TaxPayForm::TaxPayForm(QObject *parent)
    : QObject(parent)
    , m_entry(TaxPayEntry::editing(std::nullopt, std::nullopt))
{
    // The title and the button's text follow the language.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &TaxPayForm::startedChanged);
}

TaxPayForm::~TaxPayForm() = default;

std::pair<QDateTime, QDateTime> TaxPayForm::dateRange(const std::optional<QString> &latestDay,
                                                      const QDateTime &entryDate,
                                                      const QDateTime &now)
{
    const QDateTime first = parsePayDay(QStringLiteral("1900-01-01")).value_or(QDateTime());
    QDateTime last = (latestDay ? parsePayDay(*latestDay) : std::nullopt).value_or(now);
    // A pay dated past the limit keeps its day on offer: with a latest day of 2024-03-31 and an
    // entry on 2024-04-02, the range ends on 2 April.
    if (entryDate > last)
        last = entryDate;
    // Comes after the stretch, so it corrects either source: a latest day in 1890 with an entry in
    // 1895 leaves just 1 January 1900.
    if (last < first)
        last = first;
    return {first, last};
}

QString TaxPayForm::amountPrefix(const QString &currency, const QString &displayCurrency)
{
    return CurrencyFormatting::currencySymbol(currency, currency == displayCurrency);
}

TaxPaysScreen *TaxPayForm::screen() const
{
    return m_screen;
}

void TaxPayForm::setScreen(TaxPaysScreen *screen)
{
    if (m_screen == screen)
        return;
    m_screen = screen;
    Q_EMIT startedChanged();
}

void TaxPayForm::setPayId(const QString &payId)
{
    if (m_payId == payId)
        return;
    m_payId = payId;
    Q_EMIT startedChanged();
}

void TaxPayForm::componentComplete()
{
    // Without a screen the form keeps the blank entry from its constructor, and save() does
    // nothing.
    if (!m_screen)
        return;
    m_editing = m_payId.isEmpty() ? std::nullopt : m_screen->pay(m_payId);
    // The limit, the sign and the entry are copies taken now; a later change of the screen's
    // ledger does not reach a form already open.
    m_latestDay = m_screen->formLatestDay();
    m_prefix = amountPrefix(m_screen->formCurrency(), CurrencyStore::shared()->displayCurrency());
    m_entry = TaxPayEntry::editing(m_editing, m_screen->formStartingDay());
    Q_EMIT startedChanged();
    Q_EMIT entryChanged();
}

QString TaxPayForm::title() const
{
    return m_editing ? AppLanguage::localized("Edit pay") : AppLanguage::localized("Add a pay");
}

QString TaxPayForm::saveTitle() const
{
    return m_editing ? AppLanguage::localized("Save changes") : AppLanguage::localized("Add pay");
}

QDateTime TaxPayForm::minimumDate() const
{
    return dateRange(m_latestDay, m_entry.date, DayClock::shared()->now()).first;
}

QDateTime TaxPayForm::maximumDate() const
{
    // Worked out at each read, as the end depends on the entry's day and, when no latest day
    // reads, on the clock. That is why the range notifies through entryChanged.
    return dateRange(m_latestDay, m_entry.date, DayClock::shared()->now()).second;
}

void TaxPayForm::setAmountText(const QString &text)
{
    if (m_entry.amountText == text)
        return;
    m_entry.amountText = text;
    Q_EMIT entryChanged();
}

void TaxPayForm::setEmployer(const QString &employer)
{
    if (m_entry.employer == employer)
        return;
    m_entry.employer = employer;
    Q_EMIT entryChanged();
}

void TaxPayForm::chooseDate(const QDateTime &day)
{
    // An invalid day is dropped, so the entry keeps the one it had.
    if (!day.isValid() || m_entry.date == day)
        return;
    m_entry.date = day;
    Q_EMIT entryChanged();
}

void TaxPayForm::save()
{
    // A QCoro task runs at once up to its first wait, so m_isSaving is already true when runSave()
    // returns here, and a second press is turned away.
    if (m_isSaving || !m_screen)
        return;
    runSave();
}

QCoro::Task<> TaxPayForm::runSave()
{
    setSaving(true);
    // The last refusal goes as the pay is sent again, so that a second refusal shows as a new one.
    m_error.clear();
    // The form may be deleted during the wait. This guard lives in the coroutine's frame and must
    // be checked before any member is used again.
    const QPointer<TaxPayForm> self(this);
    // The save belongs to the screen: it completes even when the sheet has gone meanwhile.
    auto saving = m_screen->savePay(m_editing, m_entry);
    const std::optional<LocalizedText> message = co_await saving;
    if (!self)
        co_return;
    m_error.set(message);
    if (!message) {
        // A saved pay ends the form: it stays busy while its sheet closes, so a Return pressed
        // meanwhile cannot add the pay a second time.
        Q_EMIT closeRequested();
        co_return;
    }
    // Reached only after a refusal, which gives the form back for another try.
    setSaving(false);
}

void TaxPayForm::setSaving(bool saving)
{
    if (m_isSaving == saving)
        return;
    m_isSaving = saving;
    Q_EMIT isSavingChanged();
}
