#include "Views/App/MnemonicCue.h"

#include <QCoreApplication>
#include <QKeyEvent>

MnemonicCue::MnemonicCue(QObject *parent)
    : QObject(parent)
{
    // A key reaches the window with the keyboard and then the item in it with the focus, both
    // through the application, whose filter therefore sees every press wherever it lands.
    QCoreApplication::instance()->installEventFilter(this);
}

MnemonicCue::~MnemonicCue()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool MnemonicCue::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (key->key() == Qt::Key_Alt)
            setShown(event->type() == QEvent::KeyPress);
        break;
    }
    case QEvent::FocusOut:
        // The window's, not an item's: the focus moves between items with Alt held (Alt and a
        // letter opening a menu), and the cue stays for as long as the key.
        if (watched->isWindowType())
            setShown(false);
        break;
    case QEvent::ApplicationDeactivate:
        setShown(false);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void MnemonicCue::setShown(bool shown)
{
    if (shown == m_isShown)
        return;
    m_isShown = shown;
    Q_EMIT isShownChanged();
}
