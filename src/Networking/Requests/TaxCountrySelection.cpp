#include "Networking/Requests/TaxCountrySelection.h"

std::shared_ptr<TaxCountrySelection> TaxCountrySelection::shared()
{
    static const std::shared_ptr<TaxCountrySelection> selection(new TaxCountrySelection);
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
