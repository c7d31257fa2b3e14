#include "platform/qt/view_table.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <vector>

#include "platform/qt/qt_text.h"
#include "platform/toolkit/form.h"

namespace qt_host {

namespace {

// A heading takes at most so many lines.
constexpr int kHeadingLines = 3;

QStringList FilledLines(const QStringList& words, int width, const QFontMetrics& metrics) {
    QStringList lines;
    for (const QString& word : words) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + ' ' + word) <= width) {
            lines.back() += ' ' + word;
        } else {
            lines << word;
        }
    }
    return lines;
}

// The heading broken at its spaces so that it is no wider than its column's widest cell nor
// than its own longest word, on as few lines as that allows, and never more than a few.
QString BrokenHeading(const QString& heading, int cellsWidth, const QFontMetrics& metrics) {
    const QStringList words = heading.split(' ', Qt::SkipEmptyParts);
    int width = cellsWidth;
    for (const QString& word : words) {
        width = std::max(width, metrics.horizontalAdvance(word));
    }
    QStringList lines = FilledLines(words, width, metrics);
    while (lines.size() > kHeadingLines) {
        lines = FilledLines(words, ++width, metrics);
    }
    return lines.join('\n');
}

class ViewTable : public QTableWidget {
  public:
    ViewTable(const toolkit::Table& model, QWidget* parent) : QTableWidget(parent), model_(model) {
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setSelectionMode(QAbstractItemView::SingleSelection);
        verticalHeader()->setVisible(false);
        horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        // The last column takes the room the others leave, so that it is never half hidden.
        horizontalHeader()->setStretchLastSection(true);
        // As wide as its columns ask where its box has the room, and higher where it holds many
        // rows.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        if (model.WrapsCells()) {
            setWordWrap(true);
            horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
            verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        }
        // Columns that always show whole never need to be scrolled to.
        if (model.WrapsCells() || model.WholeColumns()) {
            setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
    }

    // The width that shows every column whole, beside a vertical scroll bar; a table whose
    // cells wrap asks only for its headings.
    int ColumnsWidth() const {
        int columns = 0;
        for (int column = 0; column < columnCount(); ++column) {
            const int cells = model_.WrapsCells() ? 0 : sizeHintForColumn(column);
            columns += std::max(horizontalHeader()->sectionSizeHint(column), cells);
        }
        return columns + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    }

    // The height of the table that shows so many rows a line high: its heading, its rows, its
    // frame and room for the scroll bar its columns may need.
    int HeightOfRows(int rows) const { return Surround() + rows * LineHeight(); }

    QSize sizeHint() const override {
        const int least = model_.LeastRows();
        const int rows = model_.ShownRows() > 0 ? std::max(model_.ShownRows(), least) : least;
        const int height =
            model_.ShownRows() > 0
                ? HeightOfRows(rows)
                : Surround() + std::max(verticalHeader()->length(), rows * LineHeight());
        return {ColumnsWidth(), height};
    }

    // Rows a line of text high, a table of a few rows as high as those, every table at least
    // as high as its least rows, and one of whole columns at least as wide as they are.
    void FitToContent() {
        verticalHeader()->setDefaultSectionSize(LineHeight());
        setMinimumHeight(HeightOfRows(model_.LeastRows()));
        if (const int rows = model_.ShownRows(); rows > 0) {
            setMaximumHeight(HeightOfRows(std::max(rows, model_.LeastRows())));
        }
        if (model_.WholeColumns()) {
            setMinimumWidth(ColumnsWidth());
        }
        updateGeometry();
    }

  private:
    int LineHeight() const { return fontMetrics().height() + 6; }
    int Surround() const {
        const int scrollBar = horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                                  ? 0
                                  : horizontalScrollBar()->sizeHint().height();
        return horizontalHeader()->sizeHint().height() + 2 * frameWidth() + scrollBar;
    }

    const toolkit::Table& model_;
};

QTableWidgetItem* NewCell(const toolkit::Table& table, int row, int column, const QString& text,
                          QFont& font) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(table.IsNameColumn(column) || table.WrapsCells()
                               ? Qt::AlignLeft | Qt::AlignVCenter
                               : Qt::AlignRight | Qt::AlignVCenter);
    if (const toolkit::Emphasis emphasis = table.CellEmphasis(row, column);
        emphasis != toolkit::Emphasis::None) {
        font.setBold(true);
        item->setFont(font);
        item->setBackground(BandColour(emphasis));
        item->setForeground(Qt::black);
    }
    return item;
}

}  // namespace

QColor BandColour(toolkit::Emphasis emphasis) {
    return emphasis == toolkit::Emphasis::Pass ? QColor(0xc6, 0xef, 0xce)
                                               : QColor(0xff, 0xc7, 0xce);
}

QTableWidget* NewViewTable(const toolkit::Table& model, QWidget* parent) {
    return new ViewTable(model, parent);
}

void ShowViewTableContent(const toolkit::Table& table, QTableWidget& widget) {
    const QSignalBlocker blocker(widget);
    const toolkit::TextEncoding encoding = table.Owner()->Texts;
    widget.setColumnCount(static_cast<int>(table.Headings().size()));
    widget.setRowCount(static_cast<int>(table.Rows().size()));
    std::vector<int> cellsWidth(widget.columnCount(), 0);
    for (int row = 0; row < widget.rowCount(); ++row) {
        const toolkit::Table::Row& cells = table.Rows()[row];
        for (int column = 0; column < widget.columnCount(); ++column) {
            const QString text =
                column < static_cast<int>(cells.size()) ? ToQt(cells[column], encoding) : QString();
            QFont font = widget.font();
            widget.setItem(row, column, NewCell(table, row, column, text, font));
            cellsWidth[column] =
                std::max(cellsWidth[column], QFontMetrics(font).horizontalAdvance(text));
        }
    }
    // A heading is read whole by a screen reader, however it is broken on the screen.
    const QFontMetrics headingMetrics = widget.horizontalHeader()->fontMetrics();
    for (int column = 0; column < widget.columnCount(); ++column) {
        const QString heading = ToQt(table.Headings()[column], encoding);
        const bool wraps = table.WrapsCells();
        auto* item = new QTableWidgetItem(
            wraps ? heading : BrokenHeading(heading, cellsWidth[column], headingMetrics));
        item->setData(Qt::AccessibleTextRole, heading);
        widget.setHorizontalHeaderItem(column, item);
    }
    if (auto* view = dynamic_cast<ViewTable*>(&widget)) {
        view->FitToContent();
    }
}

}  // namespace qt_host
