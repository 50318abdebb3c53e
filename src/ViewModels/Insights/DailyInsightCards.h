// What the three daily cards of the insights screen show: the money moment, the safe-to-spend
// figure with its explaining sentence, and the subscription radar. Every text is ready to draw,
// amounts formatted in the display currency and redrawn when that currency or the language
// changes; the cards compute nothing.
//
// Main thread only. Follows the daily insights of the model it is given, which must outlive it.
#pragma once

#include "Models/DailyInsights.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class CurrencyStore;
class InsightsViewModel;

class DailyInsightCards : public QObject
{
    Q_OBJECT
    // The money moment, shown as the service wrote it.
    Q_PROPERTY(QString momentType READ momentType NOTIFY changed)
    Q_PROPERTY(QString momentTitle READ momentTitle NOTIFY changed)
    Q_PROPERTY(QString momentBody READ momentBody NOTIFY changed)
    // The safe-to-spend card; empty without figures.
    Q_PROPERTY(QString perDayText READ perDayText NOTIFY changed)
    Q_PROPERTY(QString sentence READ sentence NOTIFY changed)
    Q_PROPERTY(QString spokenFigure READ spokenFigure NOTIFY changed)
    // The subscription radar: "$40/mo", "· 3 active" (empty without a count), "About $480 a
    // year." and the unused warning (empty unless some may be unused).
    Q_PROPERTY(QString radarMonthly READ radarMonthly NOTIFY changed)
    Q_PROPERTY(QString radarCount READ radarCount NOTIFY changed)
    Q_PROPERTY(QString radarAnnual READ radarAnnual NOTIFY changed)
    Q_PROPERTY(QString radarUnused READ radarUnused NOTIFY changed)

public:
    struct Texts
    {
        QString momentType;
        QString momentTitle;
        QString momentBody;
        QString perDayText;
        QString sentence;
        QString spokenFigure;
        QString radarMonthly;
        QString radarCount;
        QString radarAnnual;
        QString radarUnused;

        bool operator==(const Texts &) const = default;
    };

    DailyInsightCards(const InsightsViewModel &vm, std::shared_ptr<CurrencyStore> currencies,
                      QObject *parent = nullptr);

    // A wire amount in the display currency; one that is missing or does not read is a zero of
    // that currency, so a bad amount never shows in some other currency.
    static QString amountText(const std::optional<QString> &amount, const QString &displayCurrency);
    // Every text of the cards for these insights; all empty without them.
    static Texts textsFor(const std::optional<DailyInsights> &daily,
                          const QString &displayCurrency);

    QString momentType() const { return m_texts.momentType; }
    QString momentTitle() const { return m_texts.momentTitle; }
    QString momentBody() const { return m_texts.momentBody; }
    QString perDayText() const { return m_texts.perDayText; }
    QString sentence() const { return m_texts.sentence; }
    QString spokenFigure() const { return m_texts.spokenFigure; }
    QString radarMonthly() const { return m_texts.radarMonthly; }
    QString radarCount() const { return m_texts.radarCount; }
    QString radarAnnual() const { return m_texts.radarAnnual; }
    QString radarUnused() const { return m_texts.radarUnused; }

Q_SIGNALS:
    void changed();

private:
    void rebuild();

    const InsightsViewModel &m_vm;
    const std::shared_ptr<CurrencyStore> m_currencies;
    Texts m_texts;
};
