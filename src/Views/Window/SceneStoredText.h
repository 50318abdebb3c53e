// A text kept by the window the item stands in, under a key, for as long as that window lives:
// a screen that leaves and comes back in the same window finds what it stored, and another
// window keeps its own. Place one in a screen; it reads empty until it stands in a window.
//
// Main thread only.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqml.h>

class SceneStoredText : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY valueChanged)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)

public:
    explicit SceneStoredText(QQuickItem *parent = nullptr);

    const QString &key() const { return m_key; }
    void setKey(const QString &key);
    QString value() const;
    // Not kept before the item stands in a window.
    void setValue(const QString &value);

Q_SIGNALS:
    void valueChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    QString m_key;
    QPointer<QQuickWindow> m_window;
};
