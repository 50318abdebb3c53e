// Lets GoogleTest print Qt values readably in failure messages.
#pragma once

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QRectF>
#include <QString>

#include <ostream>

// GoogleTest finds these by argument-dependent lookup, so they stay in the global namespace, where
// Qt's types are.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// QRectF(1, 2, 30, 40) prints as (1, 2 30x40).
inline void PrintTo(const QRectF &rect, std::ostream *out)
{
    *out << '(' << rect.x() << ", " << rect.y() << ' ' << rect.width() << "x" << rect.height()
         << ')';
}

// Alpha comes first: opaque red prints as #ffff0000.
inline void PrintTo(const QColor &color, std::ostream *out)
{
    *out << color.name(QColor::HexArgb).toStdString();
}

inline void PrintTo(const QDate &date, std::ostream *out)
{
    *out << date.toString(Qt::ISODate).toStdString();
}

// Milliseconds are kept so that moments within one second print differently.
inline void PrintTo(const QDateTime &moment, std::ostream *out)
{
    *out << moment.toString(Qt::ISODateWithMs).toStdString();
}
