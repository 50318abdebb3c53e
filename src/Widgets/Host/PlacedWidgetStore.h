// The placed widgets, kept between sessions in a file only the user may read (mode 0600) under
// the XDG configuration directory. A file that others could read (left by an older host, or
// copied in) is made 0600 as soon as it is read.
//
// The file is read only when it is a file of its own, never through a link, and only up to
// bounds far above what a desktop holds (maximumFileBytes, maximumWidgets): a file past them is
// refused without being parsed. A file that cannot be read is never lost: it is moved beside
// itself as "<file>.unreadable" (the widgets that could be read are written back in its place),
// and while it cannot be moved no save replaces it at all. A link in the file's place is left as
// it is and never written through.
#pragma once

#include "Widgets/Host/PlacedWidget.h"

#include <QList>
#include <QString>

class PlacedWidgetStore
{
public:
    // The most widgets the file may hold, and the largest file read. An entry takes a few hundred
    // bytes with the longest budget name, so a full desktop's file stays far under the size.
    static constexpr qsizetype maximumWidgets = 100;
    static constexpr qint64 maximumFileBytes = 256 * 1024;

    struct Loaded
    {
        QList<PlacedWidget> widgets;
        // Empty when the file was read whole (or is not there yet). Otherwise what went wrong,
        // which is also logged.
        QString error;
    };

    explicit PlacedWidgetStore(QString path);
    // $XDG_CONFIG_HOME/pelfin/placed-widgets.json.
    static QString defaultPath();

    const QString &path() const { return m_path; }

    Loaded load();
    // Writes the whole list at once (a crash leaves the old file or the new one); false with
    // `error` set when it cannot be written.
    bool save(const QList<PlacedWidget> &widgets, QString *error = nullptr) const;

private:
    // Keeps the file that could not be read beside itself and says so.
    Loaded unreadable(const QString &problem, QList<PlacedWidget> widgets = {});

    QString m_path;
    // False while a file that could not be read has no copy aside: saving would destroy it.
    bool m_mayReplace = true;
};
