/*
 * Moves a model's deletion from its parent to the sheet that shows it.
 */
#include "ViewModels/Window/SheetLifetime.h"

void SheetLifetime::showIn(QObject *sheet)
{
    m_sheet = sheet;
}

void SheetLifetime::release(QObject *model) const
{
    // Detached first, so that the parent's destruction cannot delete the model early.
    model->setParent(nullptr);
    if (m_sheet)
        QObject::connect(m_sheet, &QObject::destroyed, model, &QObject::deleteLater);
    else
        model->deleteLater();
}
