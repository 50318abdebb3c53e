/*
 * Holds a message's cause and signals when its wording may have changed.
 */
#include "Shared/LocalizedMessage.h"

#include "Shared/AppTranslator.h"

LocalizedMessage::LocalizedMessage(QObject *parent)
    : QObject(parent)
{
    // With `this` as context, the connection ends when the message is destroyed.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this, [this] {
        if (m_cause)
            Q_EMIT changed();
    });
}

std::optional<QString> LocalizedMessage::text() const
{
    return m_cause ? std::optional(m_cause->text()) : std::nullopt;
}

void LocalizedMessage::set(const std::optional<LocalizedText> &cause)
{
    if (m_cause == cause)
        return;
    // Stored before the signal, so a slot that calls text() reads the new message.
    m_cause = cause;
    Q_EMIT changed();
}
