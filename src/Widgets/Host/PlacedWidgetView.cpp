/*
 * Turns the timeline entry due now into the map of values that QML draws. The schedule decides
 * which entry is current and the descriptor's face function builds the map from it; redraw joins
 * the two and runs again whenever the current entry changes. The face stays empty until the first
 * redraw.
 */
#include "Widgets/Host/PlacedWidgetView.h"

#include "Shared/AppLanguage.h"

using namespace Qt::StringLiterals;

// The schedule is built from the members, not the parameters, which are moved from by then; this
// relies on m_schedule being declared after them.
PlacedWidgetView::PlacedWidgetView(PlacedWidget placed, WidgetDescriptor descriptor,
                                   QObject *parent)
    : QObject(parent)
    , m_placed(std::move(placed))
    , m_descriptor(std::move(descriptor))
    , m_schedule(new WidgetTimelineSchedule(m_descriptor.provider, m_placed.intent(),
                                            m_descriptor.provider->environment().now, this))
{
    connect(m_schedule, &WidgetTimelineSchedule::currentEntryChanged, this,
            [this] { redraw(m_drawing); });
}

bool PlacedWidgetView::redacted() const
{
    return m_drawing.sessionLocked || m_schedule->currentEntry().isSample;
}

QString PlacedWidgetView::status() const
{
    if (m_drawing.sessionLocked)
        return AppLanguage::localized("Figures hidden while the session is locked");
    if (m_schedule->currentEntry().isSample)
        return AppLanguage::localized("Sample figures, hidden until yours are loaded");
    if (m_face.value(u"layout"_s) == u"message"_s)
        return m_face.value(u"message"_s).toString();
    return m_face.value(u"updatedNote"_s).toString();
}

QVariant PlacedWidgetView::palette() const
{
    return QVariant::fromValue(Palette::forScheme(m_drawing.scheme));
}

void PlacedWidgetView::setPosition(QPoint position)
{
    if (m_placed.position == position)
        return;
    m_placed.position = position;
    Q_EMIT positionChanged();
}

void PlacedWidgetView::setEntity(const std::optional<BudgetEntity> &entity)
{
    // Nothing is saved or signalled from here: the caller writes the change to the file.
    m_placed.entity = entity;
    m_schedule->setIntent(m_placed.intent());
}

void PlacedWidgetView::redraw(const Drawing &drawing)
{
    // Stored before faceChanged, because redacted, palette and status read it when that signal
    // makes QML ask again.
    m_drawing = drawing;
    const WidgetEnvironment &environment = m_descriptor.provider->environment();
    m_face = m_descriptor.face(
            m_schedule->currentEntry(),
            {m_placed.family, environment.now(), drawing.scheme, environment.zone()});
    Q_EMIT faceChanged();
}
