#include "Models/InstallSource.h"

#include "Platform/JsonBody.h"

void InstallSource::addBodyEntries(JsonBody &body) const
{
    body.setIfPresent("attributionToken", attributionToken)
            .setIfPresent("storefrontCountry", storefrontCountry);
}
