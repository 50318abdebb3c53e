/*
 * Maps a store's three-letter country code to a two-letter region and writes the known values into
 * a request body.
 */
#include "Networking/Requests/InstallSource.h"

#include "Platform/JsonBody.h"

#include <QHash>

#include <unicode/uloc.h>

namespace {

// ISO 3166 alpha-3 to alpha-2, from the regions ICU knows.
const QHash<QString, QString> &alpha2ByAlpha3()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> regions;
        for (const char *const *code = uloc_getISOCountries(); *code; ++code) {
            // ICU takes the country from a locale ID, so each region follows the undetermined
            // language: "AU" becomes "und_AU", which yields "AUS".
            const QByteArray locale = QByteArrayLiteral("und_") + *code;
            const QString alpha3 = QString::fromLatin1(uloc_getISO3Country(locale.constData()));
            // ICU gives an empty text for a region without a three-letter code; skipping it keeps
            // empty keys out of the table.
            if (alpha3.size() == 3)
                regions.insert(alpha3, QString::fromLatin1(*code));
        }
        return regions;
    }();
    return table;
}

} // namespace

QCoro::Task<std::optional<QString>> InstallSource::storefrontCountryCode()
{
    co_return std::nullopt;
}

std::optional<QString> InstallSource::regionCode(QStringView storefrontCode)
{
    if (storefrontCode.size() != 3)
        return std::nullopt;
    // The keys are upper-case, so "aus" finds the same entry as "AUS".
    const auto found = alpha2ByAlpha3().constFind(storefrontCode.toString().toUpper());
    if (found == alpha2ByAlpha3().constEnd())
        return std::nullopt;
    return *found;
}

void InstallSource::addBodyEntries(JsonBody &body) const
{
    body.setIfPresent("attributionToken", attributionToken)
            .setIfPresent("storefrontCountry", storefrontCountry);
}
