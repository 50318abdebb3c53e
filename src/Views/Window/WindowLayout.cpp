/*
 * Gives each item a set of layout values merged from its own overrides and the environment of its
 * parent item. Attaching to one item attaches to its ancestors too, so the environments form a
 * chain linked both ways: m_inherited points up, m_inheritors down. A setter stores an override
 * and calls refresh, which merges again, signals what changed and passes the refresh on to the
 * inheritors. A new parent relinks the chain before that merge, while the place on a navigation
 * stack and the window's sheets report through signals of their own.
 */
#include "Views/Window/WindowLayout.h"

#include "ViewModels/Window/CentredColumn.h"
#include "ViewModels/Window/PresentedSheets.h"
#include "ViewModels/Window/SheetSizing.h"
#include "ViewModels/Window/SidebarState.h"
#include "Views/Window/StackPlace.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QQuickItem>

#include <utility>

namespace {

QMetaProperty stackIndex(const QObject *stackPlace)
{
    const QMetaObject *type = stackPlace->metaObject();
    return type->property(type->indexOfProperty("index"));
}

} // namespace

WindowLayout::WindowLayout(QObject *attachee)
    : QObject(attachee)
    , m_item(qobject_cast<QQuickItem *>(attachee))
    , m_values(defaults())
{
    // The instances that are shared when the item is made; a test that replaces them loads its
    // views afterwards.
    connect(SidebarState::shared().get(), &SidebarState::isMeasuredChanged, this,
            &WindowLayout::measuredChanged);
    // One signal serves inspectorOpen and inspectorOverContent, as both are read from the same
    // panes.
    connect(SidebarState::shared().get(), &SidebarState::panesChanged, this,
            &WindowLayout::inspectorOpenChanged);
    // m_values already holds the default sheets, so refresh sees no change unless others are
    // inherited or set, and would not connect them; this first connection has to be made here.
    followSheets(nullptr);
    if (m_item) {
        connect(m_item, &QQuickItem::parentChanged, this, &WindowLayout::inheritFromParentItem);
        inheritFromParentItem();
    } else {
        // Declared inside an item, the object is that item's child from the start and stays it.
        QObject *holder = attachee ? attachee->parent() : nullptr;
        // Holders that are no items are stepped over; when no item is found, the defaults apply.
        while (holder && !qobject_cast<QQuickItem *>(holder))
            holder = holder->parent();
        inheritFrom(qobject_cast<QQuickItem *>(holder));
        refresh();
    }
}

WindowLayout::~WindowLayout()
{
    // The QPointer is already null when the enclosing environment was destroyed first.
    if (m_inherited)
        m_inherited->m_inheritors.removeAll(this);
}

WindowLayout *WindowLayout::qmlAttachedProperties(QObject *attachee)
{
    return new WindowLayout(attachee);
}

WindowLayout::Values WindowLayout::defaults()
{
    Values values;
    values.sheetLimit = SheetSizing::defaultLimit;
    values.presentedSheets = PresentedSheets::main();
    return values;
}

void WindowLayout::inheritFrom(QQuickItem *item)
{
    // Leaving the old list first keeps a former parent from refreshing this object after it has
    // moved, and keeps it from being listed twice.
    if (m_inherited)
        m_inherited->m_inheritors.removeAll(this);
    m_inherited = nullptr;
    // Every enclosing item gets an environment of its own, so that a value set anywhere above
    // reaches this one through the chain.
    if (item) {
        // Creating the parent's environment runs its constructor, which does the same for its own
        // parent, so the whole chain above is merged before this call returns.
        m_inherited = qobject_cast<WindowLayout *>(
                qmlAttachedPropertiesObject<WindowLayout>(item, true));
        m_inherited->m_inheritors.append(this);
    }
}

