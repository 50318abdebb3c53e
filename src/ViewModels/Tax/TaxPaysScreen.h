// The pays screen's state for the view: the year control, the header card, one card per pay, the
// removal that waits for the user's answer, and the year to reopen in this window. It reads and
// writes the ledger through its TaxPaysViewModel over a tax service on the shared client, and
// announces every pay added, changed or removed with changed(), never a chip press.
//
// Main thread only; made with its screen and gone with it. Writes run on while the screen stands
// and are stopped with the model when it goes.
#pragma once

#include "Models/TaxPayLedger.h"
#include "Networking/Requests/TaxPayChange.h"
#include "Shared/LocalizedText.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Tax/TaxPayEntry.h"
#include "ViewModels/Tax/TaxPayRow.h"
#include "ViewModels/Window/Refreshable.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class TaxEstimating;
class TaxPaysViewModel;

// One financial year of the year menu.
struct TaxPayYearItem
{
    QString fyStart;
    QString label;
    bool isShown = false;

    static std::array<ListRole<TaxPayYearItem>, 3> roles();
};

class TaxPaysScreen
    : public QObject
    , public Refreshable
{
    Q_OBJECT
    // Empty when there is none.
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(bool unavailable READ unavailable NOTIFY stateChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY stateChanged)
    // The first load runs and no ledger is held.
    Q_PROPERTY(bool showsLoader READ showsLoader NOTIFY stateChanged)
    // The header card and the pays show.
    Q_PROPERTY(bool showsLedger READ showsLedger NOTIFY stateChanged)
    Q_PROPERTY(bool showsNoPays READ showsNoPays NOTIFY ledgerChanged)
    // Upper case.
    Q_PROPERTY(QString yearLabel READ yearLabel NOTIFY ledgerChanged)
    Q_PROPERTY(bool hasYearMenu READ hasYearMenu NOTIFY ledgerChanged)
    Q_PROPERTY(KeyedListModelBase *years READ years CONSTANT)
    // Empty when the total does not read.
    Q_PROPERTY(QString total READ total NOTIFY ledgerChanged)
    Q_PROPERTY(QString intro READ intro NOTIFY ledgerChanged)
    Q_PROPERTY(KeyedListModelBase *pays READ pays CONSTANT)
    Q_PROPERTY(bool hasPendingRemoval READ hasPendingRemoval NOTIFY pendingRemovalChanged)
    Q_PROPERTY(QString removalMessage READ removalMessage NOTIFY pendingRemovalChanged)
    // The year to reopen: empty while the first offered year shows.
    Q_PROPERTY(QString storedFyStart READ storedFyStart NOTIFY storedFyStartChanged)

public:
    struct Dependencies
    {
        std::shared_ptr<TaxEstimating> service;
    };

    // Over its installed wiring.
    explicit TaxPaysScreen(QObject *parent = nullptr);
    explicit TaxPaysScreen(Dependencies dependencies, QObject *parent = nullptr);
    ~TaxPaysScreen() override;

    TaxPaysViewModel &model() { return *m_model; }

    QString error() const;
    bool unavailable() const;
    bool isSaving() const;
    bool showsLoader() const;
    bool showsLedger() const;
    bool showsNoPays() const;
    QString yearLabel() const;
    bool hasYearMenu() const;
    KeyedListModelBase *years() { return &m_years; }
    QString total() const;
    QString intro() const;
    KeyedListModelBase *pays() { return &m_pays; }
    bool hasPendingRemoval() const { return m_pendingRemoval.has_value(); }
    QString removalMessage() const;
    const QString &storedFyStart() const { return m_storedFyStart; }

    // Each time the screen comes into view, with the year this window remembers.
    Q_INVOKABLE void appear(const QString &storedFyStart);
    QCoro::Task<> refresh() override;
    Q_INVOKABLE void select(const QString &fyStart);
    // A reason chip, "unknown" standing for "I don't know".
    Q_INVOKABLE void pressReason(const QString &payId, const QString &key);
    Q_INVOKABLE void pressAnswer(const QString &payId, const QString &key);
    Q_INVOKABLE void requestRemoval(const QString &payId);
    Q_INVOKABLE void confirmRemoval();
    Q_INVOKABLE void cancelRemoval();

    // What the pay form shows and saves.
    std::optional<TaxPay> pay(const QString &payId) const;
    QString formCurrency() const;
    std::optional<QString> formStartingDay() const;
    std::optional<QString> formLatestDay() const;
    // Saves the form's entry for the pay, or a new pay without one; none once saved.
    QCoro::Task<std::optional<LocalizedText>> savePay(std::optional<TaxPay> pay, TaxPayEntry entry);

Q_SIGNALS:
    void stateChanged();
    void ledgerChanged();
    void pendingRemovalChanged();
    void storedFyStartChanged();
    // Pays were added, changed or removed.
    void changed();

private:
    QCoro::Task<> sendChange(QString payId, TaxPayChange change);
    QCoro::Task<> remove(TaxPay pay);
    void rebuildLedger();
    void rememberShownYear();

    std::unique_ptr<TaxPaysViewModel> m_model;
    KeyedListModel<TaxPayYearItem, &TaxPayYearItem::fyStart> m_years;
    KeyedListModel<TaxPayRow> m_pays;
    std::optional<TaxPay> m_pendingRemoval;
    QString m_storedFyStart;
    std::optional<QString> m_shownFyStart;
};
