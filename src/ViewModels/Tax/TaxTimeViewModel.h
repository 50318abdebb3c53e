// The tax-time screen's model: whether the tax tools apply and where, the jurisdiction shown,
// the user's occupation and the refund estimate for it.
//
// A load asks for the status, the profile, the occupations and the estimate one after another.
// The flags keep operations apart: a jurisdiction switch and an occupation choice wait for
// nothing and are dropped while a load or a recalculation runs, and a recalculation asked for
// meanwhile is remembered, so any number of them become one more request afterwards.
//
// The service words the occupations and the estimate's texts in the language asked for: a
// switch of language asks for them again, in place of the reads on their way: a load or a
// recalculation running goes on in the new language under its own state, and a model at rest
// refreshes, keeping what it shows until the answers come.
//
// Main thread only. Destroying the model stops what it awaits; nothing then resumes into it.
#pragma once

#include "Models/TaxJurisdictionOption.h"
#include "Models/TaxOccupation.h"
#include "Models/TaxRefundEstimate.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/Components/AnswerState.h"
#include "ViewModels/Components/LanguageReask.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class TaxEstimating;
struct TaxStatus;

class TaxTimeViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isRecalculating READ isRecalculating NOTIFY isRecalculatingChanged)
    Q_PROPERTY(bool isChangingOccupation READ isChangingOccupation WRITE setChangingOccupation
                       NOTIFY isChangingOccupationChanged)
    Q_PROPERTY(bool unavailable READ unavailable NOTIFY unavailableChanged)
    Q_PROPERTY(bool needsRecalculation READ needsRecalculation NOTIFY needsRecalculationChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    // Empty when there is none.
    Q_PROPERTY(QString selectedCountry READ selectedCountryText NOTIFY selectedCountryChanged)

public:
    // Forgets the jurisdiction chosen on an earlier tax-time screen: a new screen starts from the
    // service's own selection.
    explicit TaxTimeViewModel(std::shared_ptr<TaxEstimating> service, QObject *parent = nullptr);
    ~TaxTimeViewModel() override;

    const QList<TaxOccupation> &occupations() const { return m_occupations; }
    // The recorded occupation's key.
    const std::optional<QString> &occupation() const { return m_occupation; }
    const std::optional<TaxRefundEstimate> &estimate() const { return m_estimate; }
    // Whether the recorded occupation and the list to choose from came: until they do, no
    // choice of occupation is asked for.
    AnswerState occupationAnswer() const { return m_occupationAnswer; }
    bool isLoading() const { return m_isLoading; }
    bool isRecalculating() const { return m_isRecalculating; }
    bool isChangingOccupation() const { return m_isChangingOccupation; }
    // The screen opens the occupation list; opening it also clears the error.
    void setChangingOccupation(bool changing);
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    const QList<TaxJurisdictionOption> &jurisdictions() const { return m_jurisdictions; }
    const std::optional<QString> &selectedCountry() const { return m_selectedCountry; }
    QString selectedCountryText() const { return m_selectedCountry.value_or(QString()); }
    // Once the service says the tax tools do not apply, for the life of the model.
    bool unavailable() const { return m_unavailable; }
    // A recalculation was asked for while something else ran.
    bool needsRecalculation() const { return m_needsRecalculation; }

    // Never throw: every failure ends in error.
    QCoro::Task<> load();
    // What the screen runs when it is shown or refreshed: a load, then the recalculation asked
    // for while it ran.
    QCoro::Task<> refresh();
    QCoro::Task<> selectCountry(QString code);
    QCoro::Task<> chooseOccupation(QString key);
    QCoro::Task<> recalculate();

Q_SIGNALS:
    void occupationsChanged();
    void occupationChanged();
    void estimateChanged();
    void occupationAnswerChanged();
    void isLoadingChanged();
    void isRecalculatingChanged();
    void isChangingOccupationChanged();
    void errorChanged();
    void jurisdictionsChanged();
    void selectedCountryChanged();
    void unavailableChanged();
    void needsRecalculationChanged();

private:
    QCoro::Task<> loadPass(Async::CancellationToken token);
    QCoro::Task<> saveOccupation(QString key);
    void adoptJurisdiction(const TaxStatus &status);
    void setOccupations(const QList<TaxOccupation> &occupations);
    void setOccupation(const std::optional<QString> &occupation);
    void setEstimate(const std::optional<TaxRefundEstimate> &estimate);
    void setOccupationAnswer(AnswerState answer);
    void setLoading(bool loading);
    void setRecalculating(bool recalculating);
    void setError(const std::optional<LocalizedText> &error);
    void setJurisdictions(const QList<TaxJurisdictionOption> &jurisdictions);
    void setSelectedCountry(const std::optional<QString> &code);
    void setUnavailable(bool unavailable);
    void setNeedsRecalculation(bool needed);

    const std::shared_ptr<TaxEstimating> m_service;
    QList<TaxOccupation> m_occupations;
    std::optional<QString> m_occupation;
    std::optional<TaxRefundEstimate> m_estimate;
    AnswerState m_occupationAnswer = AnswerState::waiting;
    bool m_isLoading = false;
    bool m_isRecalculating = false;
    bool m_isChangingOccupation = false;
    LocalizedMessage m_error {this, &TaxTimeViewModel::errorChanged};
    QList<TaxJurisdictionOption> m_jurisdictions;
    std::optional<QString> m_selectedCountry;
    bool m_unavailable = false;
    bool m_needsRecalculation = false;
    // The loads' and the recalculations' reads; the occupation's save runs on through a switch.
    LanguageReask m_reads {[this] {
        auto refreshing = refresh();
    }};
    // Last: destroying the model stops its work while every other member still stands.
    Async::CancellationScope m_work;
};
