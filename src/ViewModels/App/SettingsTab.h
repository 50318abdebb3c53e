// The tabs of the settings window, in the order they are shown.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>

#include <optional>

class SettingsTab
{
    Q_GADGET
    Q_PROPERTY(QString rawValue READ rawValue CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)

public:
    enum Value { general, account, banks, notifications };
    Q_ENUM(Value)

    constexpr SettingsTab(Value value = general)
        : m_value(value)
    { }

    // Every tab, in order.
    static QList<SettingsTab> allCases();
    // Exact, case-sensitive: the case name ("general", "account", "banks", "notifications"),
    // which is also the tab's identity.
    static std::optional<SettingsTab> fromRawValue(QStringView rawValue);

    constexpr Value value() const { return m_value; }
    QString rawValue() const;
    // The tab's label in the application's language: "General", "Account", "Banks",
    // "Notifications".
    QString title() const;

    friend constexpr bool operator==(SettingsTab, SettingsTab) = default;

private:
    Value m_value;
};