void WindowLayout::inheritFromParentItem()
{
    // The order matters: the link and the stack place are both renewed before refreshStackPlace
    // merges, so readers are never told of a mix of old and new parent.
    inheritFrom(m_item->parentItem());
    followStackPlace();
    refreshStackPlace();
}

void WindowLayout::followSheets(PresentedSheets *old)
{
    if (old)
        disconnect(old, &PresentedSheets::coverChanged, this, &WindowLayout::refreshCovered);
    if (m_values.presentedSheets)
        connect(m_values.presentedSheets, &PresentedSheets::coverChanged, this,
                &WindowLayout::refreshCovered);
}

void WindowLayout::refreshCovered()
{
    // The answer depends on the window's sheets and on this item's depth, so it is worked out
    // again on coverChanged and at the end of every merge.
    const bool covered
            = m_values.presentedSheets && m_values.presentedSheets->covers(m_values.sheetDepth);
    if (std::exchange(m_isCovered, covered) != covered)
        Q_EMIT isCoveredChanged();
}

void WindowLayout::followStackPlace()
{
    // Drops whatever the former stack place had connected to this object, so that a stack the item
    // has left no longer triggers a refresh.
    if (m_stackPlace)
        disconnect(m_stackPlace, nullptr, this, nullptr);
    m_stackPlace = nullptr;
    m_stackPlace = StackPlace::of(m_item, m_item->parentItem());
    if (m_stackPlace) {
        // A stack numbers its screens as it pushes them, which may come after the item stands
        // on it.
        static const QMetaMethod refreshing
                = staticMetaObject.method(staticMetaObject.indexOfSlot("refreshStackPlace()"));
        // The index property is known only at run time, so its signal is connected through
        // QMetaMethod; refreshStackPlace must therefore stay a declared slot that indexOfSlot can
        // find by its signature.
        connect(m_stackPlace, stackIndex(m_stackPlace).notifySignal(), this, refreshing);
    }
}

void WindowLayout::refreshStackPlace()
{
    // Index 0 is the stack's root and -1 an item not on the stack, so both give false; a screen at
    // index 1 gives true.
    m_pushedHere = m_stackPlace && stackIndex(m_stackPlace).read(m_stackPlace).toInt() > 0;
    refresh();
}

template<typename T> void WindowLayout::override(std::optional<T> Overrides::*field, const T &value)
{
    // An unset override equals no value, so setting false where false is inherited is still
    // stored, and later changes from above no longer reach this item. No setter clears an override
    // again.
    if (m_overrides.*field == value)
        return;
    m_overrides.*field = value;
    refresh();
}

