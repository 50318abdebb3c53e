/*
 * Holds the process-wide tax jurisdiction choice and guards its value with a mutex.
 */
#include "Networking/Requests/TaxCountrySelection.h"

#include "Platform/SharedInstance.h"

namespace {

SharedInstance<TaxCountrySelection> &sharedSelection()
{
    // Built on first use, and C++ makes that initialization thread-safe.
    static SharedInstance<TaxCountrySelection> shared("TaxCountrySelection");
    return shared;
}

} // namespace

std::shared_ptr<TaxCountrySelection> TaxCountrySelection::shared()
{
    return sharedSelection().get();
}

void TaxCountrySelection::setShared(std::shared_ptr<TaxCountrySelection> selection)
{
    sharedSelection().set(std::move(selection));
}

std::optional<QString> TaxCountrySelection::chosen() const
{
    const std::scoped_lock lock(m_mutex);
    // The returned copy is made before the lock is released, so callers never hold a reference to
    // guarded data.
    return m_chosen;
}

void TaxCountrySelection::setChosen(const std::optional<QString> &code)
{
    const std::scoped_lock lock(m_mutex);
    m_chosen = code;
}
