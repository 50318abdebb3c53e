// The worldwide estimate screen's model: the two inputs the user can change (leaving out income
// earned abroad, and the tax already paid at home as typed), and the last estimate the service
// worked out from them.
//
// Loads are numbered: only the newest one's outcome is shown, and only it ends isLoading, so a
// slow answer to an older input never replaces the answer to what the user typed last.
//
// Main thread only. Destroying the model stops what it awaits; nothing then resumes into it.
#pragma once

#include "Models/TaxWorldwideEstimate.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class TaxEstimating;

class TaxWorldwideViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(bool excludesForeignEarned READ excludesForeignEarned WRITE setExcludesForeignEarned
                       NOTIFY excludesForeignEarnedChanged)
    Q_PROPERTY(QString homeTaxText READ homeTaxText WRITE setHomeTaxText NOTIFY homeTaxTextChanged)

public:
    explicit TaxWorldwideViewModel(std::shared_ptr<TaxEstimating> service,
                                   QObject *parent = nullptr);
    ~TaxWorldwideViewModel() override;

    const std::optional<TaxWorldwideEstimate> &estimate() const { return m_estimate; }
    bool isLoading() const { return m_isLoading; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    bool excludesForeignEarned() const { return m_excludesForeignEarned; }
    void setExcludesForeignEarned(bool excludes);
    const QString &homeTaxText() const { return m_homeTaxText; }
    void setHomeTaxText(const QString &text);

    // The typed home tax as it is sent: the text without the spaces and tabs around it, when all
    // of it reads as a finite number of at least zero with "." as the decimal separator. None
    // otherwise (a grouping or decimal comma, a negative amount, letters, a line break, an
    // infinity or a number too large for a double), and the service estimates the tax itself.
    std::optional<QString> homeTaxPaid() const;

    // Asks for the estimate with the inputs as they are now. Never throws: a failure ends in
    // error.
    QCoro::Task<> load();

Q_SIGNALS:
    void estimateChanged();
    void isLoadingChanged();
    void errorChanged();
    void excludesForeignEarnedChanged();
    void homeTaxTextChanged();

private:
    void setEstimate(const std::optional<TaxWorldwideEstimate> &estimate);
    void setLoading(bool loading);
    void setError(const std::optional<LocalizedText> &error);

    const std::shared_ptr<TaxEstimating> m_service;
    std::optional<TaxWorldwideEstimate> m_estimate;
    bool m_isLoading = false;
    LocalizedMessage m_error {this, &TaxWorldwideViewModel::errorChanged};
    bool m_excludesForeignEarned = false;
    QString m_homeTaxText;
    // Numbers the loads; only the newest applies its outcome.
    quint64 m_loads = 0;
    // Last: destroying the model stops its work while every other member still stands.
    Async::CancellationScope m_work;
};
