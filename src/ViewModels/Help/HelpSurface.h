// The two places help is offered: the Help menu, which acts on the main window, and the help
// section of the settings window. Each shows only what was asked for on it.
#pragma once

#include <QObject>

class HelpSurface
{
    Q_GADGET

public:
    enum Value { mainWindow, settingsWindow };
    Q_ENUM(Value)

    constexpr HelpSurface(Value value = mainWindow)
        : m_value(value)
    { }

    constexpr Value value() const { return m_value; }

    friend constexpr bool operator==(HelpSurface, HelpSurface) = default;

private:
    Value m_value;
};
