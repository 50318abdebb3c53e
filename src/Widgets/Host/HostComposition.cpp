#include "Widgets/Host/HostComposition.h"

#include "Platform/Keychain.h"
#include "Shared/AppTranslator.h"
#include "Shared/CategoryName.h"
#include "Shared/Keyboard/ButtonReturnKey.h"
#include "Shared/Keyboard/KeyboardFocus.h"
#include "Widgets/SharedWidgetFetch.h"

#include <memory>

void composeWidgetHost()
{
    Keychain::setShared(Keychain::makeStandard());
    AppTranslator::setShared(std::make_shared<AppTranslator>());
    CategoryName::ListedNames::setShared(std::make_shared<CategoryName::ListedNames>());
    KeyboardFocus::setShared(std::make_shared<KeyboardFocus>());
    ButtonReturnKey::setShared(std::make_shared<ButtonReturnKey>());
    SharedWidgetFetch::setShared(std::make_shared<SharedWidgetFetch>());
}