void WindowLayout::refresh()
{
    // All of m_values is replaced before the first signal, so a handler reading several values
    // finds them from the same merge.
    const Values old = m_values;
    const Values inherited = m_inherited ? m_inherited->m_values : defaults();
    const Overrides &set = m_overrides;
    // The entries fill Values by position and must keep the order of its fields. isPushed alone
    // has no override: it is true when this item or any enclosing one was pushed.
    m_values = {
            set.sheetDepth.value_or(inherited.sheetDepth),
            m_pushedHere || inherited.isPushed,
            set.sheetHasCloseBar.value_or(inherited.sheetHasCloseBar),
            set.isSidePanel.value_or(inherited.isSidePanel),
            set.isDetailPane.value_or(inherited.isDetailPane),
            set.drawsCardSurface.value_or(inherited.drawsCardSurface),
            set.listBesideDetail.value_or(inherited.listBesideDetail),
            set.columnInset.value_or(inherited.columnInset),
            set.cardColumns.value_or(inherited.cardColumns),
            set.sheetLimit.value_or(inherited.sheetLimit),
            set.presentedSheets.value_or(inherited.presentedSheets),
            set.toolbarSlot.value_or(inherited.toolbarSlot),
    };
    if (m_values.sheetDepth != old.sheetDepth)
        Q_EMIT sheetDepthChanged();
    // Compared as the combined result: going from depth 1 to 2 signals sheetDepth but not
    // isPresented, which was true already.
    if ((m_values.isPushed || m_values.sheetDepth > 0) != (old.isPushed || old.sheetDepth > 0))
        Q_EMIT isPresentedChanged();
    if (m_values.isPushed != old.isPushed)
        Q_EMIT isPushedChanged();
    if (m_values.sheetHasCloseBar != old.sheetHasCloseBar)
        Q_EMIT sheetHasCloseBarChanged();
    if (m_values.isSidePanel != old.isSidePanel)
        Q_EMIT isSidePanelChanged();
    if (m_values.isDetailPane != old.isDetailPane)
        Q_EMIT isDetailPaneChanged();
    if (m_values.drawsCardSurface != old.drawsCardSurface)
        Q_EMIT drawsCardSurfaceChanged();
    if (m_values.listBesideDetail != old.listBesideDetail)
        Q_EMIT listBesideDetailChanged();
    if (m_values.columnInset != old.columnInset)
        Q_EMIT columnInsetChanged();
    if (m_values.cardColumns != old.cardColumns)
        Q_EMIT cardColumnsChanged();
    if (m_values.sheetLimit != old.sheetLimit)
        Q_EMIT sheetLimitChanged();
    if (m_values.presentedSheets != old.presentedSheets) {
        // The connection moves to the new sheets before readers hear of them.
        followSheets(old.presentedSheets);
        Q_EMIT presentedSheetsChanged();
    }
    refreshCovered();
    if (m_values.toolbarSlot != old.toolbarSlot)
        Q_EMIT toolbarSlotChanged();
    // Copied first: an inheritor that reacts by moving itself edits the list.
    const QList<QPointer<WindowLayout>> inheritors = m_inheritors;
    // Inheritors are refreshed even when nothing changed here, and each compares for itself. The
    // null check covers one that a handler destroyed during the loop.
    for (const QPointer<WindowLayout> &inheritor : inheritors) {
        if (inheritor)
            inheritor->refresh();
    }
}

void WindowLayout::setSheetDepth(int depth)
{
    override(&Overrides::sheetDepth, depth);
}

void WindowLayout::setSheetHasCloseBar(bool hasCloseBar)
{
    override(&Overrides::sheetHasCloseBar, hasCloseBar);
}

void WindowLayout::setSidePanel(bool isSidePanel)
{
    override(&Overrides::isSidePanel, isSidePanel);
}

void WindowLayout::setDetailPane(bool isDetailPane)
{
    override(&Overrides::isDetailPane, isDetailPane);
}

void WindowLayout::setDrawsCardSurface(bool draws)
{
    override(&Overrides::drawsCardSurface, draws);
}

void WindowLayout::setListBesideDetail(double width)
{
    override(&Overrides::listBesideDetail, width);
}

void WindowLayout::setColumnInset(double inset)
{
    override(&Overrides::columnInset, inset);
}

void WindowLayout::setCardColumns(int columns)
{
    override(&Overrides::cardColumns, columns);
}

void WindowLayout::setSheetLimit(QSizeF limit)
{
    override(&Overrides::sheetLimit, limit);
}

void WindowLayout::setPresentedSheets(PresentedSheets *sheets)
{
    override(&Overrides::presentedSheets, sheets);
}

void WindowLayout::setToolbarSlot(QQuickItem *slot)
{
    override(&Overrides::toolbarSlot, slot);
}

bool WindowLayout::measured() const
{
    return SidebarState::shared()->isMeasured();
}

bool WindowLayout::inspectorOpen() const
{
    return SidebarState::shared()->inspectorBesideDetail();
}

double WindowLayout::inspectorOverContent() const
{
    const auto &panes = SidebarState::shared();
    return panes->inspectorCoversDetail() ? SidebarState::inspectorWidth : 0;
}

double WindowLayout::readableWidth() const
{
    return CentredColumn::readableWidth;
}
