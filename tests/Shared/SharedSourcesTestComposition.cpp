// What the shared sources read from the process that runs them, installed before the first test
// as both deliverables' compositions install it: the keychain, the translator and the category
// names. Neither deliverable's own list links here, below the layers they are made in.

#include "Platform/Keychain.h"
#include "Shared/AppTranslator.h"
#include "Shared/CategoryName.h"
#include "TestSupport/ProgramComposition.h"

#include <memory>

namespace {

void composeSharedSources()
{
    Keychain::setShared(Keychain::makeStandard());
    AppTranslator::setShared(std::make_shared<AppTranslator>());
    CategoryName::ListedNames::setShared(std::make_shared<CategoryName::ListedNames>());
}

const bool composed = TestSupport::composeBeforeTheFirstTest(&composeSharedSources);

} // namespace
