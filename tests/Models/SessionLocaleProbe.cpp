// Says, one line each, how a process whose session is its environment (LANG, LANGUAGE, LC_ALL...)
// writes and reads figures with the given language choice stored:
//
//   locale_probe <preferences directory> system|en|es
//
// the locale's name, an amount in the display currency, the transaction filters' reading of
// "12,5" and of "12.5" ("none" when they do not read), a date as ICU writes it, the month and year
// as Qt writes them, and a text of the catalogue. The session locale tests run it in several
// environments, since the session is read once per process.

#include "Networking/Requests/TransactionFilters.h"
#include "Platform/UserDefaults.h"
#include "Shared/AppLanguage.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/DateLabels.h"
#include "Shared/SharedIdentifiers.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

QString reading(const QString &typed)
{
    const std::optional<Decimal> amount = TransactionFilters::parseAmount(typed);
    return amount ? amount->toString() : u"none"_s;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const std::optional<AppLanguage> choice
            = arguments.size() == 3 ? AppLanguage::fromRawValue(arguments[2]) : std::nullopt;
    if (!choice) {
        std::fputs("usage: locale_probe <preferences directory> system|en|es\n", stderr);
        return 2;
    }
    UserDefaults::setStorageRoot(arguments[1]);
    SharedIdentifiers::setBundleIdentifier(u"app.pelfin.Pelfin"_s);
    SharedIdentifiers::setAppIdentifierPrefix(u"PELFIN."_s);
    AppLanguage::apply(*choice, {SharedIdentifiers::sharedDefaults()});

    const QLocale locale = AppLanguage::currentLocale();
    const QDate day(2026, 3, 4);
    QTextStream out(stdout);
    out << locale.name() << '\n'
        << CurrencyFormatting::formatCurrency(Decimal::fromString(u"8613.25").value(), u"USD"_s)
        << '\n'
        << reading(u"12,5"_s) << '\n'
        << reading(u"12.5"_s) << '\n'
        << DateLabels::dayMonthYearLabel(day, locale) << '\n'
        << locale.toString(day, u"MMMM yyyy") << '\n'
        << AppLanguage::localized("On track") << '\n';
    return 0;
}
