#include "ViewModels/Insights/SafeToSpendSettingsSheetModel.h"

#include "Shared/AppLanguage.h"
#include "Shared/CurrencyFormatting.h"
#include "ViewModels/CppOwnership.h"

#include <QPointer>

#include <optional>
#include <utility>

namespace {

// Owns what it uses, so that it outlives the sheet that started it.
QCoro::Task<> saveSettings(std::shared_ptr<SafeToSpendSettingsForm> form,
                           SafeToSpendSettingsSheetModel::OnSaved onSaved,
                           QPointer<SafeToSpendSettingsSheetModel> sheet)
{
    auto saving = form->save();
    const std::optional<SafeToSpendResponse> answer = co_await saving;
    if (!answer)
        co_return;
    if (onSaved) {
        auto reporting = onSaved(*answer);
        co_await reporting;
    }
    if (sheet)
        Q_EMIT sheet->finished();
}

} // namespace

SafeToSpendSettingsSheetModel::SafeToSpendSettingsSheetModel(
        std::shared_ptr<SafeToSpendSettingsForm> form, OnSaved onSaved, QObject *parent)
    : QObject(parent)
    , m_form(std::move(form))
    , m_onSaved(std::move(onSaved))
{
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
    if (m_form->isSaving())
        return;
    saveSettings(m_form, m_onSaved, QPointer(this));
}
