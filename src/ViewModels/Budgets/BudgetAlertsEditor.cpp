/*
 * Keeps the alert settings, the text being typed and the last refusal in step with what the sheet
 * shows. Every change of points or text ends in showPoints(), which rebuilds the chips and
 * recalculates m_canAdd; the summary is computed on read and needs only its signal.
 */
#include "ViewModels/Budgets/BudgetAlertsEditor.h"

#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/BlankText.h"
#include "ViewModels/CppOwnership.h"

std::array<ListRole<BudgetAlertChip>, 3> BudgetAlertChip::roles()
{
    return {listRole<&BudgetAlertChip::point>("point"), listRole<&BudgetAlertChip::label>("label"),
            listRole<&BudgetAlertChip::spokenLabel>("spokenLabel")};
}

BudgetAlertsEditor::BudgetAlertsEditor(BudgetAlertSettings settings, QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
{
    keptByCpp(&m_chips);
    // Chip labels are stored as finished strings, so a new language requires building the rows
    // again.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this, [this] {
        showPoints();
        Q_EMIT summaryChanged();
    });
    showPoints();
}

void BudgetAlertsEditor::setNewPoint(const QString &text)
{
    if (m_newPoint == text)
        return;
    m_newPoint = text;
    Q_EMIT newPointChanged();
    showPoints();
}

bool BudgetAlertsEditor::canAdd() const
{
    return m_canAdd;
}

void BudgetAlertsEditor::setPaceAlert(bool on)
{
    if (m_settings.paceAlert() == on)
        return;
    m_settings.setPaceAlert(on);
    Q_EMIT settingsChanged();
    Q_EMIT summaryChanged();
}

void BudgetAlertsEditor::add()
{
    // A refusal leaves the points and the typed text as they were. It is captured by value, as the
    // message is made from it after add() returns.
    if (const auto refusal = m_settings.addPoint(m_newPoint)) {
        m_failure.set(LocalizedText([refusal = *refusal] { return refusal.message(); }));
        return;
    }
    m_failure.clear();
    // Must precede showPoints(), which reads the text: after adding a second point, the emptied
    // field makes canAdd false.
    m_newPoint.clear();
    Q_EMIT newPointChanged();
    showPoints();
    Q_EMIT settingsChanged();
    Q_EMIT summaryChanged();
}

void BudgetAlertsEditor::remove(qint64 point)
{
    m_settings.removePoint(point);
    m_failure.clear();
    showPoints();
    Q_EMIT settingsChanged();
    Q_EMIT summaryChanged();
}

void BudgetAlertsEditor::showPoints()
{
    QList<BudgetAlertChip> rows;
    for (const qint64 point : m_settings.points())
        rows.append({point, BudgetAlertSettings::pointLabel(point),
                     AppLanguage::localized("%1 alert")
                             .arg(BudgetAlertSettings::pointAccessibilityLabel(point))});
    m_chips.replace(std::move(rows));
    // With three points, "50" gives true and blanks give false; with four points any text gives
    // false.
    const bool canAdd = m_settings.points().size() < 4 && !BlankText::isBlankOnly(m_newPoint);
    if (canAdd != m_canAdd) {
        m_canAdd = canAdd;
        Q_EMIT canAddChanged();
    }
}
