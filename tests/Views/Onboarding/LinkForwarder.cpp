// A second launch as far as links go: started with the channel's path and links while the test
// holds the channel, it forwards the links and exits.
//
//   link_forwarder CHANNEL LINK...
//
// Exits with 0 once the running instance took the links, 2 when no instance runs, 1 on any
// other failure (the reason on standard error).

#include "Platform/Async.h"
#include "Platform/SingleInstance.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QTextStream>

#include <stdexcept>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3)
        return 1;
    const QString &channel = arguments.at(1);
    SingleInstance instance(channel, {u"lumbry"_s, u"https"_s}, [](const QUrl &) {});
    if (instance.claim() == SingleInstance::Claim::running)
        return 2;
    try {
        Async::waitFor(SingleInstance::forward(channel, arguments.sliced(2)));
    } catch (const std::runtime_error &error) {
        QTextStream(stderr) << error.what() << '\n';
        return 1;
    }
    return 0;
}
