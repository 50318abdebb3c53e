#include "Networking/Requests/TaxCountrySelection.h"

TaxCountrySelection &TaxCountrySelection::shared()
{
    static TaxCountrySelection selection;
    return selection;
}

std::optional<QString> TaxCountrySelection::chosen() const
{
    const std::scoped_lock lock(m_mutex);
    return m_chosen;
}

void TaxCountrySelection::setChosen(const std::optional<QString> &code)
{
    const std::scoped_lock lock(m_mutex);
    m_chosen = code;
}
