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
    auto translator = std::make_shared<AppTranslator>();
    auto names = std::make_shared<CategoryName::ListedNames>();
    // The catalogue's names are words of the chosen language: every text worded in it follows
    // them through the one revision, as it follows a change of language.
    QObject::connect(names.get(), &CategoryName::ListedNames::revisionChanged, translator.get(),
                     &AppTranslator::takeListedNamesChange);
    AppTranslator::setShared(std::move(translator));
    CategoryName::ListedNames::setShared(std::move(names));
    TaxCountrySelection::setShared(std::make_shared<TaxCountrySelection>());
    Theme::setShared(std::make_shared<Theme>());
    KeyboardFocus::setShared(std::make_shared<KeyboardFocus>());
    ButtonReturnKey::setShared(std::make_shared<ButtonReturnKey>());
}
