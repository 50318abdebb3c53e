#include "Widgets/Host/HostComposition.h"

#include "Platform/Keychain.h"
#include "Shared/AppTranslator.h"
#include "Shared/CategoryName.h"
#include "Shared/Keyboard/ButtonReturnKey.h"
#include "Shared/Keyboard/KeyboardFocus.h"
#include "Shared/SharedCategoryNames.h"
#include "Shared/SharedIdentifiers.h"
#include "Widgets/SharedWidgetFetch.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Each with what it keeps of a user and the one to install. The user's data the host shows is read
// afresh from the keyring and the shared suite at each timeline, which the application's sign-out
// empties; nothing here keeps it in between.
template<typename Install> void forEachShared(Install install)
{
    // Caches no item of an access group, and the widget credential is one.
    install({"Keychain"_L1, SignOutRole::holdsNothingOfAUser()}, &Keychain::setShared,
            &Keychain::makeStandard);
    install({"AppTranslator"_L1, SignOutRole::holdsNothingOfAUser()}, &AppTranslator::setShared,
            [] { return std::make_shared<AppTranslator>(); });
    // The host has no catalogue: it names categories as the application last did.
    install({"CategoryName::ListedNames"_L1, SignOutRole::holdsNothingOfAUser()},
            &CategoryName::ListedNames::setShared, [] {
                auto names = std::make_shared<CategoryName::ListedNames>();
                SharedCategoryNames::follow(names, *SharedIdentifiers::sharedDefaults());
                return names;
            });
    install({"KeyboardFocus"_L1, SignOutRole::holdsNothingOfAUser()}, &KeyboardFocus::setShared,
            [] { return std::make_shared<KeyboardFocus>(); });
    install({"ButtonReturnKey"_L1, SignOutRole::holdsNothingOfAUser()}, &ButtonReturnKey::setShared,
            [] { return std::make_shared<ButtonReturnKey>(); });
    // Keeps a fetch only while it is in the air, keyed by the token it was sent with.
    install({"SharedWidgetFetch"_L1, SignOutRole::holdsNothingOfAUser()},
            &SharedWidgetFetch::setShared, [] { return std::make_shared<SharedWidgetFetch>(); });
}

} // namespace

void composeWidgetHost()
{
    forEachShared([](const SharedDeclaration &, auto setShared, auto make) { setShared(make()); });
}

std::vector<SharedDeclaration> widgetHostDeclarations()
{
    std::vector<SharedDeclaration> declared;
    forEachShared([&declared](const SharedDeclaration &declaration, auto, auto) {
        declared.push_back(declaration);
    });
    return declared;
}
