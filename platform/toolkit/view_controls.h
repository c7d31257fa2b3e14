#pragma once
// The controls of the program's own windows, which are laid out in rows and columns rather
// than at fixed places: a choice list, a table, a drawing area and the boxes that hold them.

#include <functional>
#include <string>
#include <vector>

#include "core/drawing.h"
#include "platform/toolkit/controls.h"

namespace toolkit {

// How a table's cell or a box stands out: a result that passed, or one that failed. Hosts
// show it in bold on a band of its colour; the text itself always says it too.
enum class Emphasis { None, Pass, Fail };

// A closed list of texts of which one is chosen (a combo box). The program sets the items and
// the choice without a handler; the user's choice runs OnChange.
class ChoiceList : public Control {
  public:
    using Control::Control;
    Kind kind() const override { return Kind::ChoiceList; }
    bool CanFocus() const override { return true; }

    const std::vector<std::string>& Items() const { return items_; }
    // Keeps the chosen index where it is still an item, else chooses the first item.
    void SetItems(std::vector<std::string> items);
    int ItemIndex() const { return itemIndex_; }  // -1 for none
    void SetItemIndex(int index);
    // The chosen item's text; empty for none.
    std::string ChosenText() const;
    // The user chose an item: a new choice runs OnChange.
    void ChosenByUser(int index);
    std::function<void()> OnChange;

  private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};

// Rows of cells under headings, read only; one row may be chosen.
class Table : public Control {
  public:
    using Control::Control;
    Kind kind() const override { return Kind::Table; }
    bool CanFocus() const override { return true; }

    using Row = std::vector<std::string>;
    const Row& Headings() const { return headings_; }
    const std::vector<Row>& Rows() const { return rows_; }
    // Keeps the chosen row where there is still one of that number, else the last one; a
    // table starts with none chosen. Cells without an emphasis given stand out in none.
    void SetContent(Row headings, std::vector<Row> rows,
                    std::vector<std::vector<Emphasis>> emphases = {});
    Emphasis CellEmphasis(std::size_t row, std::size_t column) const;
    int ChosenRow() const { return chosenRow_; }  // -1 for none
    // A row of the table, or -1 for none.
    void SetChosenRow(int row);
    // The user chose a row: a new choice runs OnSelect.
    void RowChosenByUser(int row);
    std::function<void()> OnSelect;

    // The headings and rows as tab-separated lines, each ended by a line end.
    std::string TabSeparated() const;

    // A table of a few rows stands as high as that many rows and leaves the rest of its box
    // to the others; 0, the start, lets it take a share of the room. Either kind may be made
    // shorter, down to its least rows, where the window is.
    int ShownRows() const { return shownRows_; }
    void SetShownRows(int rows) { shownRows_ = rows; }
    int LeastRows() const { return leastRows_; }
    void SetLeastRows(int rows) { leastRows_ = rows; }
    // Cells whose text is wider than their column wrap onto further lines, so that no text
    // is cut; the last column takes the table's width.
    bool WrapsCells() const { return wrapsCells_; }
    void SetWrapsCells(bool wraps) { wrapsCells_ = wraps; }
    // A table whose columns always show whole: it is never narrower than they are.
    bool WholeColumns() const { return wholeColumns_; }
    void SetWholeColumns(bool whole) { wholeColumns_ = whole; }
    // A table may show a long list in parts side by side, each of so many columns; the first
    // column of each part holds names, read from the left, the others figures, read from the
    // right. 0, the start, is one part of all the columns.
    int ColumnsPerPart() const { return columnsPerPart_; }
    void SetColumnsPerPart(int columns) { columnsPerPart_ = columns; }
    bool IsNameColumn(int column) const {
        return columnsPerPart_ > 0 ? column % columnsPerPart_ == 0 : column == 0;
    }

  private:
    int shownRows_ = 0;
    int leastRows_ = 1;
    bool wrapsCells_ = false;
    bool wholeColumns_ = false;
    int columnsPerPart_ = 0;
    std::vector<std::vector<Emphasis>> emphases_;
    Row headings_;
    std::vector<Row> rows_;
    int chosenRow_ = -1;
};

// Shows the first page of a drawing, scaled to fit the area and centred in it.
class DrawingArea : public Control {
  public:
    using Control::Control;
    Kind kind() const override { return Kind::DrawingArea; }
    const core::drawing::Drawing& Drawing() const { return drawing_; }
    void SetDrawing(core::drawing::Drawing drawing);

  private:
    core::drawing::Drawing drawing_;
};

// Holds controls in a row or a column, in creation order; hosts size them to their content,
// and give the room left to tables, drawing areas and boxes. A box on the window itself fills
// the window. A packed box leaves the room left empty at its end instead.
class Box : public Panel {
  public:
    enum class Orientation { Row, Column };
    explicit Box(std::string name) : Panel(std::move(name)) {}
    Kind kind() const override { return Kind::Box; }
    Orientation Direction() const { return direction_; }
    void SetDirection(Orientation direction) { direction_ = direction; }
    bool Packed() const { return packed_; }
    void SetPacked(bool packed) { packed_ = packed; }
    // A box that stands out is a band of its emphasis's colour behind what it holds.
    Emphasis BandEmphasis() const { return emphasis_; }
    void SetEmphasis(Emphasis emphasis);

  private:
    Emphasis emphasis_ = Emphasis::None;
    Orientation direction_ = Orientation::Column;
    bool packed_ = false;
};

}  // namespace toolkit
