#include "DemoLanguage.h"

#include "DemoWire.h"

namespace Fake {

DemoLanguage demoLanguageOf(const RecordedRequest &request)
{
    const std::string wanted = DemoWire::lowerCase(request.header("Accept-Language").value_or(""));
    const bool spanish = wanted == "es" || wanted.starts_with("es-") || wanted.starts_with("es,")
            || wanted.starts_with("es;");
    return spanish ? DemoLanguage::spanish : DemoLanguage::english;
}

const char *inLanguage(DemoLanguage language, const char *english, const char *spanish)
{
    return language == DemoLanguage::spanish ? spanish : english;
}

} // namespace Fake
