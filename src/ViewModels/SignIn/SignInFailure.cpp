#include "ViewModels/SignIn/SignInFailure.h"

#include "Networking/APIError.h"
#include "Platform/Logging.h"
#include "Shared/AppLanguage.h"

LocalizedText signInFailureSentence(const std::exception &error)
{
    if (const auto *apiError = dynamic_cast<const APIError *>(&error))
        return LocalizedText([failure = *apiError] { return failure.errorDescription(); });
    // The errors of this layer describe themselves by kind and place, never with a text the user
    // typed.
    qCWarning(lcAuth) << "A sign-in operation failed:" << error.what();
    return LocalizedText(
            [] { return AppLanguage::localized("Something went wrong. Please try again."); });
}
