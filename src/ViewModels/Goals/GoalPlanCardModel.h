// What the plan card of a savings goal shows: the status with its symbol, tone and label, the
// service's message, the figure rows in their fixed order, and whether to offer linking an
// account. The goal form hands it each new preview, the goal detail the stored goal's plan.
//
// Every row is left out alone when its text does not read; nothing is reported. Amounts are in
// the given currency, or the display currency when none is given; the rows and labels follow the
// chosen language and the display currency as they change.
//
// Main thread only.
#pragma once

#include "Models/GoalPlan.h"
#include "ViewModels/KeyedListModel.h"

#include <QColor>
#include <QDate>
#include <QLocale>
#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class CurrencyStore;
struct Palette;

struct GoalPlanRow
{
    // The label, which is unique within a card.
    QString id;
    QString value;

    static std::array<ListRole<GoalPlanRow>, 2> roles();
};

class GoalPlanCardModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasPlan READ hasPlan NOTIFY planChanged)
    Q_PROPERTY(QString status READ status NOTIFY planChanged)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY planChanged)
    Q_PROPERTY(QString statusSymbol READ statusSymbol NOTIFY planChanged)
    Q_PROPERTY(Tone tone READ tone NOTIFY planChanged)
    // The tone's colour in the current appearance.
    Q_PROPERTY(QColor tint READ tint NOTIFY planChanged)
    Q_PROPERTY(QString message READ message NOTIFY planChanged)
    // The plan lacks an account; the card offers the link only where its screen can act on it.
    Q_PROPERTY(bool needsAccount READ needsAccount NOTIFY planChanged)
    Q_PROPERTY(KeyedListModelBase *rows READ rows CONSTANT)

public:
    // The colour of a status: brand green, amber, danger red or the secondary text colour.
    enum class Tone { Good, Tight, Bad, Neutral };
    Q_ENUM(Tone)

    explicit GoalPlanCardModel(QObject *parent = nullptr);
    ~GoalPlanCardModel() override;

    // Status texts are compared exactly, case-sensitively.
    static QString statusSymbol(QStringView status);
    static Tone tone(QStringView status);
    static QColor tint(Tone tone, const Palette &palette);
    // A "yyyy-MM-dd" day as day, short month and year in the locale; none for an absent or
    // unreadable text.
    static std::optional<QString> formatDate(const std::optional<QString> &day,
                                             const QLocale &locale);
    // The per-pay wording for the three pay cycles; none for any other cycle or an amount that
    // does not read.
    static std::optional<QString> payPeriodText(const GoalPlanPayPeriod &pay,
                                                const QString &displayCurrency,
                                                const std::optional<QString> &currency,
                                                const QLocale &locale);
    // "Each month", "Each week", "Each pay", "Suggested date", "Earliest realistic date",
    // "Short each month", in that order, each only when its text reads.
    static QList<GoalPlanRow> rows(const GoalPlan &plan, const QString &displayCurrency,
                                   const std::optional<QString> &currency, const QLocale &locale);

    void setPlan(const std::optional<GoalPlan> &plan, const std::optional<QString> &currency);
    const std::optional<GoalPlan> &plan() const { return m_plan; }

    bool hasPlan() const { return m_plan.has_value(); }
    QString status() const;
    QString statusLabel() const;
    QString statusSymbol() const;
    Tone tone() const;
    QColor tint() const;
    QString message() const;
    bool needsAccount() const;
    KeyedListModelBase *rows() { return &m_rows; }

Q_SIGNALS:
    void planChanged();

private:
    void rebuildRows();

    const std::shared_ptr<CurrencyStore> m_currencyStore;
    std::optional<GoalPlan> m_plan;
    std::optional<QString> m_currency;
    KeyedListModel<GoalPlanRow> m_rows;
};
