// The jurisdiction the user picked on the tax screens, which every tax request but the status
// request carries. One object serves the whole process: the screens write it on the main thread
// and requests read it wherever they are built, so both sides go through its lock, held for the
// copy or the assignment alone.
#pragma once

#include <QString>

#include <memory>

#include <mutex>
#include <optional>

class TaxCountrySelection
{
public:
    // Nothing chosen.
    TaxCountrySelection() = default;

    // The one of the process, installed by its composition: asking before one was installed stops
    // the program. Sign-out clears the choice, so the next user's requests never carry this
    // user's jurisdiction.
    static std::shared_ptr<TaxCountrySelection> shared();
    // None uninstalls it.
    static void setShared(std::shared_ptr<TaxCountrySelection> selection);

    TaxCountrySelection(const TaxCountrySelection &) = delete;
    TaxCountrySelection &operator=(const TaxCountrySelection &) = delete;

    // The jurisdiction code, or none until one is picked.
    std::optional<QString> chosen() const;
    // None clears the choice.
    void setChosen(const std::optional<QString> &code);

private:
    mutable std::mutex m_mutex;
    std::optional<QString> m_chosen;
};
