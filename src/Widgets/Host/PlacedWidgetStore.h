// The placed widgets, kept between sessions in a file only the user may read (mode 0600) under
// the XDG configuration directory.
#pragma once

#include "Widgets/Host/PlacedWidget.h"

#include <QList>
#include <QString>

class PlacedWidgetStore
{
public:
    struct Loaded
    {
        QList<PlacedWidget> widgets;
        // Empty when the file was read whole (or is not there yet). Otherwise what went wrong;
        // the file is then kept beside as "<file>.unreadable" before anything overwrites it.
        QString error;
    };

    explicit PlacedWidgetStore(QString path);
    // $XDG_CONFIG_HOME/pelfin/placed-widgets.json.
    static QString defaultPath();

    const QString &path() const { return m_path; }

    Loaded load() const;
    // Writes the whole list at once (a crash leaves the old file or the new one); false with
    // `error` set when it cannot be written.
    bool save(const QList<PlacedWidget> &widgets, QString *error = nullptr) const;

private:
    QString m_path;
};
