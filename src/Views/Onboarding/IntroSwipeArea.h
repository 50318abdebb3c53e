// An invisible item that pages the intro from its window's arrow keys and horizontal swipes (see
// IntroSwipeCatcher), for as long as it is in a window.
#pragma once

#include "ViewModels/Onboarding/IntroSwipeCatcher.h"

#include <QQuickItem>
#include <QtQml/qqml.h>

class IntroSwipeArea : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit IntroSwipeArea(QQuickItem *parent = nullptr);

Q_SIGNALS:
    // +1 for the next page, -1 for the previous one.
    void stepped(int step);

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    IntroSwipeCatcher m_catcher;
};
