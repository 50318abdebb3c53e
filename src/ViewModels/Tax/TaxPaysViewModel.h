// The pays screen's model: the ledger of one financial year, the year asked for, and the pay
// writes. Loads may overlap one another and a write; one write or removal runs at a time.
//
// Answers are ordered by two counters rather than by cancelling: selectionVersion rises when the
// user picks another year, writeVersion whenever a write or removal puts a ledger in place. An
// answer whose selection has changed since it was asked for is dropped, and so is a load that
// began before a write's ledger arrived: an older picture never replaces a newer one.
//
// Main thread only. Destroying the model stops what it awaits; nothing then resumes into it.
#pragma once

#include "Models/TaxPayLedger.h"
#include "Networking/Requests/TaxPayChange.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"
#include "Shared/LocalizedText.h"
#include "ViewModels/Tax/TaxPayEntry.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class TaxEstimating;

class TaxPaysViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)
    Q_PROPERTY(bool unavailable READ unavailable NOTIFY unavailableChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)

public:
    // A pay write: the service's ledger after it, or the service's error.
    using Operation = std::function<QCoro::Task<TaxPayLedger>()>;
    // What a write says when the service no longer finds what it names: payNoLongerThereText for
    // a pay on show, paySaveFailedText for a new one.
    using NotFoundText = QString (*)();

    explicit TaxPaysViewModel(std::shared_ptr<TaxEstimating> service, QObject *parent = nullptr);
    ~TaxPaysViewModel() override;

    const std::optional<TaxPayLedger> &ledger() const { return m_ledger; }
    bool isLoading() const { return m_isLoading; }
    bool isSaving() const { return m_isSaving; }
    // The service keeps no ledger for this user.
    bool unavailable() const { return m_unavailable; }
    // In the language chosen at the call.
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    // The screen shows what a chip's change returned here, none included.
    void setError(const std::optional<LocalizedText> &error) { m_error.set(error); }
    // None asks for the year the service chooses.
    const std::optional<QString> &selectedFyStart() const { return m_selectedFyStart; }
    int selectionVersion() const { return m_selectionVersion; }
    int writeVersion() const { return m_writeVersion; }

    // Loads the selected year's ledger. Never throws: a failure ends in error or unavailable.
    QCoro::Task<> load();
    // Shows the year starting on that day, unless it is already on show.
    QCoro::Task<> select(QString fyStart);
    // The year remembered from an earlier visit, taken only before anything was shown or asked.
    void adoptStoredSelection(const std::optional<QString> &fyStart);

    // The year to remember for the next visit: none for the newest year, which the service
    // gives unasked.
    std::optional<QString> fyStartToRemember() const;
    // The last day of the latest year the ledger offers: the latest day a pay may be dated.
    std::optional<QString> latestPayDay() const;

    // Runs one write. None when it succeeded, else the text to show; stillSavingPayText() at
    // once while another write or removal runs. adoptsYear shows the answer's year even when
    // another is selected; without it an answer for another year is dropped.
    QCoro::Task<std::optional<LocalizedText>> write(NotFoundText notFoundText, bool adoptsYear,
                                                    Operation operation);
    // Enters a new pay with an amount parseAmountText() accepted.
    Operation enterPayOperation(TaxPayEntry entry, QString amount) const;
    // Changes the pay's day, amount and employer to the entry's; an amount that does not read
    // returns the entry's amount message and sends nothing.
    QCoro::Task<std::optional<LocalizedText>> update(TaxPay pay, TaxPayEntry entry);
    QCoro::Task<std::optional<LocalizedText>> updatePay(TaxPay pay, TaxPayChange change,
                                                        NotFoundText notFoundText, bool adoptsYear);
    // Takes the pay off the screen at once and asks the service to remove it; true when it is
    // gone. A failure puts the ledger back and says so in error.
    QCoro::Task<bool> remove(TaxPay pay);

Q_SIGNALS:
    void ledgerChanged();
    void isLoadingChanged();
    void isSavingChanged();
    void unavailableChanged();
    void errorChanged();
    void selectedFyStartChanged();
    void selectionVersionChanged();
    void writeVersionChanged();

private:
    QCoro::Task<> handleLoadFailure(std::exception_ptr failure);
    void putWrittenLedger(const TaxPayLedger &ledger);
    void setLedger(const std::optional<TaxPayLedger> &ledger);
    void setLoading(bool loading);
    void setSaving(bool saving);
    void setUnavailable(bool unavailable);
    void setSelectedFyStart(const std::optional<QString> &fyStart);
    void raiseSelectionVersion();
    void raiseWriteVersion();

    const std::shared_ptr<TaxEstimating> m_service;
    std::optional<TaxPayLedger> m_ledger;
    bool m_isLoading = false;
    bool m_isSaving = false;
    bool m_unavailable = false;
    LocalizedMessage m_error {this, &TaxPaysViewModel::errorChanged};
    std::optional<QString> m_selectedFyStart;
    int m_selectionVersion = 0;
    int m_writeVersion = 0;
    // Counts every ledger put in place, by loads too: a removal that fails restores its
    // snapshot only over the ledger it put there itself.
    int m_placedLedgers = 0;
    // Last: destroying the model stops its work while every other member still stands.
    Async::CancellationScope m_work;
};
