// Copies an invite code to the clipboard and says so for a while. Each copy starts its own reset,
// none cancels another: two copies in quick succession read "copied" only until the first one's
// reset ends.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>

class InviteCodeCopy : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool copied READ copied NOTIFY copiedChanged)

public:
    static constexpr std::chrono::milliseconds defaultResetAfter {2000};

    using QObject::QObject;

    bool copied() const { return m_copied; }
    // How long "copied" lasts after a copy; shorter in tests.
    void setResetAfter(std::chrono::milliseconds resetAfter) { m_resetAfter = resetAfter; }

    // Replaces the clipboard's content with the code as plain text.
    Q_INVOKABLE void copy(const QString &code);

Q_SIGNALS:
    void copiedChanged();

private:
    void setCopied(bool copied);

    bool m_copied = false;
    std::chrono::milliseconds m_resetAfter = defaultResetAfter;
};
