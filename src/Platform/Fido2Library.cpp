/*
 * Loads libfido2 at run time and fills one function pointer per listed name, counting as loaded
 * only when every one was found and the library initialised.
 */
#include "Platform/Fido2Library.h"

#include "Platform/Logging.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

template<typename Function> bool resolve(QLibrary &library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

} // namespace

Fido2Library::Fido2Library(const QString &name, int majorVersion)
    : m_library(name, majorVersion)
{
    bool resolved = m_library.load();
// Stops at the first missing name, leaving later pointers null, so callers must check loaded()
// before using any.
#define PELFIN_FIDO2_RESOLVE(function)                                                             \
    resolved = resolved && resolve(m_library, #function, function);
    PELFIN_FIDO2_FUNCTIONS(PELFIN_FIDO2_RESOLVE)
#undef PELFIN_FIDO2_RESOLVE
    if (!resolved) {
        qCWarning(lcPlatform) << "Security keys cannot be used:" << m_library.errorString();
        return;
    }
    fido_init(0);
    m_loaded = true;
}

const Fido2Library &Fido2Library::system()
{
    static const Fido2Library library(u"fido2"_s, 1);
    return library;
}
