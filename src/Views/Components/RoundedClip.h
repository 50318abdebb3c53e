// The texture of another item drawn inside a rectangle with rounded corners the size of this
// item: set as an item's layer.effect, it clips what the item draws to its rounded shape. It draws
// with the scene graph's own texture material, so no shader has to be built or loaded for it.
//
// The edge is antialiased: a band one pixel wide along the outline is drawn as thin rings of
// falling opacity, so that a pixel on the edge shows the part of the texture the shape covers of
// it, in eighths. The software renderer draws none of this; there the item shows nothing.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QSGTextureProvider;

class RoundedClip : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // The item whose texture is drawn: a layer sets it as the effect's "source".
    Q_PROPERTY(QQuickItem *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit RoundedClip(QQuickItem *parent = nullptr);

    QQuickItem *source() const { return m_source; }
    void setSource(QQuickItem *source);
    // At most half the shorter side.
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

Q_SIGNALS:
    void sourceChanged();
    void radiusChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    QPointer<QQuickItem> m_source;
    qreal m_radius = 0;
    // Touched on the render thread only, while the main thread waits.
    QPointer<QSGTextureProvider> m_provider;
};
