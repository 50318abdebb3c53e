/*
 * Gives the items of one window a shared store of texts: a static hash from each window to its
 * keys and values. An item uses the entry of the window it stands in, which itemChange tracks, so
 * a text outlives the item that wrote it. Reading creates nothing; the first write makes the
 * window's entry.
 */
#include "SceneStoredText.h"

#include <QHash>
#include <QQuickWindow>

namespace {

using WindowTexts = QHash<QString, QString>;

QHash<const QQuickWindow *, WindowTexts> &storedTexts()
{
    static QHash<const QQuickWindow *, WindowTexts> texts;
    return texts;
}

// The window's texts, forgotten when it goes.
WindowTexts &textsOf(QQuickWindow *window)
{
    auto &texts = storedTexts();
    auto found = texts.find(window);
    if (found == texts.end()) {
        // Without this, a later window at the same address would find the old texts. The captured
        // pointer serves only as a key and is not dereferenced.
        QObject::connect(window, &QObject::destroyed, [window] { storedTexts().remove(window); });
        found = texts.insert(window, {});
    }
    return *found;
}

} // namespace

SceneStoredText::SceneStoredText(QQuickItem *parent)
    : QQuickItem(parent)
{ }

void SceneStoredText::setKey(const QString &key)
{
    if (m_key == key)
        return;
    m_key = key;
    Q_EMIT valueChanged();
}

QString SceneStoredText::value() const
{
    if (!m_window)
        return {};
    return storedTexts().value(m_window).value(m_key);
}

void SceneStoredText::setValue(const QString &value)
{
    if (!m_window || value == this->value())
        return;
    textsOf(m_window).insert(m_key, value);
    Q_EMIT valueChanged();
}

void SceneStoredText::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange || data.window == m_window)
        return;
    m_window = data.window;
    Q_EMIT valueChanged();
}
