#include "ViewModels/Window/PresentedSheets.h"

PresentedSheets::PresentedSheets(QObject *parent)
    : QObject(parent)
{ }

PresentedSheets *PresentedSheets::main()
{
    static PresentedSheets *const instance = new PresentedSheets;
    return instance;
}

PresentedSheets *PresentedSheets::secondary()
{
    static PresentedSheets *const instance = new PresentedSheets;
    return instance;
}

void PresentedSheets::sheetDidAppear()
{
    ++m_depth;
    Q_EMIT depthChanged();
}

void PresentedSheets::sheetDidDisappear()
{
    if (m_depth == 0)
        return;
    --m_depth;
    Q_EMIT depthChanged();
}

void PresentedSheets::requestClose()
{
    ++m_closeRequests;
    Q_EMIT closeRequestsChanged();
}
