/*
 * Fills the clipboard and raises a flag that a timer on the event loop lowers later.
 */
#include "Views/Social/InviteCodeCopy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

void InviteCodeCopy::copy(const QString &code)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(code);
    setCopied(true);
    // With this object as context, the callback is dropped if the object is destroyed first.
    QTimer::singleShot(m_resetAfter, this, [this] { setCopied(false); });
}

void InviteCodeCopy::setCopied(bool copied)
{
    // A copy made while the flag is still up sends no signal.
    if (m_copied == copied)
        return;
    m_copied = copied;
    Q_EMIT copiedChanged();
}
