#include "App/ApplicationShared.h"

#include "Networking/Requests/TaxCountrySelection.h"
#include "Platform/Keychain.h"
#include "Shared/AppTranslator.h"
#include "Shared/CategoryName.h"
#include "Shared/Keyboard/ButtonReturnKey.h"
#include "Shared/Keyboard/KeyboardFocus.h"
#include "ViewModels/Components/Theme.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Each with what it keeps of a user and the one to install.
template<typename Install> void forEachShared(Install install)
{
    // The user's items in it are the session tokens and the widget credential; it caches what it
    // reads of them.
    install({"Keychain"_L1, SignOutRole::clearedBy({"TokenStore"_L1, "WidgetStore"_L1})},
            &Keychain::setShared, &Keychain::makeStandard);
    // The chosen language, which stays.
    install({"AppTranslator"_L1, SignOutRole::holdsNothingOfAUser()}, &AppTranslator::setShared,
            [] { return std::make_shared<AppTranslator>(); });
    // The names of the user's catalogue, which the catalogue store publishes.
    install({"CategoryName::ListedNames"_L1, SignOutRole::clearedBy({"CategoryStore"_L1})},
            &CategoryName::ListedNames::setShared,
            [] { return std::make_shared<CategoryName::ListedNames>(); });
    install({"TaxCountrySelection"_L1, SignOutRole::clearedBy({"TaxCountrySelection"_L1})},
            &TaxCountrySelection::setShared,
            [] { return std::make_shared<TaxCountrySelection>(); });
    install({"Theme"_L1, SignOutRole::holdsNothingOfAUser()}, &Theme::setShared,
            [] { return std::make_shared<Theme>(); });
    install({"KeyboardFocus"_L1, SignOutRole::holdsNothingOfAUser()}, &KeyboardFocus::setShared,
            [] { return std::make_shared<KeyboardFocus>(); });
    install({"ButtonReturnKey"_L1, SignOutRole::holdsNothingOfAUser()}, &ButtonReturnKey::setShared,
            [] { return std::make_shared<ButtonReturnKey>(); });
}

} // namespace

void ApplicationShared::install()
{
    forEachShared([](const SharedDeclaration &, auto setShared, auto make) { setShared(make()); });
    // The catalogue's names are words of the chosen language: every text worded in it follows
    // them through the one revision, as it follows a change of language.
    QObject::connect(CategoryName::ListedNames::shared().get(),
                     &CategoryName::ListedNames::revisionChanged, AppTranslator::shared().get(),
                     &AppTranslator::takeListedNamesChange);
}

std::vector<SharedDeclaration> ApplicationShared::declarations()
{
    std::vector<SharedDeclaration> declared;
    forEachShared([&declared](const SharedDeclaration &declaration, auto, auto) {
        declared.push_back(declaration);
    });
    return declared;
}
