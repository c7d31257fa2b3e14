#pragma once
// The widget of a table of the program's own windows: rows of cells under headings that are
// broken onto a few lines where that makes a column narrower, and a size that asks its box for
// the width of its columns and the height of its rows.

#include <QColor>
#include <QTableWidget>

#include "platform/toolkit/view_controls.h"

namespace qt_host {

// The colour of what stands out: a cell of a table, or a box's band.
QColor BandColour(toolkit::Emphasis emphasis);

QTableWidget* NewViewTable(const toolkit::Table& model, QWidget* parent);
// Shows the headings and rows, and sizes the table to them.
void ShowViewTableContent(const toolkit::Table& model, QTableWidget& widget);

}  // namespace qt_host
