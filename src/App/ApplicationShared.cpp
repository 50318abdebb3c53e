#include "App/ApplicationShared.h"

#include "Networking/Requests/TaxCountrySelection.h"
#include "Platform/Keychain.h"
#include "Shared/AppTranslator.h"
#include "Shared/CategoryName.h"
#include "Shared/Keyboard/ButtonReturnKey.h"
#include "Shared/Keyboard/KeyboardFocus.h"
#include "ViewModels/Components/Theme.h"

#include <memory>

void ApplicationShared::install()
{
    Keychain::setShared(Keychain::makeStandard());
    AppTranslator::setShared(std::make_shared<AppTranslator>());
    CategoryName::ListedNames::setShared(std::make_shared<CategoryName::ListedNames>());
    TaxCountrySelection::setShared(std::make_shared<TaxCountrySelection>());
    Theme::setShared(std::make_shared<Theme>());
    KeyboardFocus::setShared(std::make_shared<KeyboardFocus>());
    ButtonReturnKey::setShared(std::make_shared<ButtonReturnKey>());
}
