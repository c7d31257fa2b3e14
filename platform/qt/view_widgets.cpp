/*
 * Builds the Qt widgets for choice lists, tables, drawing areas and boxes, fills them from their
 * controls and places them in box layouts. NewViewWidget picks the widget by the control's kind,
 * ShowViewAspect copies content or choice into it, and PlaceInLayout adds it to its parent's
 * layout with a stretch that depends on what the control holds. Combo boxes and tables get copies
 * of the model's data, with their signals blocked meanwhile. The drawing widget instead keeps a
 * reference to its control and reads the drawing at each paint.
 */
#include "platform/qt/view_widgets.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTableWidget>

#include "platform/qt/drawing_painter.h"
#include "platform/qt/qt_text.h"
#include "platform/toolkit/form.h"

namespace qt_host {

namespace {

// Paints the first page of its control's drawing on white, scaled to fit.
class DrawingWidget : public QWidget {
  public:
    // Only a reference to the area is kept, so the control has to outlive the painting of this
    // widget.
    DrawingWidget(const toolkit::DrawingArea& area, QWidget* parent)
        : QWidget(parent), area_(area) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setMinimumSize(160, 160);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const auto& pages = area_.Drawing().pages;
        // A drawing without pages leaves the plain white ground.
        if (!pages.empty()) {
            // Keeps 4 pixels of white on each side: a widget of 160 by 160 leaves the page 152 by
            // 152.
            PaintPage(painter, pages.front(), QRectF(rect()).adjusted(4, 4, -4, -4));
        }
    }

  private:
    const toolkit::DrawingArea& area_;
};

QTableWidget* NewTable(QWidget* parent) {
    auto* table = new QTableWidget(parent);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A click anywhere in a row picks the whole row, and one row at a time, which matches the
    // single ChosenRow of the model.
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return table;
}

QStringList ToQtList(const std::vector<std::string>& texts, toolkit::TextEncoding encoding) {
    QStringList list;
    for (const std::string& text : texts) {
        list << ToQt(text, encoding);
    }
    return list;
}

void ShowTableContent(const toolkit::Table& table, QTableWidget& widget) {
    // Only the widget's own signals stop. Its item model is a separate object and still tells the
    // view what changed.
    const QSignalBlocker blocker(widget);
    const toolkit::TextEncoding encoding = table.Owner()->Texts;
    // Columns and rows beyond the new counts are dropped with their items; the remaining cells get
    // new items below.
    widget.setColumnCount(static_cast<int>(table.Headings().size()));
    widget.setHorizontalHeaderLabels(ToQtList(table.Headings(), encoding));
    widget.setRowCount(static_cast<int>(table.Rows().size()));
    for (int row = 0; row < widget.rowCount(); ++row) {
        const toolkit::Table::Row& cells = table.Rows()[row];
        for (int column = 0; column < widget.columnCount(); ++column) {
            // A row may be shorter than the headings: with three headings and two cells the third
            // column is empty. Cells beyond the headings are not shown.
            const QString text =
                column < static_cast<int>(cells.size()) ? ToQt(cells[column], encoding) : QString();
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                               : Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one it replaces.
            widget.setItem(row, column, item);
        }
    }
}

}  // namespace

QWidget* NewViewWidget(const toolkit::Control& control, QWidget* parent) {
    switch (control.kind()) {
        case toolkit::Kind::ChoiceList:
            return new QComboBox(parent);
        case toolkit::Kind::Table:
            return NewTable(parent);
        case toolkit::Kind::DrawingArea:
            return new DrawingWidget(static_cast<const toolkit::DrawingArea&>(control), parent);
        case toolkit::Kind::Box: {
            // Laid out as the box stands when its first control comes (see PlaceInLayout).
            auto* box = new QWidget(parent);
            // Constructed with the box, the layout installs itself there. PlaceInLayout then finds
            // it and does not make one of its own for the box's children.
            new QBoxLayout(QBoxLayout::TopToBottom, box);
            return box;
        }
        default:
            return nullptr;
    }
}

