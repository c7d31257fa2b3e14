/*
 * A setter here compares the new state with the one held and, only when they differ, stores it and
 * calls Changed with the aspect that moved: Content for texts, drawings and emphasis, Chosen for a
 * choice. Content is stored before the choice is set again, because the choice is clamped against
 * the new count. The user's entry points go through the same setters and run the handler only when
 * the index has really moved; a setter by itself does not run it.
 */
#include "platform/toolkit/view_controls.h"

#include <algorithm>

namespace toolkit {

namespace {

int Clamped(int index, std::size_t count) {
    // With a count of 0 the upper bound would be -1, below the lower one, which std::clamp does
    // not allow. Of 3 items, index 7 gives 2.
    return count == 0 ? -1 : std::clamp(index, 0, static_cast<int>(count) - 1);
}

void AppendCells(std::string& text, const Table::Row& cells) {
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        text += (cell ? "\t" : "") + cells[cell];
    }
    text += "\r\n";
}

}  // namespace

void ChoiceList::SetItems(std::vector<std::string> items) {
    if (items != items_) {
        items_ = std::move(items);
        Changed(Aspect::Content);
    }
    SetItemIndex(itemIndex_ < 0 ? 0 : itemIndex_);
}

void ChoiceList::SetItemIndex(int index) {
    index = Clamped(index, items_.size());
    if (index == itemIndex_) {
        return;
    }
    itemIndex_ = index;
    Changed(Aspect::Chosen);
}

std::string ChoiceList::ChosenText() const {
    return itemIndex_ < 0 ? std::string{} : items_[itemIndex_];
}

void ChoiceList::ChosenByUser(int index) {
    const int before = itemIndex_;
    SetItemIndex(index);
    if (itemIndex_ != before && OnChange) {
        OnChange();
    }
}

void Table::SetContent(Row headings, std::vector<Row> rows,
                       std::vector<std::vector<Emphasis>> emphases) {
    if (headings != headings_ || rows != rows_ || emphases != emphases_) {
        headings_ = std::move(headings);
        rows_ = std::move(rows);
        emphases_ = std::move(emphases);
        Changed(Aspect::Content);
    }
    SetChosenRow(chosenRow_);
}

Emphasis Table::CellEmphasis(std::size_t row, std::size_t column) const {
    if (row >= emphases_.size() || column >= emphases_[row].size()) {
        return Emphasis::None;
    }
    return emphases_[row][column];
}

void Table::SetChosenRow(int row) {
    // A negative row means none here and must not reach Clamped, which would turn it into row 0.
    row = row < 0 ? -1 : Clamped(row, rows_.size());
    if (row == chosenRow_) {
        return;
    }
    chosenRow_ = row;
    Changed(Aspect::Chosen);
}

void Table::RowChosenByUser(int row) {
    const int before = chosenRow_;
    SetChosenRow(row);
    if (chosenRow_ != before && OnSelect) {
        OnSelect();
    }
}

std::string Table::TabSeparated() const {
    std::string text;
    AppendCells(text, headings_);
    for (const Row& row : rows_) {
        AppendCells(text, row);
    }
    return text;
}

void Box::SetEmphasis(Emphasis emphasis) {
    if (emphasis == emphasis_) {
        return;
    }
    emphasis_ = emphasis;
    Changed(Aspect::Content);
}

void DrawingArea::SetDrawing(core::drawing::Drawing drawing) {
    if (drawing == drawing_) {
        return;
    }
    drawing_ = std::move(drawing);
    Changed(Aspect::Content);
}

}  // namespace toolkit
