// The desktop's file chooser through the XDG desktop portal: SaveFile of
// org.freedesktop.portal.FileChooser, whose answer comes later as the Response of the request
// object the portal made for it.
//
// Only the portal's own answer to this request counts, whoever else on the bus sends one. A call
// the portal does not take (no portal on the bus, or one without a file chooser) is
// unavailable; a Response other than success or cancelled, a success without one local file, or
// a portal that leaves the bus before it answers, is failed.
#pragma once

#include "Platform/FileChooser.h"

#include <QDBusConnection>

class PortalFileChooser final : public FileChooser
{
public:
    explicit PortalFileChooser(const QDBusConnection &bus = QDBusConnection::sessionBus());

    // The chooser is modal to its parent window and proposes the suggested name. A withdrawn
    // request is closed with the portal (Close of the request), which takes its dialog away,
    // also when the portal had not yet said where the request is.
    QCoro::Task<Choice> chooseSaveFile(SaveRequest request,
                                       Async::CancellationToken token) override;

private:
    QDBusConnection m_bus;
};
