#pragma once
// The controls of the program's own windows, which are laid out in rows and columns rather
// than at fixed places: a choice list, a table, a drawing area and the boxes that hold them.

#include <functional>
#include <string>
#include <vector>

#include "core/drawing.h"
#include "platform/toolkit/controls.h"

namespace toolkit {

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
    // table starts with none chosen.
    void SetContent(Row headings, std::vector<Row> rows);
    int ChosenRow() const { return chosenRow_; }  // -1 for none
    // A row of the table, or -1 for none.
    void SetChosenRow(int row);
    // The user chose a row: a new choice runs OnSelect.
    void RowChosenByUser(int row);
    std::function<void()> OnSelect;

    // The headings and rows as tab-separated lines, each ended by a line end.
    std::string TabSeparated() const;

  private:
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

  private:
    Orientation direction_ = Orientation::Column;
    bool packed_ = false;
};

}  // namespace toolkit
