#pragma once

#include "model/settings/settings_summary.h"

#include <QList>
#include <QRectF>

class QPainter;

// The settings summary on paper, after the channel pages: the sections flow down columns side
// by side and on to further pages, each section headed by its dialog's caption in bold, each
// row its caption and value. A heading never stands alone at the foot of a column.
class SettingsPages
{
public:
    // Lays `sections` out in `area` (below the page header, above the page number) with rows
    // of `rowHeight`.
    SettingsPages(
        const QList<SettingsSummary::Section> &sections, const QRectF &area, double rowHeight);

    int pageCount() const { return static_cast<int>(m_pages.size()); }
    void drawPage(QPainter &painter, int page) const;

private:
    struct Placed
    {
        QPointF at;
        QString caption;
        QString value; // empty for a heading
        bool heading = false;
    };

    QRectF m_area;
    double m_rowHeight;
    double m_columnWidth;
    QList<QList<Placed>> m_pages;
};
