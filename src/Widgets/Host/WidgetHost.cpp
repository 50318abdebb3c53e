/*
 * Keeps the live widget views in step with the placed widgets' file and with the windows that
 * follow its signals. start turns the loaded entries into views through add, the path place takes
 * too; place, remove, configure and a changed position each write the whole list back through
 * save. The colour scheme and the session lock sit in one shared Drawing, which redrawAll hands to
 * the views. Views are looked up by id and descriptors by kind, and an unknown one gives null.
 */
#include "Widgets/Host/WidgetHost.h"

#include "Widgets/Host/PlacedWidgetList.h"
#include "Widgets/Host/WidgetPlacement.h"
#include "Widgets/Host/WidgetRenderer.h"
#include "Widgets/WidgetLinks.h"

#include <QGuiApplication>
#include <QScreen>
#include <QUuid>

using namespace Qt::StringLiterals;

// The list model receives a host still under construction: m_views exists by then, but the members
// declared after m_placedWidgets do not. openLink calls `open` without testing it, so it must hold
// a function.
WidgetHost::WidgetHost(QList<WidgetDescriptor> descriptors, PlacedWidgetStore store, Opener open,
                       QObject *parent)
    : QObject(parent)
    , m_descriptors(std::move(descriptors))
    , m_store(std::move(store))
    , m_open(std::move(open))
    , m_placedWidgets(new PlacedWidgetList(*this, this))
{ }

void WidgetHost::start()
{
    const PlacedWidgetStore::Loaded loaded = m_store.load();
    setStoreError(loaded.error);
    for (const PlacedWidget &placed : loaded.widgets) {
        // add dereferences the descriptor it looks up, so an entry whose kind or family is not
        // offered has to be set aside before it.
        if (descriptor(placed.kind) && descriptor(placed.kind)->supports(placed.family))
            add(placed);
        else
            m_unshown.append(placed);
    }
}

// The pointer leads into m_descriptors, which is not changed after construction, so it stays valid
// as long as the host.
const WidgetDescriptor *WidgetHost::descriptor(const QString &kind) const
{
    for (const WidgetDescriptor &offered : m_descriptors) {
        if (offered.kind == kind)
            return &offered;
    }
    return nullptr;
}

PlacedWidgetView *WidgetHost::view(const QString &widgetId) const
{
    for (PlacedWidgetView *placed : m_views) {
        if (placed->widgetId() == widgetId)
            return placed;
    }
    return nullptr;
}

PlacedWidgetView *WidgetHost::add(const PlacedWidget &placed)
{
    auto *made = new PlacedWidgetView(placed, *descriptor(placed.kind), this);
    m_views.append(made);
    connect(made, &PlacedWidgetView::positionChanged, this, &WidgetHost::save);
    connect(&made->schedule(), &WidgetTimelineSchedule::currentEntryChanged, this,
            &WidgetHost::budgetChoicesChanged);
    // Started after the connections, so that an entry change during the start is heard. The redraw
    // then replaces the view's default drawing (light, unlocked) with the host's, and it precedes
    // widgetPlaced because the window is opened in answer to that signal.
    made->schedule().start();
    made->redraw(m_drawing);
    Q_EMIT widgetPlaced(made);
    Q_EMIT canPlaceChanged();
    return made;
}

QVariantList WidgetHost::gallery() const
{
    QVariantList widgets;
    for (const WidgetDescriptor &offered : m_descriptors) {
        const PelfinEntry sample = offered.provider->placeholder();
        QVariantList families;
        for (const WidgetFamily family : offered.families) {
            families.append(QVariantMap {
                    {u"family"_s, WidgetFamilies::name(family)},
                    {u"size"_s, WidgetFamilies::size(family)},
                    {u"face"_s,
                     offered.face(sample,
                                  {family, offered.provider->environment().now(), m_drawing.scheme,
                                   offered.provider->environment().zone()})},
            });
        }
        widgets.append(QVariantMap {
                {u"kind"_s, offered.kind},
                {u"displayName"_s, offered.displayName},
                {u"description"_s, offered.description},
                {u"configurable"_s, offered.isConfigurable},
                {u"component"_s, offered.component},
                {u"families"_s, families},
        });
    }
    return widgets;
}

QVariant WidgetHost::palette() const
{
    return QVariant::fromValue(Palette::forScheme(m_drawing.scheme));
}

QString WidgetHost::symbolFont() const
{
    return WidgetRenderer::symbolFontFamily();
}

bool WidgetHost::canPlace() const
{
    // Unshown widgets count too, since save writes them to the same file: 97 shown and 3 unshown
    // make 100, and the answer is false.
    return m_views.size() + m_unshown.size() < PlacedWidgetStore::maximumWidgets;
}

int WidgetHost::hoverStrip()
{
    return WidgetPlacement::hoverStrip;
}

