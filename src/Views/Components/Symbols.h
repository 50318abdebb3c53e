// The symbols of the interface as QML draws them, from the bundled Material Icons font. A symbol is
// named as the views and the service name it ("chevron.left", "tag"); the fixed SymbolTable maps
// each name to a glyph of the font, and a name it lacks shows the fallback glyph.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

class Symbols : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)

public:
    using QObject::QObject;

    static Symbols *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // The family of the symbol font. The first call registers the bundled fonts, the symbol font
    // among them: the splash, the first thing on screen, draws no symbol, so their loading waits
    // until a screen needs one.
    static QString fontFamily();
    // Every name the table knows, sorted.
    static QStringList names();
    // Whether the table knows `name`.
    Q_INVOKABLE static bool contains(const QString &name);
    // The glyph of `name`, or the fallback glyph (a hollow circle) for a name the table lacks.
    Q_INVOKABLE static QString glyph(const QString &name);
};
