// The language the demo service writes its own sentences in: Spanish when the request's
// Accept-Language names Spanish first ("es", "es-ES"), else English, as the real service answers
// in the language the application asks for.
#pragma once

#include "RecordedRequest.h"

namespace Fake {

enum class DemoLanguage { english, spanish };

DemoLanguage demoLanguageOf(const RecordedRequest &request);

// The English or the Spanish text, by the language.
const char *inLanguage(DemoLanguage language, const char *english, const char *spanish);

} // namespace Fake
