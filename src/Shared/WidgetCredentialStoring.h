// Where the widget credential is kept. The widget sync and the widget host's loader hold it as
// this interface, so that their tests can hand them a double.
#pragma once

#include "Shared/WidgetCredential.h"

#include <optional>

class WidgetCredentialStoring
{
public:
    virtual ~WidgetCredentialStoring() = default;
    WidgetCredentialStoring(const WidgetCredentialStoring &) = delete;
    WidgetCredentialStoring &operator=(const WidgetCredentialStoring &) = delete;

    // None when nothing is stored, or what is stored cannot be read.
    virtual std::optional<WidgetCredential> load() const = 0;
    // Replaces whatever is stored.
    virtual void save(const WidgetCredential &credential) = 0;
    // Whether nothing is stored afterwards: false when the store could not remove it, or could
    // not tell.
    [[nodiscard]] virtual bool remove() = 0;

protected:
    WidgetCredentialStoring() = default;
};
