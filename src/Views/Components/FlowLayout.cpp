#include "Views/Components/FlowLayout.h"

#include "Views/Components/FlowArrangement.h"

#include <QList>
#include <QPointer>

#include <optional>

namespace {

QSizeF implicitSize(const QQuickItem *item)
{
    return QSizeF(item->implicitWidth(), item->implicitHeight());
}

} // namespace

FlowLayout::FlowLayout(QQuickItem *parent)
    : ChildLayoutItem(parent)
{ }

void FlowLayout::setSpacing(qreal spacing)
{
    if (qFuzzyCompare(m_spacing, spacing))
        return;
    m_spacing = spacing;
    polish();
    Q_EMIT spacingChanged();
}

void FlowLayout::updatePolish()
{
    // A child that goes while the others are placed is passed over.
    QList<QPointer<QQuickItem>> placed;
    QList<QSizeF> sizes;
    for (const QPointer<QQuickItem> child : childItems()) {
        layOutAsItStands(child);
        if (child && isShown(child) && !implicitSize(child).isEmpty()) {
            placed.append(child);
            sizes.append(implicitSize(child));
        }
    }
    // A width that only follows the implicit width is no limit: measuring against it would
    // feed the arrangement back into itself.
    const std::optional<qreal> maxWidth
            = widthValid() ? std::optional<qreal>(width()) : std::nullopt;
    const FlowArrangement arrangement = FlowArrangement::arrange(sizes, maxWidth, m_spacing);
    for (qsizetype index = 0; index < placed.size(); ++index) {
        if (QQuickItem *child = placed[index]) {
            child->setPosition(arrangement.positions[index]);
            child->setSize(sizes[index]);
        }
    }
    setImplicitSize(arrangement.size.width(), arrangement.size.height());
}
