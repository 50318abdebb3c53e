// The user's shared budgets and the creation of a new one: the consent to sharing, then (only
// with consent) the list and the most budgets the user may be in. A created budget goes first in
// the list and announces nothing elsewhere. Also the rules of the form that creates a budget: the
// name check and the limit as typed and as shown for editing.
//
// Main thread only. Loads may overlap: each raises the generation, and only the newest applies
// anything, clears isLoading, or even sends the list request after the consent answer. Destroying
// the model stops its requests. Every property notifies only on a real change, except consent.
#pragma once

#include "Models/FriendGroupConsentState.h"
#include "Models/SharedBudgetDetail.h"
#include "Models/SharedBudgetSummary.h"
#include "Platform/CancellationToken.h"
#include "Shared/AppLanguage.h"
#include "Shared/LocalizedMessage.h"
#include "Shared/TypedAmount.h"
#include "ViewModels/SharedBudgets/SharedBudgetRetry.h"
#include "ViewModels/SharedBudgets/SharedBudgetRow.h"

#include <QCoroTask>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>

class SharedBudgetServicing;

class SharedBudgetsViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(KeyedListModelBase *budgets READ budgetsModel CONSTANT)
    Q_PROPERTY(bool hasConsent READ hasConsent NOTIFY consentChanged)
    Q_PROPERTY(int maxBudgets READ maxBudgets NOTIFY maxBudgetsChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY hasLoadedChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)
    // Empty when there is nothing to show; the screens may clear it.
    Q_PROPERTY(QString error READ errorText WRITE setErrorText NOTIFY errorChanged)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY loadFailedChanged)
    Q_PROPERTY(bool canCreateBudget READ canCreateBudget NOTIFY canCreateBudgetChanged)

public:
    static constexpr int nameLimit = 40;

    explicit SharedBudgetsViewModel(std::shared_ptr<SharedBudgetServicing> service,
                                    SharedBudgetWait wait = &Async::sleep,
                                    std::chrono::milliseconds pause = sharedBudgetBusyPause,
                                    QObject *parent = nullptr);

    const std::optional<FriendGroupConsentState> &consent() const { return m_consent; }
    // In the service's order, a budget created here first.
    const QList<SharedBudgetSummary> &budgets() const { return m_budgets; }
    SharedBudgetListModel *budgetsModel() { return &m_rows; }
    // 0 when the service gave no maximum.
    int maxBudgets() const { return m_maxBudgets; }
    bool isLoading() const { return m_isLoading; }
    // A load ended with a list or with the knowledge that there is no consent.
    bool hasLoaded() const { return m_hasLoaded; }
    bool isSaving() const { return m_isSaving; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    void setErrorText(const QString &text);
    int generation() const { return m_generation; }

    bool hasConsent() const { return m_consent && m_consent->granted; }
    // The first load failed and none runs now.
    bool loadFailed() const { return !m_hasLoaded && !m_isLoading && m_error.isShown(); }
    bool canCreateBudget() const;

    // Never throw: failures end in error.
    QCoro::Task<> load();
    QCoro::Task<> setConsent(bool granted);
    // The limit as normalizedLimit gives it; none on failure, with error set unless the service
    // asked for consent, which sends the screens back to the consent prompt.
    QCoro::Task<std::optional<SharedBudgetDetail>> create(QString name, QString category,
                                                          QString limit, QString period);

    // None when the name will do, else the sentence saying why not, in the app's language.
    static std::optional<QString> validateName(const QString &name);
    // The typed limit read in the locale and kept to the cent (TypedAmount); none unless it is
    // above 0 once rounded.
    static std::optional<TypedAmount>
    typedLimit(const QString &text, const QLocale &locale = AppLanguage::currentLocale());
    // typedLimit() as the service's plain decimal text, without trailing fraction zeros.
    static std::optional<QString>
    normalizedLimit(const QString &text, const QLocale &locale = AppLanguage::currentLocale());
    // The service's limit as the locale writes it, without grouping and with at most two
    // fraction digits; text that is not a number comes back as it is.
    static QString editableLimit(const QString &limit,
                                 const QLocale &locale = AppLanguage::currentLocale());

Q_SIGNALS:
    void consentChanged();
    void budgetsChanged();
    void maxBudgetsChanged();
    void isLoadingChanged();
    void hasLoadedChanged();
    void isSavingChanged();
    void errorChanged();
    void loadFailedChanged();
    void canCreateBudgetChanged();
    void generationChanged();

private:
    void setConsentState(const std::optional<FriendGroupConsentState> &consent);
    void setBudgets(const QList<SharedBudgetSummary> &budgets);
    void setMaxBudgets(int maxBudgets);
    void setLoading(bool loading);
    void setHasLoaded(bool hasLoaded);
    void setSaving(bool saving);
    void setError(const std::optional<LocalizedText> &error);
    void showWithoutConsent();

    const std::shared_ptr<SharedBudgetServicing> m_service;
    const SharedBudgetWait m_wait;
    const std::chrono::milliseconds m_pause;
    std::optional<FriendGroupConsentState> m_consent;
    QList<SharedBudgetSummary> m_budgets;
    SharedBudgetListModel m_rows;
    int m_maxBudgets = 0;
    bool m_isLoading = false;
    bool m_hasLoaded = false;
    bool m_isSaving = false;
    LocalizedMessage m_error {this, &SharedBudgetsViewModel::errorChanged};
    int m_generation = 0;
    // Last: destroying the model stops its requests while every other member still stands.
    Async::CancellationScope m_work;
};

// The budgets whose category is the given one, letter case ignored, in their order; none for an
// absent or empty category.
QList<SharedBudgetSummary> budgetsForCategory(const QList<SharedBudgetSummary> &budgets,
                                              const std::optional<QString> &category);
