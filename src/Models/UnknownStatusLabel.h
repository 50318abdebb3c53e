// What a status shows when the application has no words for it yet (the service added a new
// one): the service's key is no text for the user, in any language.
#pragma once

#include <QString>

// "Unknown status", in the chosen language.
QString unknownStatusLabel();