QString WidgetHost::place(const QString &kind, const QString &family)
{
    const WidgetDescriptor *offered = descriptor(kind);
    const auto chosenFamily = WidgetFamilies::fromName(family);
    if (!offered || !chosenFamily || !offered->supports(*chosenFamily) || !canPlace())
        return {};
    QList<QRect> taken;
    for (const PlacedWidgetView *shown : std::as_const(m_views))
        taken.append(QRect(shown->position(), shown->size()));
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen the area is a null rectangle, which contains no window, so freeSpot ends at
    // its stepped corner: with three widgets taken, 6 * gap further right and down than with none.
    const QPoint spot = WidgetPlacement::freeSpot(WidgetFamilies::size(*chosenFamily), taken,
                                                  screen ? screen->availableGeometry() : QRect());
    PlacedWidget placed {QUuid::createUuid().toString(QUuid::WithoutBraces), kind, *chosenFamily,
                         std::nullopt, spot};
    if (offered->isConfigurable)
        placed.entity = BudgetQuery(offered->provider->environment().makeLoader).defaultResult();
    // Added before saving, because save writes what m_views holds.
    add(placed);
    save();
    return placed.id;
}

void WidgetHost::remove(const QString &widgetId)
{
    PlacedWidgetView *placed = view(widgetId);
    if (!placed)
        return;
    // Taken out first, so that canPlace and save no longer count it. The view itself is deleted
    // only from the event loop, since the caller or a handler of these signals may still be using
    // it.
    m_views.removeOne(placed);
    Q_EMIT widgetRemoved(widgetId);
    Q_EMIT canPlaceChanged();
    placed->deleteLater();
    save();
}

void WidgetHost::move(const QString &widgetId, int x, int y)
{
    // Saving follows from positionChanged, which add connects to save; an unchanged position emits
    // nothing and so writes nothing.
    if (PlacedWidgetView *placed = view(widgetId))
        placed->setPosition(QPoint(x, y));
}

QVariantList WidgetHost::budgetChoices() const
{
    QVariantList choices;
    const WidgetDescriptor *budgets = descriptor(u"BudgetsWidget"_s);
    if (!budgets)
        return choices;
    for (const BudgetEntity &entity :
         BudgetQuery(budgets->provider->environment().makeLoader).suggestedEntities()) {
        choices.append(QVariantMap {{u"id"_s, entity.id}, {u"name"_s, entity.name}});
    }
    return choices;
}

QString WidgetHost::chosenBudget(const QString &widgetId) const
{
    const PlacedWidgetView *placed = view(widgetId);
    if (!placed || !placed->placed().entity)
        return BudgetEntity::mostAtRiskId;
    return placed->placed().entity->id;
}

bool WidgetHost::configure(const QString &widgetId, const QString &entityId)
{
    PlacedWidgetView *placed = view(widgetId);
    const WidgetDescriptor *offered = placed ? descriptor(placed->kind()) : nullptr;
    if (!offered || !offered->isConfigurable)
        return false;
    // Looked up again by id, so the widget keeps the entity as the query gives it now, not as it
    // was when the choices were listed.
    const QList<BudgetEntity> found
            = BudgetQuery(offered->provider->environment().makeLoader).entities({entityId});
    if (found.isEmpty())
        return false;
    // setEntity emits no signal that leads to save, hence the explicit call. True means the choice
    // was applied; a failed write shows in storeError.
    placed->setEntity(found.front());
    save();
    return true;
}

void WidgetHost::openLink(const QUrl &link)
{
    if (WidgetLinks::mayOpen(link))
        m_open(link);
}

void WidgetHost::reloadAllTimelines()
{
    for (PlacedWidgetView *placed : std::as_const(m_views))
        placed->schedule().reload();
}

void WidgetHost::reloadTimelines(const QString &kind)
{
    for (PlacedWidgetView *placed : std::as_const(m_views)) {
        if (placed->kind() == kind)
            placed->schedule().reload();
    }
}

void WidgetHost::wakeAll()
{
    for (PlacedWidgetView *placed : std::as_const(m_views))
        placed->schedule().wake();
    // Also reaches the views whose current entry stayed the same, as their faces are drawn from
    // the clock and zone too.
    redrawAll();
}

void WidgetHost::setColorScheme(Palette::ColorScheme scheme)
{
    m_drawing.scheme = scheme;
    redrawAll();
}

void WidgetHost::setSessionLocked(bool locked)
{
    m_drawing.sessionLocked = locked;
    redrawAll();
}

void WidgetHost::redrawAll()
{
    for (PlacedWidgetView *placed : std::as_const(m_views))
        placed->redraw(m_drawing);
    // gallery and palette both notify through this signal, and both depend on the scheme.
    Q_EMIT galleryChanged();
}

void WidgetHost::save()
{
    // The file is replaced whole, so leaving the unshown widgets out would erase them. They go
    // first: a file of A, X, B with X unshown is written back as X, A, B.
    QList<PlacedWidget> placed = m_unshown;
    for (const PlacedWidgetView *shown : std::as_const(m_views))
        placed.append(shown->placed());
    QString error;
    // A successful save clears the error, including one reported by start.
    setStoreError(m_store.save(placed, &error) ? QString() : error);
}

void WidgetHost::setStoreError(const QString &error)
{
    if (m_storeError == error)
        return;
    m_storeError = error;
    Q_EMIT storeErrorChanged();
}
