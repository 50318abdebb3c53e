#include "Shared/Keyboard/KeyboardFocus.h"

#include "Platform/SharedInstance.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <optional>

namespace {

// How far a view scrolls along one axis so that [start, end) (in the view's coordinates) lies
// within [0, extent) with `margin` to spare; a span longer than the view shows its start.
qreal offsetToShow(qreal start, qreal end, qreal extent, qreal margin)
{
    if (end - start + 2 * margin > extent)
        return start - margin;
    if (start < margin)
        return start - margin;
    if (end > extent - margin)
        return end - (extent - margin);
    return 0;
}

// One axis of a scrolling view: its content's position, origin and size, and the view's extent.
struct Axis
{
    const char *position;
    const char *origin;
    const char *size;
    qreal extent;
};

// Where along `axis` the keyboard stop that spans [start, end) (in the view's coordinates) is to
// be shown: as little scrolled as shows it, but from the content's start when it is the view's
// first stop and to the content's end when it is the last, wherever that still shows it. Nothing
// before the first stop or after the last is reached by the keyboard, so only this brings what
// stands there into view (the figures and headings of a card above its first control).
void show(QQuickItem *view, const Axis &axis, qreal start, qreal end, qreal margin,
          bool isFirstStop, bool isLastStop)
{
    const qreal first = view->property(axis.origin).toReal();
    const qreal last = first + std::max<qreal>(0, view->property(axis.size).toReal() - axis.extent);
    const qreal now = view->property(axis.position).toReal();
    qreal delta = offsetToShow(start, end, axis.extent, margin);
    if (isFirstStop && end - (first - now) <= axis.extent - margin)
        delta = first - now;
    else if (isLastStop && start - (last - now) >= margin)
        delta = last - now;
    if (delta != 0)
        view->setProperty(axis.position, std::clamp(now + delta, first, last));
}

// Qt Quick's buttons (its controls are private types, known by their class names), but the rows of
// a list or a menu, whose arrows move from the row a click has focused.
bool isButton(const QQuickItem *item)
{
    return item->inherits("QQuickAbstractButton") && !item->inherits("QQuickItemDelegate")
            && !item->inherits("QQuickMenuItem");
}

// The control a press at `scenePoint` lands on within `item`, when it is one a click leaves the
// focus off (a button, a card or a figure that Tab stops at): the innermost Tab stop there, the
// top-most first. Null when a place that keeps the keyboard for controls of its own (a list, a
// screen) stands there first; nothing when `item` holds no Tab stop there.
std::optional<QQuickItem *> tabStopAt(QQuickItem *item, QPointF scenePoint)
{
    if (!item->isVisible() || !item->isEnabled())
        return std::nullopt;
    // The higher z first, then the later of the same z.
    QList<QQuickItem *> children = item->childItems();
    std::ranges::reverse(children);
    std::ranges::stable_sort(children, std::ranges::greater {}, &QQuickItem::z);
    for (QQuickItem *child : std::as_const(children)) {
        if (const std::optional<QQuickItem *> found = tabStopAt(child, scenePoint))
            return found;
    }
    if (item->activeFocusOnTab() && item->contains(item->mapFromScene(scenePoint)))
        return item->isFocusScope() ? nullptr : item;
    return std::nullopt;
}

bool isPress(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::TouchBegin;
}

bool isRelease(QEvent::Type type)
{
    return type == QEvent::MouseButtonRelease || type == QEvent::TouchEnd;
}

// The keys that move the keyboard along a list or a row of controls.
bool movesAlong(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

// The first control Tab reaches inside `scope`, or null when it holds none. Tab's chain goes round
// the window: an item outside the scope, or back where it began, ends the search.
QQuickItem *firstControlIn(QQuickItem *scope)
{
    QQuickItem *first = scope->nextItemInFocusChain(true);
    for (QQuickItem *next = first; next; next = next->nextItemInFocusChain(true)) {
        if (next != scope)
            return scope->isAncestorOf(next) ? next : nullptr;
        if (next->nextItemInFocusChain(true) == first)
            return nullptr;
    }
    return nullptr;
}

// Whether a screen reader hears `item` as selected (Accessible.selected): the attached object that
// says so is one of the item's children, of a private type of Qt Quick known by its class name.
bool isMarkedSelected(const QQuickItem *item)
{
    const QList<QObject *> attached = item->children();
    return std::ranges::any_of(attached, [](const QObject *child) {
        return child->inherits("QQuickAccessibleAttached") && child->property("selected").toBool();
    });
}

// For a row of a list (a ListView's or GridView's, private types of Qt Quick), the row the list
// marks as selected, where the user is in it, when Tab reaches that row; else `control` itself.
QQuickItem *selectedRowFor(QQuickItem *control)
{
    QQuickItem *rows = control->parentItem();
    if (!rows || !rows->parentItem() || !rows->parentItem()->inherits("QQuickItemView"))
        return control;
    const QList<QQuickItem *> candidates = rows->childItems();
    const auto selected = std::ranges::find_if(candidates, [](const QQuickItem *row) {
        return row->isVisible() && row->activeFocusOnTab() && isMarkedSelected(row);
    });
    return selected == candidates.end() ? control : *selected;
}

// For a view that keeps the keyboard itself (a table the arrows move through), the row it marks
// as selected, which a screen reader hears for the view; null for another item or without one.
QQuickItem *rowHeardFor(const QQuickItem *view)
{
    if (!view->inherits("QQuickTableView") && !view->inherits("QQuickItemView"))
        return nullptr;
    const auto *rows = qvariant_cast<QQuickItem *>(view->property("contentItem"));
    if (!rows)
        return nullptr;
    const QList<QQuickItem *> candidates = rows->childItems();
    const auto selected = std::ranges::find_if(candidates, [](const QQuickItem *row) {
        return row->isVisible() && isMarkedSelected(row);
    });
    return selected == candidates.end() ? nullptr : *selected;
}

// Whether `scope` has the keyboard only because `left`, which had it inside the scope, is being
// taken out of the scene (a loader letting its item go, a sheet destroyed): the item still shows,
// is enabled and has the focus of its scope, which no move of the keyboard leaves it with.
bool isLeftBehindBy(const QQuickItem *scope, const QQuickItem *left)
{
    return left && left != scope && scope->isFocusScope() && scope->isAncestorOf(left)
            && left->hasFocus() && left->isEnabled() && left->isVisible();
}

// The nearest focus scope around `item`, the window's root last; null above the root.
QQuickItem *enclosingScope(const QQuickItem *item)
{
    QQuickItem *around = item->parentItem();
    while (around && !around->isFocusScope() && around->parentItem())
        around = around->parentItem();
    return around;
}

// The place a focus scope gives the keyboard to when it gets it, through the scopes inside it
// that hold theirs for a place of their own; `item` itself when it is no scope or holds none.
QQuickItem *heldWithin(QQuickItem *item)
{
    while (item->isFocusScope() && item->scopedFocusItem())
        item = item->scopedFocusItem();
    return item;
}

SharedInstance<KeyboardFocus> &sharedFocus()
{
    static SharedInstance<KeyboardFocus> shared("KeyboardFocus");
    return shared;
}

} // namespace

std::shared_ptr<KeyboardFocus> KeyboardFocus::shared()
{
    return sharedFocus().get();
}

void KeyboardFocus::setShared(std::shared_ptr<KeyboardFocus> focus)
{
    sharedFocus().set(std::move(focus));
}

KeyboardFocus::KeyboardFocus()
{
    // An item learns that it has the focus from a focus event sent through the application, so
    // the application's filter hears of every one, in every window.
    QCoreApplication::instance()->installEventFilter(this);
}

bool KeyboardFocus::eventFilter(QObject *watched, QEvent *event)
{
    // A press reaches its window before any item, and an item that only a tap handler serves
    // never hears it as an event: the window says which control the pointer acted on. Only a
    // press is looked at so: a window being destroyed still sends events while its type is gone.
    if (isPress(event->type())) {
        if (auto *window = qobject_cast<QQuickWindow *>(watched)) {
            auto *press = static_cast<QPointerEvent *>(event);
            if (press->pointCount() > 0)
                m_clicked = tabStopAt(window->contentItem(), press->point(0).scenePosition())
                                    .value_or(nullptr);
            return QObject::eventFilter(watched, event);
        }
    }
    auto *item = qobject_cast<QQuickItem *>(watched);
    if (!item)
        return QObject::eventFilter(watched, event);
    if (isPress(event->type()) || isRelease(event->type())) {
        m_movedAlongFrom = nullptr;
        notePointer(item, event->type());
        return QObject::eventFilter(watched, event);
    }
    // An arrow on the control the keyboard is on moves the keyboard along its list: the row it
    // reaches is the keyboard's too, though the list gives it the focus for no reason of Qt's.
    if (event->type() == QEvent::KeyPress) {
        if (item == m_item && movesAlong(*static_cast<QKeyEvent *>(event)))
            m_movedAlongFrom = item;
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyRelease) {
        m_movedAlongFrom = nullptr;
        return QObject::eventFilter(watched, event);
    }
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return QObject::eventFilter(watched, event);
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    const bool heldOnlyInPassing = event->type() == QEvent::FocusIn
            && reason == Qt::OtherFocusReason && isLeftBehindBy(item, m_left);
    QQuickItem *heardAs = event->type() == QEvent::FocusIn ? rowHeardFor(item) : nullptr;
    m_left = event->type() == QEvent::FocusOut ? item : nullptr;
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        if (event->type() == QEvent::FocusIn) {
            setItem(item, reason);
            bringIntoView(item);
        } else if (item == m_item) {
            setItem(nullptr);
        }
        break;
    // Another window, or a menu over this one, had the keyboard for a while: the control that
    // gets it back is still the one the keyboard chose.
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        if (event->type() == QEvent::FocusIn && item != m_item)
            setItem(nullptr);
        break;
    default:
        if (event->type() == QEvent::FocusIn && m_movedAlongFrom && item != m_movedAlongFrom) {
            m_movedAlongFrom = nullptr;
            setItem(item, reason);
            bringIntoView(item);
        } else if (event->type() == QEvent::FocusIn || (item == m_item && !m_movedAlongFrom)) {
            setItem(nullptr);
        }
        break;
    }
    // The place keeps the keyboard only until what is leaving hands it on (or a sheet takes it):
    // a screen reader told of it would name the screen around, as if the user had gone there.
    if (heldOnlyInPassing)
        return true;
    // The view's own focus would be heard as the view around the row the user is on, before
    // or in place of the row, as it comes back from a menu or a click gives it the keyboard.
    if (heardAs) {
        announceFocusOn(heardAs);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void KeyboardFocus::announceFocusOn(QQuickItem *item)
{
    if (!item || !QAccessible::isActive() || !QAccessible::queryAccessibleInterface(item))
        return;
    QAccessibleEvent focus(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void KeyboardFocus::notePointer(QQuickItem *item, QEvent::Type type)
{
    if (!isButton(item))
        return;
    if (isRelease(type)) {
        m_clicked = item;
        return;
    }
    // The press reaches the button before the button acts on it: without click focus in its
    // policy, the button leaves the focus where it is. The policy keeps Tab's part, so the
    // keyboard still reaches the button, and its other parts for whoever reads them.
    const auto policy = qvariant_cast<Qt::FocusPolicy>(item->property("focusPolicy"));
    if (policy & Qt::ClickFocus)
        item->setProperty("focusPolicy",
                          QVariant::fromValue(Qt::FocusPolicy(policy & ~Qt::ClickFocus)));
}

QQuickItem *KeyboardFocus::opener(QQuickItem *within) const
{
    QQuickWindow *window = within ? within->window() : nullptr;
    if (!window)
        return nullptr;
    // A click leaves the focus where it was, so the button clicked, when it is the last control
    // the user acted on, comes first.
    if (m_clicked && m_clicked->window() == window && m_clicked->isVisible())
        return m_clicked;
    QQuickItem *focused = window->activeFocusItem();
    // The window's own root has the focus when no control has.
    return focused == window->contentItem() ? nullptr : focused;
}

void KeyboardFocus::returnFrom(QQuickItem *leaving, QQuickItem *opener, bool withRing)
{
    const bool openerShows = opener && opener->window() && opener->isVisible();
    if (openerShows && opener->activeFocusOnTab()) {
        opener->forceActiveFocus(withRing ? Qt::TabFocusReason : Qt::OtherFocusReason);
        return;
    }
    QQuickWindow *window = leaving ? leaving->window() : nullptr;
    if (!window)
        return;
    // Once what is leaving has gone, whatever keeps the keyboard at a place of its own (a sheet
    // beneath, a list keeping it at a row made again) has had its turn: only a keyboard left on
    // nothing, on the place it was in, or on the focus scope `leaving` left it to (the loader
    // that let it go) goes on to a control.
    QPointer<QQuickItem> place = openerShows ? opener : leaving->parentItem();
    QPointer<QQuickItem> leftTo = enclosingScope(leaving);
    QObject::connect(
            leaving, &QObject::destroyed, window,
            [window, place, leftTo] { giveToNearestControlIfLost(window, place, leftTo); },
            Qt::QueuedConnection);
}

void KeyboardFocus::giveToNearestControlIfLost(QQuickWindow *window, QQuickItem *place,
                                               QQuickItem *leftTo)
{
    QQuickItem *root = window->contentItem();
    if (QQuickItem *focused = window->activeFocusItem();
        focused && focused != root && focused != place && focused != leftTo)
        return;
    // The place, then each focus scope around it (the loader a screen is shown in, a sheet, a
    // pane, the window): the items that merely frame a place, a column with a toolbar over the
    // screen, hold no control that stands for it.
    for (QQuickItem *around = heldWithin(place ? place : root); around;
         around = enclosingScope(around)) {
        if (QQuickItem *control = firstControlIn(around)) {
            selectedRowFor(control)->forceActiveFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void KeyboardFocus::holdFor(QQuickItem *place)
{
    for (QQuickItem *at = place; at;) {
        QQuickItem *scope = enclosingScope(at);
        if (!scope || scope->hasActiveFocus())
            return;
        at->setFocus(true);
        at = scope;
    }
}

void KeyboardFocus::setItem(QQuickItem *item, Qt::FocusReason reason)
{
    if (item)
        m_clicked = nullptr;
    if (m_item == item && m_reason == reason)
        return;
    m_item = item;
    m_reason = reason;
    Q_EMIT itemChanged();
}

void KeyboardFocus::bringIntoView(QQuickItem *item)
{
    for (QQuickItem *view = item->parentItem(); view; view = view->parentItem()) {
        // Flickable and the views built on it (ListView, GridView, TableView) are private types
        // of Qt Quick: their scrolling is reached through their properties.
        if (!view->inherits("QQuickFlickable"))
            continue;
        // A view that a page's scroller moves (the rows in sight of a long column) shows what the
        // page shows: scrolled itself, it would slide its rows over what stands above them.
        if (view->property("followsItsPage").toBool())
            continue;
        const QRectF shown = item->mapRectToItem(view, QRectF(0, 0, item->width(), item->height()));
        const bool isStop = item->activeFocusOnTab();
        const bool isFirstStop = isStop && !view->isAncestorOf(item->nextItemInFocusChain(false));
        const bool isLastStop = isStop && !view->isAncestorOf(item->nextItemInFocusChain(true));
        show(view, {"contentX", "originX", "contentWidth", view->width()}, shown.left(),
             shown.right(), margin, isFirstStop, isLastStop);
        show(view, {"contentY", "originY", "contentHeight", view->height()}, shown.top(),
             shown.bottom(), margin, isFirstStop, isLastStop);
    }
}

bool KeyboardFocus::isInPopup(const QQuickItem *item)
{
    for (const QQuickItem *at = item; at; at = at->parentItem()) {
        if (at->inherits("QQuickPopupItem"))
            return true;
    }
    return false;
}

void KeyboardFocus::handBack(QQuickItem *item, bool withRing)
{
    if (!item)
        return;
    if (item->hasActiveFocus()) {
        if (!withRing || shared()->item() == item)
            return;
        item->setFocus(false);
    }
    item->forceActiveFocus(withRing ? Qt::ShortcutFocusReason : Qt::PopupFocusReason);
}
