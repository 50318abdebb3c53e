#include "Views/Components/RoundedClip.h"

#include "Views/Components/RoundedOutline.h"

#include <QQuickWindow>
#include <QSGDynamicTexture>
#include <QSGGeometryNode>
#include <QSGOpacityNode>
#include <QSGTextureMaterial>
#include <QSGTextureProvider>

#include <array>

namespace {

// The edge's band is split in this many parts: coverage comes in eighths.
constexpr int coverageSteps = 8;

// The shape's inside, then one ring of the edge for each share of coverage but the full and the
// empty one. A ring reaches from the inner outline to the outer one of its share, measured in
// pixels from the shape's edge: a pixel whose centre lies `d` outside the edge (inside when
// negative) is covered by about 0.5 - d of it. The bounds fall between pixel centres, so an edge
// that lies on pixel boundaries stays sharp.
qreal ringBound(int ring)
{
    return -0.5 + (2 * ring + 1) / (2.0 * coverageSteps);
}

class RoundedTextureNode : public QSGNode
{
public:
    RoundedTextureNode()
    {
        setFlag(UsePreprocess);
        m_inside = geometryNode(QSGGeometry::DrawTriangles);
        appendChildNode(m_inside);
        for (std::size_t ring = 0; ring < m_rings.size(); ++ring) {
            auto *opacity = new QSGOpacityNode;
            opacity->setOpacity(1.0 - qreal(ring + 1) / coverageSteps);
            m_rings[ring] = geometryNode(QSGGeometry::DrawTriangleStrip);
            opacity->appendChildNode(m_rings[ring]);
            appendChildNode(opacity);
        }
    }

    // A layer renders into its texture when the frame is prepared, before it is drawn.
    void preprocess() override
    {
        if (auto *dynamic = qobject_cast<QSGDynamicTexture *>(m_material.texture());
            dynamic && dynamic->updateTexture()) {
            markMaterialDirty();
        }
    }

    void update(QSGTexture *texture, const QSizeF &size, qreal radius, qreal pixel)
    {
        if (m_material.texture() != texture) {
            m_material.setTexture(texture);
            m_material.setFiltering(texture->filtering());
            markMaterialDirty();
        }
        const QRectF rect(QPointF(0, 0), size);
        const QRectF sourceRect = texture->normalizedTextureSubRect();
        const auto texturePoint = [&](const QPointF &point) {
            return QPointF(sourceRect.x() + point.x() / size.width() * sourceRect.width(),
                           sourceRect.y() + point.y() / size.height() * sourceRect.height());
        };
        const auto vertex = [&](QSGGeometry::TexturedPoint2D &at, const QPointF &point) {
            const QPointF onTexture = texturePoint(point);
            at.set(float(point.x()), float(point.y()), float(onTexture.x()), float(onTexture.y()));
        };

        // The inside as a fan of triangles around the centre.
        const QList<QPointF> inner = RoundedOutline::points(rect, radius, ringBound(0) * pixel);
        QSGGeometry *inside = m_inside->geometry();
        inside->allocate(int(inner.size() * 3));
        auto *insideVertices = inside->vertexDataAsTexturedPoint2D();
        for (qsizetype index = 0; index < inner.size(); ++index) {
            vertex(insideVertices[index * 3], rect.center());
            vertex(insideVertices[index * 3 + 1], inner[index]);
            vertex(insideVertices[index * 3 + 2], inner[(index + 1) % inner.size()]);
        }
        m_inside->markDirty(DirtyGeometry);

        QList<QPointF> from = inner;
        for (std::size_t ring = 0; ring < m_rings.size(); ++ring) {
            const QList<QPointF> to
                    = RoundedOutline::points(rect, radius, ringBound(int(ring) + 1) * pixel);
            QSGGeometry *band = m_rings[ring]->geometry();
            band->allocate(int(from.size() + 1) * 2);
            auto *bandVertices = band->vertexDataAsTexturedPoint2D();
            for (qsizetype index = 0; index <= from.size(); ++index) {
                vertex(bandVertices[index * 2], from[index % from.size()]);
                vertex(bandVertices[index * 2 + 1], to[index % to.size()]);
            }
            m_rings[ring]->markDirty(DirtyGeometry);
            from = to;
        }
    }

private:
    QSGGeometryNode *geometryNode(unsigned int drawingMode)
    {
        auto *node = new QSGGeometryNode;
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0);
        geometry->setDrawingMode(drawingMode);
        node->setGeometry(geometry);
        node->setFlag(OwnsGeometry);
        node->setMaterial(&m_material);
        return node;
    }

    void markMaterialDirty()
    {
        m_inside->markDirty(DirtyMaterial);
        for (QSGGeometryNode *ring : m_rings)
            ring->markDirty(DirtyMaterial);
    }

    // One texture for the inside and every ring; the rings' opacity comes from their parents.
    QSGTextureMaterial m_material;
    QSGGeometryNode *m_inside = nullptr;
    std::array<QSGGeometryNode *, coverageSteps - 1> m_rings {};
};

} // namespace

RoundedClip::RoundedClip(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void RoundedClip::setSource(QQuickItem *source)
{
    if (m_source == source)
        return;
    m_source = source;
    update();
    Q_EMIT sourceChanged();
}

void RoundedClip::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    update();
    Q_EMIT radiusChanged();
}

QSGNode *RoundedClip::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    QSGTextureProvider *provider
            = m_source && m_source->isTextureProvider() ? m_source->textureProvider() : nullptr;
    if (provider != m_provider) {
        if (m_provider)
            disconnect(m_provider, nullptr, this, nullptr);
        // The provider lives on the render thread; the update is asked for on this item's.
        if (provider) {
            connect(provider, &QSGTextureProvider::textureChanged, this, &QQuickItem::update,
                    Qt::QueuedConnection);
        }
        m_provider = provider;
    }
    QSGTexture *texture = provider ? provider->texture() : nullptr;
    if (!texture || width() <= 0 || height() <= 0) {
        delete oldNode;
        return nullptr;
    }
    auto *node = static_cast<RoundedTextureNode *>(oldNode);
    if (!node)
        node = new RoundedTextureNode;
    node->update(texture, size(), m_radius, 1.0 / window()->effectiveDevicePixelRatio());
    return node;
}
