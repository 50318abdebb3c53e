/*
 * Reads what a sheet's content tree declares through SheetDeclarations, hands the closing rules
 * and height to the base model and keeps the title and description itself. A changed declaration,
 * in whichever sheet, schedules a gathering for the next turn of the event loop, while new content
 * is gathered at once. The controls to press are not kept but searched for at each call.
 */
#include "Views/Window/DeclaredSheetChrome.h"

#include "Views/Window/SheetDeclarations.h"

#include <QTimer>

#include <utility>

DeclaredSheetChrome::DeclaredSheetChrome(QObject *parent)
    : SheetChromeModel(parent)
{
    SheetDeclarations::observeChanges(this, [this] { scheduleGathering(); });
}

QQuickItem *DeclaredSheetChrome::content() const
{
    return m_content;
}

void DeclaredSheetChrome::setContent(QQuickItem *content)
{
    if (content == m_content)
        return;
    m_content = content;
    Q_EMIT contentChanged();
    gatherNow();
}

QQuickItem *DeclaredSheetChrome::declaredWayOut() const
{
    return m_content ? SheetDeclarations::gatherWayOut(m_content) : nullptr;
}

void DeclaredSheetChrome::pressWayOut() const
{
    QQuickItem *control = declaredWayOut();
    if (control && control->isEnabled())
        QMetaObject::invokeMethod(control, "clicked");
}

bool DeclaredSheetChrome::pressDefault() const
{
    QQuickItem *control = m_content ? SheetDeclarations::gatherDefault(m_content) : nullptr;
    // A busy action button stays enabled around its own button and says so by `interactive`.
    const QVariant interactive = control ? control->property("interactive") : QVariant();
    // An invalid variant means the control has no such property, and then isEnabled() alone
    // decides.
    if (!control || !control->isEnabled() || (interactive.isValid() && !interactive.toBool()))
        return false;
    QMetaObject::invokeMethod(control, "clicked");
    return true;
}

void DeclaredSheetChrome::scheduleGathering()
{
    // Declarations change in bursts while content is built or torn down: gather once after.
    if (m_gatheringScheduled)
        return;
    m_gatheringScheduled = true;
    // With this as its context, the timer's call is dropped if the object is deleted first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before gathering, so that a change set off by the gathering's own signals can
        // schedule another round.
        m_gatheringScheduled = false;
        gatherNow();
    });
}

void DeclaredSheetChrome::gatherNow()
{
    // Content that was deleted reads as null through the QPointer, and every declaration then
    // falls back to its default: the standard close, no fitted height, empty texts.
    setDeclarations(m_content ? SheetDeclarations::gatherClose(m_content) : SheetClose::standard(),
                    m_content ? SheetDeclarations::gatherFittedHeight(m_content) : std::nullopt);
    setEscapeTakenInside(m_content && SheetDeclarations::gatherTakesEscape(m_content));
    if (QString title = m_content ? SheetDeclarations::gatherTitle(m_content) : QString();
        title != m_title) {
        m_title = std::move(title);
        Q_EMIT titleChanged();
    }
    if (QString description
        = m_content ? SheetDeclarations::gatherDescription(m_content) : QString();
        description != m_description) {
        m_description = std::move(description);
        Q_EMIT descriptionChanged();
    }
}
