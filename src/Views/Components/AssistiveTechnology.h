// Whether an assistive technology is attached to the application (Qt's accessibility is active,
// as a screen reader on the desktop's bus makes it), for labels that only such a reader takes: a
// view works them out while one is attached, and again as one attaches, rather than for every
// item it makes or reuses for nobody.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class AssistiveTechnology
    : public QObject
    , private QAccessible::ActivationObserver
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isAttached READ isAttached NOTIFY isAttachedChanged)

public:
    explicit AssistiveTechnology(QObject *parent = nullptr);
    ~AssistiveTechnology() override;
    AssistiveTechnology(const AssistiveTechnology &) = delete;
    AssistiveTechnology &operator=(const AssistiveTechnology &) = delete;

    bool isAttached() const { return m_isAttached; }

Q_SIGNALS:
    void isAttachedChanged();

private:
    void accessibilityActiveChanged(bool active) override;

    bool m_isAttached;
};
