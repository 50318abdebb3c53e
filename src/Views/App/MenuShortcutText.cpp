/*
 * Turns whichever form a shortcut comes in into one key sequence, then writes that out in the
 * platform's own notation.
 */
#include "Views/App/MenuShortcutText.h"

#include <QKeySequence>

namespace {

QKeySequence sequenceOf(const QVariant &shortcut)
{
    switch (shortcut.typeId()) {
    case QMetaType::QKeySequence:
        return shortcut.value<QKeySequence>();
    case QMetaType::QString:
        return QKeySequence::fromString(shortcut.toString(), QKeySequence::PortableText);
    case QMetaType::Int:
        // A standard key comes as a plain number; the platform decides which keys it stands for.
        return QKeySequence(static_cast<QKeySequence::StandardKey>(shortcut.toInt()));
    default:
        return {};
    }
}

} // namespace

QString MenuShortcutText::of(const QVariant &shortcut)
{
    return sequenceOf(shortcut).toString(QKeySequence::NativeText);
}
