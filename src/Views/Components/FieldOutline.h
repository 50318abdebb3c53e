// The outline of an input box of the kit: its colour, and whether the latest change of colour
// should be animated. A change of focus fades the outline; an error appearing or going, or a
// change of appearance, repaints it at once, so the user sees the error the moment it is set.
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class FieldOutline : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasError READ hasError WRITE setHasError NOTIFY hasErrorChanged)
    Q_PROPERTY(bool hasFocus READ hasFocus WRITE setHasFocus NOTIFY hasFocusChanged)
    Q_PROPERTY(bool animatesChange READ animatesChange NOTIFY animatesChangeChanged)
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged)

public:
    explicit FieldOutline(QObject *parent = nullptr);

    bool hasError() const { return m_hasError; }
    void setHasError(bool hasError);
    bool hasFocus() const { return m_hasFocus; }
    void setHasFocus(bool hasFocus);

    // True when the colour last changed because the focus did. It changes before `color`, so a
    // binding that reads both sees the reason with the new colour.
    bool animatesChange() const { return m_animatesChange; }

    // The danger colour at 60 % while an error is shown, even with focus; else the brand colour
    // at 50 % with focus; else the field border colour of the appearance in effect.
    QColor color() const { return m_color; }

Q_SIGNALS:
    void hasErrorChanged();
    void hasFocusChanged();
    void animatesChangeChanged();
    void colorChanged();

private:
    void update(bool animated);

    bool m_hasError = false;
    bool m_hasFocus = false;
    bool m_animatesChange = false;
    QColor m_color;
};
