// One opening of the safe-to-spend settings sheet: the form it edits, the texts of its amount
// field, and the save. A save runs to its end even when the sheet closes meanwhile: it holds the
// form and the action its opener gave for a saved answer, and tells the sheet to close only if
// the sheet is still there. The sheet is saving from Save until it has closed, the opener's
// reloads included, or until a save that failed has ended: the form's own isSaving ends with its
// request, and a second Save after it would send the settings again.
//
// Main thread only.
#pragma once

#include "Models/SafeToSpendResponse.h"
#include "ViewModels/Insights/SafeToSpendSettingsForm.h"

#include <QCoroTask>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class SafeToSpendSettingsSheetModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(SafeToSpendSettingsForm *form READ form CONSTANT)
    // The compact symbol of the form's currency, in front of the amount.
    Q_PROPERTY(QString currencySymbol READ currencySymbol CONSTANT)
    Q_PROPERTY(QString amountFieldName READ amountFieldName CONSTANT)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)

public:
    // Awaited with the saved answer before the sheet closes.
    using OnSaved = std::function<QCoro::Task<>(SafeToSpendResponse)>;

    SafeToSpendSettingsSheetModel(std::shared_ptr<SafeToSpendSettingsForm> form, OnSaved onSaved,
                                  QObject *parent = nullptr);
    ~SafeToSpendSettingsSheetModel() override;

    SafeToSpendSettingsForm *form() const { return m_form.get(); }
    QString currencySymbol() const;
    QString amountFieldName() const;
    bool isSaving() const { return m_isSaving; }

    // Ignored while a save runs.
    Q_INVOKABLE void save();

Q_SIGNALS:
    // The settings were saved and the opener has taken the answer: the sheet closes.
    void finished();
    void isSavingChanged();

private:
    // Owns what it uses, so that it outlives the sheet that started it.
    static QCoro::Task<> runSave(std::shared_ptr<SafeToSpendSettingsForm> form, OnSaved onSaved,
                                 QPointer<SafeToSpendSettingsSheetModel> sheet);
    void setSaving(bool saving);

    const std::shared_ptr<SafeToSpendSettingsForm> m_form;
    const OnSaved m_onSaved;
    bool m_isSaving = false;
};
