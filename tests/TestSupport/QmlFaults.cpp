#include "TestSupport/QmlFaults.h"

#include <QRegularExpression>

#include <array>

using namespace Qt::StringLiterals;

namespace TestSupport::QmlFaults {

namespace {

// The QML engine's own categories (a view's console and its script errors), the families of
// Qt Quick's, Layouts and Controls among them, and Qt's accessibility's, each as its lines begin.
constexpr std::array qtQuickLineStarts {
        "qml: "_L1,
        "js: "_L1,
        "qt.qml."_L1,
        "qt.quick."_L1,
        "qt.scenegraph."_L1,
        "qt.shape."_L1,
        // What Qt's accessibility, the desktop's bridge among it, says of what a view handed it.
        "qt.accessibility."_L1,
        // What Qt Quick's classes and Layouts print in the default category.
        "QQml"_L1,
        "QQuick"_L1,
        "QSG"_L1,
        "QGridLayoutEngine"_L1,
        "Qt Quick"_L1,
        "Layout: "_L1,
        // TableView names itself by its QML type, as in a re-layout asked for during its own.
        "TableView"_L1,
        // What the painting classes say of what a view asked them to draw: Qt Quick's software
        // renderer, its shapes and our painted items draw with them.
        "QPainter"_L1,
        "QGradient::"_L1,
        "QPen::"_L1,
        "QBrush::"_L1,
};

// What Qt Quick says of a layout or an item that never settles, wherever the message stands.
constexpr std::array qtQuickLoops {
        "Binding loop detected"_L1,        "Polish loop detected"_L1, "polish() loop"_L1,
        "Detected recursive rearrange"_L1, "anchor loop detected"_L1,
};

// Where the QML engine says a complaint comes from: a place in a QML or script file, or none it
// knows of.
const QRegularExpression qmlPlace(uR"(\.(qml|js):\d+|<Unknown File>:)"_s);

struct AllowedMessage
{
    const char *pattern;
    const char *reason;
};

// Complaints of the QML engine or Qt Quick that are not faults of ours, each with why. None is
// today: a complaint belongs here only once it is shown to be Qt's own fault and not the views'.
constexpr std::array<AllowedMessage, 0> allowedMessages {};

bool isAllowed(QStringView line)
{
    for (const AllowedMessage &allowed : allowedMessages) {
        if (QRegularExpression(QString::fromLatin1(allowed.pattern)).match(line).hasMatch())
            return true;
    }
    return false;
}

bool isComplaint(QStringView line)
{
    for (const QLatin1StringView start : qtQuickLineStarts) {
        if (line.startsWith(start))
            return true;
    }
    for (const QLatin1StringView loop : qtQuickLoops) {
        if (line.contains(loop))
            return true;
    }
    return qmlPlace.match(line).hasMatch();
}

} // namespace

QString printedLine(QLatin1StringView category, QStringView message)
{
    if (category.isEmpty() || category == "default"_L1)
        return message.toString();
    return category + u": "_s + message;
}

bool isFault(QStringView line)
{
    return isComplaint(line) && !isAllowed(line);
}

} // namespace TestSupport::QmlFaults
