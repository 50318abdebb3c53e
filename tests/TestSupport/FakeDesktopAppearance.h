// The desktop's colour scheme, told by the test what it prefers.
#pragma once

#include "Platform/DesktopAppearance.h"

namespace TestSupport {

class FakeDesktopAppearance final : public DesktopAppearance
{
public:
    bool prefersDark() const override { return m_prefersDark; }
    void setPrefersDark(bool prefersDark)
    {
        m_prefersDark = prefersDark;
        Q_EMIT prefersDarkChanged();
    }

private:
    bool m_prefersDark = false;
};

} // namespace TestSupport
