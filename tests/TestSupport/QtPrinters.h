// Lets GoogleTest print Qt values readably in failure messages.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QRectF &rect, std::ostream *out)
{
    *out << '(' << rect.x() << ", " << rect.y() << ' ' << rect.width() << "x" << rect.height()
         << ')';
}

inline void PrintTo(const QColor &color, std::ostream *out)
{
    *out << color.name(QColor::HexArgb).toStdString();
}
