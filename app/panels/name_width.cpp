/*
 * Measures CP932 names as the screen paints them, converting the text before asking the font's
 * metrics, and takes the largest of four widths to size a column.
 */
#include "app/panels/name_width.h"

#include "text/cp932.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <algorithm>

int measureName(const QFont& font, std::string_view name)
{
    const QString text = name.empty() ? QStringLiteral(" ") : cp932::toScreen(name);
    return QFontMetrics(font).horizontalAdvance(text);
}

int widestName(const QFont& font, const std::array<std::string, 4>& names)
{
    int widest = 0;
    for (const std::string& name : names)
        widest = std::max(widest, measureName(font, name));
    return widest;
}