void ShowViewAspect(const toolkit::Control& control, QWidget& widget, toolkit::Aspect aspect) {
    if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        const auto& list = static_cast<const toolkit::ChoiceList&>(control);
        // Clearing and filling a combo box changes its current index, which would otherwise be
        // signalled like a choice by the user.
        const QSignalBlocker blocker(combo);
        if (aspect == toolkit::Aspect::Content) {
            combo->clear();
            combo->addItems(ToQtList(list.Items(), control.Owner()->Texts));
        }
        // Needed after a refill too, because the first item added to an empty combo box becomes
        // the current one. An index of -1 shows no item.
        combo->setCurrentIndex(list.ItemIndex());
    } else if (auto* table = qobject_cast<QTableWidget*>(&widget)) {
        const auto& model = static_cast<const toolkit::Table&>(control);
        if (aspect == toolkit::Aspect::Content) {
            ShowTableContent(model, *table);
        }
        const QSignalBlocker blocker(table);
        if (model.ChosenRow() >= 0) {
            table->selectRow(model.ChosenRow());
        } else {
            table->clearSelection();
            // clearSelection leaves the current cell in place, and the arrow keys would go on from
            // there.
            table->setCurrentCell(-1, -1);
        }
    } else if (aspect == toolkit::Aspect::Content) {
        // Drawing areas and boxes hold no copy of the content, so a repaint is enough.
        widget.update();
    }
}

bool InBoxLayout(const toolkit::Control& control) {
    // A box directly on the window counts, as does whatever stands in a box. A box inside a parent
    // of another kind does not.
    return (control.Parent() && control.Parent()->kind() == toolkit::Kind::Box) ||
           (!control.Parent() && control.kind() == toolkit::Kind::Box);
}

namespace {

// Whether a control takes a share of the room its box has left: tables, drawing areas, and
// boxes that hold one.
bool Grows(const toolkit::Control& control) {
    if (control.kind() == toolkit::Kind::Table || control.kind() == toolkit::Kind::DrawingArea) {
        return true;
    }
    if (control.kind() != toolkit::Kind::Box) {
        return false;
    }
    // The owner lists its components flat, whatever holds them, so the children are picked out by
    // their Parent. The recursion makes a box grow for a table nested several boxes deep.
    for (const auto& component : control.Owner()->Components()) {
        const auto* child = dynamic_cast<const toolkit::Control*>(component.get());
        if (child && child->Parent() == &control && Grows(*child)) {
            return true;
        }
    }
    return false;
}

// The box's direction and margins, and for a packed box the room left at its end.
void ShapeBoxLayout(const toolkit::Box& model, QBoxLayout& layout) {
    const bool row = model.Direction() == toolkit::Box::Orientation::Row;
    layout.setDirection(row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    const int margin = row ? 0 : 6;
    layout.setContentsMargins(margin, margin, margin, margin);
    // A spacer already standing last is kept, so repeated placements add only one stretch.
    const bool ends = layout.count() > 0 && layout.itemAt(layout.count() - 1)->spacerItem();
    if (model.Packed() && !ends) {
        layout.addStretch(1);
    }
}

}  // namespace

void PlaceInLayout(const toolkit::Control& control, QWidget& widget, QWidget& parent) {
    if (!InBoxLayout(control)) {
        return;
    }
    QLayout* layout = parent.layout();
    if (!layout) {
        layout = new QVBoxLayout(&parent);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    // The cast relies on the parent's layout being a QBoxLayout, as the ones made here and in
    // NewViewWidget are.
    auto* box = static_cast<QBoxLayout*>(layout);
    const auto* holder = dynamic_cast<const toolkit::Box*>(control.Parent());
    if (holder) {
        ShapeBoxLayout(*holder, *box);
    }
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // In a packed box the last item is the stretch that ShapeBoxLayout has just seen to, and the
    // widget goes before it. With two widgets and the stretch the count is 3, so the new one takes
    // place 2 and the stretch moves to 3.
    const int place = holder && holder->Packed() ? box->count() - 1 : box->count();
    const bool grows = Grows(control);
    box->insertWidget(place, &widget, grows ? 1 : 0);
    // A box made before what it holds learns now that it grows, and so do the boxes it is in.
    for (QWidget* inner = &parent; grows && holder && inner->parentWidget();
         inner = inner->parentWidget()) {
        auto* outer = qobject_cast<QBoxLayout*>(inner->parentWidget()->layout());
        // setStretchFactor is false when inner is not in that layout, for instance a box not
        // placed yet. The climb can end there, since placing that box later asks Grows again.
        if (!outer || !outer->setStretchFactor(inner, 1)) {
            break;
        }
    }
}

}  // namespace qt_host
