// Whether the menus show the letters that Alt reaches: while Alt is held, as the desktop's menu
// bars underline them. The cue goes with the key, and with the window's keyboard when another
// window takes it while Alt is down.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class MnemonicCue : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isShown READ isShown NOTIFY isShownChanged)

public:
    explicit MnemonicCue(QObject *parent = nullptr);
    ~MnemonicCue() override;
    MnemonicCue(const MnemonicCue &) = delete;
    MnemonicCue &operator=(const MnemonicCue &) = delete;

    bool isShown() const { return m_isShown; }

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void isShownChanged();

private:
    void setShown(bool shown);

    bool m_isShown = false;
};
