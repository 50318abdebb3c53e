#include "ViewModels/Window/PresentedSheets.h"

#include "Platform/SharedInstance.h"

#include <QMetaObject>

#include <algorithm>
#include <utility>

namespace {

SharedInstance<PresentedSheets> &sharedMain()
{
    static SharedInstance<PresentedSheets> shared("PresentedSheets::main");
    return shared;
}

SharedInstance<PresentedSheets> &sharedSecondary()
{
    static SharedInstance<PresentedSheets> shared("PresentedSheets::secondary");
    return shared;
}

} // namespace

PresentedSheets::PresentedSheets(QObject *parent)
    : QObject(parent)
{ }

PresentedSheets *PresentedSheets::main()
{
    return sharedMain().get().get();
}

PresentedSheets *PresentedSheets::secondary()
{
    return sharedSecondary().get().get();
}

void PresentedSheets::setMain(std::shared_ptr<PresentedSheets> sheets)
{
    sharedMain().set(std::move(sheets));
}

void PresentedSheets::setSecondary(std::shared_ptr<PresentedSheets> sheets)
{
    sharedSecondary().set(std::move(sheets));
}

void PresentedSheets::clearForSignOut()
{
    for (auto *slot : {&sharedMain(), &sharedSecondary()}) {
        if (const auto sheets = slot->ifInstalled())
            sheets->endAll();
    }
}

void PresentedSheets::sheetDidAppear()
{
    ++m_depth;
    Q_EMIT depthChanged();
    Q_EMIT coverChanged();
}

void PresentedSheets::sheetDidDisappear()
{
    if (m_depth == 0)
        return;
    --m_depth;
    Q_EMIT depthChanged();
    Q_EMIT coverChanged();
    scheduleTurn();
}

void PresentedSheets::requestClose()
{
    ++m_closeRequests;
    Q_EMIT closeRequestsChanged();
}

void PresentedSheets::endAll()
{
    // The waiting go first: a sheet the host takes away must not hand its turn to one of them.
    for (const Waiting &waiting : std::exchange(m_waiting, {}))
        disconnect(waiting.sheet, &QObject::destroyed, this, nullptr);
    m_handOverDepth.reset();
    Q_EMIT coverChanged();
    Q_EMIT endAllRequested();
}

void PresentedSheets::awaitTurn(QObject *sheet, int presenterDepth, std::function<void()> show)
{
    const bool waitsBefore = std::ranges::any_of(m_waiting, [&](const Waiting &waiting) {
        return waiting.presenterDepth == presenterDepth;
    });
    // The sheet a hand-over was for takes the place of the one that went, before those waiting.
    const bool handedTo = m_handOverDepth == presenterDepth;
    if (presenterDepth == m_depth && (!waitsBefore || handedTo)) {
        show();
        return;
    }
    m_waiting.append({sheet, presenterDepth, std::move(show)});
    connect(sheet, &QObject::destroyed, this, [this, sheet] { withdraw(sheet); });
    Q_EMIT coverChanged();
}

void PresentedSheets::withdraw(QObject *sheet)
{
    if (m_waiting.removeIf([&](const Waiting &waiting) { return waiting.sheet == sheet; }) == 0)
        return;
    disconnect(sheet, &QObject::destroyed, this, nullptr);
    Q_EMIT coverChanged();
    // The sheet that left may have been the one a later sheet waited behind.
    scheduleTurn();
}

bool PresentedSheets::isWaiting(const QObject *sheet) const
{
    return std::ranges::any_of(m_waiting,
                               [&](const Waiting &waiting) { return waiting.sheet == sheet; });
}

bool PresentedSheets::covers(int sheetDepth) const
{
    return m_depth > sheetDepth || (m_handOverDepth && *m_handOverDepth >= sheetDepth)
            || std::ranges::any_of(m_waiting, [&](const Waiting &waiting) {
                   return waiting.presenterDepth >= sheetDepth;
               });
}

void PresentedSheets::beginHandOver(int presenterDepth)
{
    m_handOverDepth = presenterDepth;
    Q_EMIT coverChanged();
}

void PresentedSheets::endHandOver()
{
    if (!std::exchange(m_handOverDepth, std::nullopt))
        return;
    Q_EMIT coverChanged();
    // A sheet that waited behind the hand-over takes its turn now.
    scheduleTurn();
}

void PresentedSheets::scheduleTurn()
{
    if (m_waiting.isEmpty() || std::exchange(m_turnScheduled, true))
        return;
    // From the event loop: the sheet that has just gone first finishes going (its focus handed
    // back, its content let go of) before the next one takes the window.
    QMetaObject::invokeMethod(this, &PresentedSheets::giveTurn, Qt::QueuedConnection);
}

void PresentedSheets::giveTurn()
{
    m_turnScheduled = false;
    if (m_handOverDepth)
        return;
    const auto next = std::ranges::find(m_waiting, m_depth, &Waiting::presenterDepth);
    if (next == m_waiting.end())
        return;
    const Waiting turn = *next;
    m_waiting.erase(next);
    disconnect(turn.sheet, &QObject::destroyed, this, nullptr);
    // Shown before it stops waiting is told: what it covers stays covered throughout.
    turn.show();
    Q_EMIT coverChanged();
}
