// A second process for the tests of preferences shared between processes.
//
//   userdefaults_probe ROOT copy FROM TO   copies every value of suite FROM into suite TO
//   userdefaults_probe ROOT print KEY ...  prints the standard store's text under KEY, or
//                                          "<none>"; further arguments are launch arguments
//
// ROOT is the storage root. Exits with 0 on success, 1 on any failure.

#include "Platform/UserDefaults.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

bool copySuite(const QString &from, const QString &to)
{
    UserDefaults *source = UserDefaults::suite(from);
    UserDefaults *target = UserDefaults::suite(to);
    if (!source || !target)
        return false;
    const QStringList keys = source->keys();
    return std::all_of(keys.cbegin(), keys.cend(), [&](const QString &key) {
        const auto value = source->value(key);
        return value && target->set(key, *value);
    });
}

void printStandard(const QString &key)
{
    QTextStream(stdout) << UserDefaults::standard()->string(key).value_or(u"<none>"_s) << '\n';
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4)
        return 1;
    UserDefaults::setStorageRoot(arguments.at(1));
    const QString &command = arguments.at(2);
    if (command == "copy"_L1 && arguments.size() == 5)
        return copySuite(arguments.at(3), arguments.at(4)) ? 0 : 1;
    if (command == "print"_L1) {
        printStandard(arguments.at(3));
        return 0;
    }
    return 1;
}
