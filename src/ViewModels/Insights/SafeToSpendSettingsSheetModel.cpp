/*
 * Joins the sheet's Save to the form's save and the opener's action. save() raises the model's own
 * flag and starts runSave, which works on its own copies and lowers the flag when the action is
 * done.
 */
#include "ViewModels/Insights/SafeToSpendSettingsSheetModel.h"

#include "Shared/AppLanguage.h"
#include "Shared/CurrencyFormatting.h"
#include "ViewModels/CppOwnership.h"

#include <optional>
#include <utility>

QCoro::Task<> SafeToSpendSettingsSheetModel::runSave(std::shared_ptr<SafeToSpendSettingsForm> form,
                                                     OnSaved onSaved,
                                                     QPointer<SafeToSpendSettingsSheetModel> sheet)
{
    auto saving = form->save();
    const std::optional<SafeToSpendResponse> answer = co_await saving;
    if (answer && onSaved) {
        auto reporting = onSaved(*answer);
        co_await reporting;
    }
    // A save without an answer emits nothing, so the sheet stays open with the form's messages.
    if (sheet && answer)
        Q_EMIT sheet->finished();
    // Closing the sheet may have let its model go.
    if (sheet)
        sheet->setSaving(false);
}

SafeToSpendSettingsSheetModel::SafeToSpendSettingsSheetModel(
        std::shared_ptr<SafeToSpendSettingsForm> form, OnSaved onSaved, QObject *parent)
    : QObject(parent)
    , m_form(std::move(form))
    , m_onSaved(std::move(onSaved))
{
    // Shared pointers own the form; if the QML engine deleted it they would dangle.
    keptByCpp(m_form.get());
}

SafeToSpendSettingsSheetModel::~SafeToSpendSettingsSheetModel() = default;

QString SafeToSpendSettingsSheetModel::currencySymbol() const
{
    return CurrencyFormatting::currencySymbol(m_form->currency(), true).trimmed();
}

QString SafeToSpendSettingsSheetModel::amountFieldName() const
{
    return AppLanguage::localized("Buffer amount in %1").arg(m_form->currency());
}

void SafeToSpendSettingsSheetModel::save()
{
    if (m_isSaving)
        return;
    setSaving(true);
    // The task is dropped on purpose: a QCoro task starts at once and runs on without its handle.
    runSave(m_form, m_onSaved, QPointer(this));
}

void SafeToSpendSettingsSheetModel::setSaving(bool saving)
{
    if (m_isSaving == saving)
        return;
    m_isSaving = saving;
    Q_EMIT isSavingChanged();
}
