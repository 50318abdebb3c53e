// The alert settings that a budget sheet edits before it sends them: the points as removable
// chips, the point being typed with the refusal of the last add, and the pace alert. The editor
// sends nothing; its host reads settings() when it saves, and a host that closes without saving
// drops the edits with the editor.
//
// Main thread only.
#pragma once

#include "Models/BudgetAlertSettings.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/KeyedListModel.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

// One alert point as its chip shows it.
struct BudgetAlertChip
{
    qint64 point = 0;
    // "80%", or "Over budget" for 100.
    QString label;
    // "80 percent alert", "Over budget alert".
    QString spokenLabel;

    static std::array<ListRole<BudgetAlertChip>, 3> roles();
    friend bool operator==(const BudgetAlertChip &, const BudgetAlertChip &) = default;
};

class BudgetAlertsEditor : public QObject
{
    Q_OBJECT
    // BudgetAlertChip rows keyed by point, ascending.
    Q_PROPERTY(KeyedListModelBase *chips READ chips CONSTANT)
    Q_PROPERTY(QString newPoint READ newPoint WRITE setNewPoint NOTIFY newPointChanged)
    // The refusal of the last add in the chosen language; empty when there is none.
    Q_PROPERTY(QString failure READ failureMessage NOTIFY failureChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY canAddChanged)
    Q_PROPERTY(bool paceAlert READ paceAlert WRITE setPaceAlert NOTIFY settingsChanged)
    // One line for the settings: "Alerts: 80%, over budget, pace", or "Alerts off".
    Q_PROPERTY(QString summary READ summary NOTIFY summaryChanged)

public:
    explicit BudgetAlertsEditor(BudgetAlertSettings settings, QObject *parent = nullptr);

    const BudgetAlertSettings &settings() const { return m_settings; }
    KeyedListModelBase *chips() { return &m_chips; }
    QString newPoint() const { return m_newPoint; }
    void setNewPoint(const QString &text);
    // In the language chosen at the call.
    QString failureMessage() const { return m_failure.textOrEmpty(); }
    // Fewer than four points, and something typed besides tabs and spaces.
    bool canAdd() const;
    bool paceAlert() const { return m_settings.paceAlert(); }
    void setPaceAlert(bool on);
    QString summary() const { return m_settings.summary(); }

    // Adds the typed point and empties the field, or keeps the text and shows why not.
    Q_INVOKABLE void add();
    // Removes the point and any refusal shown.
    Q_INVOKABLE void remove(qint64 point);

Q_SIGNALS:
    void settingsChanged();
    void newPointChanged();
    void failureChanged();
    void canAddChanged();
    void summaryChanged();

private:
    // After every change of the points; the texts also after a change of language.
    void showPoints();

    BudgetAlertSettings m_settings;
    QString m_newPoint;
    LocalizedMessage m_failure {this, &BudgetAlertsEditor::failureChanged};
    bool m_canAdd = false;
    KeyedListModel<BudgetAlertChip, &BudgetAlertChip::point> m_chips;
};
