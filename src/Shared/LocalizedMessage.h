// A message a screen keeps on show (a failure's banner, a refusal under a field), held as its
// cause and worded when read: text() writes it in the language chosen at the call, and changed()
// is said again when the language is switched while a message is held, so a property that
// forwards it is read anew and the banner on screen reads in the new language.
//
// A view model holds one per message, made with the NOTIFY signal of the property that shows
// text(). Main thread only.
#pragma once

#include "Shared/LocalizedText.h"

#include <QObject>
#include <QString>

#include <optional>

class LocalizedMessage : public QObject
{
    Q_OBJECT

public:
    explicit LocalizedMessage(QObject *parent = nullptr);
    // Says each changed() as the owner's `notify` too.
    template<typename Owner>
    LocalizedMessage(Owner *owner, void (Owner::*notify)())
        : LocalizedMessage()
    {
        connect(this, &LocalizedMessage::changed, owner, notify);
    }

    const std::optional<LocalizedText> &cause() const { return m_cause; }
    bool isShown() const { return m_cause.has_value(); }
    // In the language chosen at the call; none without a message.
    std::optional<QString> text() const;
    // Empty without a message.
    QString textOrEmpty() const { return text().value_or(QString()); }

    // Says changed() unless it is the message already held.
    void set(const std::optional<LocalizedText> &cause);
    void clear() { set(std::nullopt); }

Q_SIGNALS:
    void changed();

private:
    std::optional<LocalizedText> m_cause;
};
