/*
 * Looks the text up at each call and caches nothing here.
 */
#include "Models/UnknownStatusLabel.h"

#include "Shared/AppLanguage.h"

QString unknownStatusLabel()
{
    return AppLanguage::localized("Unknown status");
}
