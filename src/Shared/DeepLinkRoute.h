// Where a link from a widget takes the user in the main window.
#pragma once

#include <QString>

#include <optional>

class DeepLinkRoute
{
public:
    enum class Kind { safeToSpend, budget, budgets, bills };

    static DeepLinkRoute safeToSpend();
    // The identifier is kept as the link wrote it.
    static DeepLinkRoute budget(const QString &id);
    static DeepLinkRoute budgets();
    static DeepLinkRoute bills();

    Kind kind() const { return m_kind; }
    // Present for the budget kind only.
    const std::optional<QString> &budgetId() const { return m_budgetId; }

    friend bool operator==(const DeepLinkRoute &, const DeepLinkRoute &) = default;

private:
    explicit DeepLinkRoute(Kind kind, std::optional<QString> budgetId = std::nullopt);

    Kind m_kind;
    std::optional<QString> m_budgetId;
};
