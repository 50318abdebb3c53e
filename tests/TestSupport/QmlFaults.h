// What the tests take for a fault of the views: a complaint of the QML engine, of Qt Quick (its
// items, Layouts, Controls and scene graph) or of Qt's accessibility, read from a line as Qt's
// default message pattern prints it, "<category>: <message>", or the message alone in the default
// category. The warning
// gate asks it of what the tests' own engines say (QmlWarningGate), the session test of the lines
// the built programs print. The few complaints that are not faults are listed, each with its
// reason, in its source.
#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

namespace TestSupport::QmlFaults {

// The line Qt's default message pattern prints for `message` of `category`.
QString printedLine(QLatin1StringView category, QStringView message);

// Whether `line` is one of the complaints that fail a test. The line says nothing of how grave a
// message is: a caller that knows leaves out debug and information messages itself.
bool isFault(QStringView line);

} // namespace TestSupport::QmlFaults
