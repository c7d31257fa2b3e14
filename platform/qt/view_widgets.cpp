#include "platform/qt/view_widgets.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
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
    DrawingWidget(const toolkit::DrawingArea& area, QWidget* parent)
        : QWidget(parent), area_(area) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // A cross-section is round: wider than high gains nothing.
        setMinimumSize(120, 120);
        setMaximumSize(280, 200);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const auto& pages = area_.Drawing().pages;
        if (!pages.empty()) {
            PaintPage(painter, pages.front(), QRectF(rect()).adjusted(4, 4, -4, -4));
        }
    }

  private:
    const toolkit::DrawingArea& area_;
};

QTableWidget* NewTable(const toolkit::Table& model, QWidget* parent) {
    auto* table = new QTableWidget(parent);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The last column takes the room the others leave, so that it is never half hidden.
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (model.WrapsCells()) {
        table->setWordWrap(true);
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    }
    return table;
}

// The height of a table that shows so many rows: its heading, its rows, its frame and room
// for the scroll bar its columns may need.
int HeightOfRows(QTableWidget& widget, int rows) {
    return widget.horizontalHeader()->sizeHint().height() +
           rows * widget.verticalHeader()->defaultSectionSize() + 2 * widget.frameWidth() +
           widget.horizontalScrollBar()->sizeHint().height();
}

// Rows a line of text high, a table of a few rows as high as those, and every table at least
// as high as its least rows. Measured once the headings are in, which make the heading's
// height.
void FitShownRows(const toolkit::Table& model, QTableWidget& widget) {
    widget.verticalHeader()->setDefaultSectionSize(widget.fontMetrics().height() + 6);
    widget.setMinimumHeight(HeightOfRows(widget, model.LeastRows()));
    if (const int rows = model.ShownRows(); rows > 0) {
        widget.setMaximumHeight(HeightOfRows(widget, std::max(rows, model.LeastRows())));
    }
    if (model.WholeColumns()) {
        widget.resizeColumnsToContents();
        int columns = 0;
        for (int column = 0; column < widget.columnCount(); ++column) {
            columns += widget.horizontalHeader()->sectionSize(column);
        }
        widget.setMinimumWidth(columns + 2 * widget.frameWidth() +
                               widget.verticalScrollBar()->sizeHint().width());
    }
}

QColor BandColour(toolkit::Emphasis emphasis) {
    return emphasis == toolkit::Emphasis::Pass ? QColor(0xc6, 0xef, 0xce)
                                               : QColor(0xff, 0xc7, 0xce);
}

QStringList ToQtList(const std::vector<std::string>& texts, toolkit::TextEncoding encoding) {
    QStringList list;
    for (const std::string& text : texts) {
        list << ToQt(text, encoding);
    }
    return list;
}

void ShowTableContent(const toolkit::Table& table, QTableWidget& widget) {
    const QSignalBlocker blocker(widget);
    const toolkit::TextEncoding encoding = table.Owner()->Texts;
    widget.setColumnCount(static_cast<int>(table.Headings().size()));
    widget.setHorizontalHeaderLabels(ToQtList(table.Headings(), encoding));
    widget.setRowCount(static_cast<int>(table.Rows().size()));
    for (int row = 0; row < widget.rowCount(); ++row) {
        const toolkit::Table::Row& cells = table.Rows()[row];
        for (int column = 0; column < widget.columnCount(); ++column) {
            const QString text =
                column < static_cast<int>(cells.size()) ? ToQt(cells[column], encoding) : QString();
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(column == 0 || table.WrapsCells()
                                       ? Qt::AlignLeft | Qt::AlignVCenter
                                       : Qt::AlignRight | Qt::AlignVCenter);
            if (const toolkit::Emphasis emphasis = table.CellEmphasis(row, column);
                emphasis != toolkit::Emphasis::None) {
                QFont bold = widget.font();
                bold.setBold(true);
                item->setFont(bold);
                item->setBackground(BandColour(emphasis));
                item->setForeground(Qt::black);
            }
            widget.setItem(row, column, item);
        }
    }
    FitShownRows(table, widget);
}

// A box that stands out fills its background with its emphasis's colour, under dark text.
void ShowBand(toolkit::Emphasis emphasis, QWidget& box) {
    box.setAutoFillBackground(emphasis != toolkit::Emphasis::None);
    if (emphasis == toolkit::Emphasis::None) {
        box.setPalette(QPalette());
        return;
    }
    QPalette band = box.palette();
    band.setColor(QPalette::Window, BandColour(emphasis));
    band.setColor(QPalette::WindowText, Qt::black);
    box.setPalette(band);
}

}  // namespace

QWidget* NewViewWidget(const toolkit::Control& control, QWidget* parent) {
    switch (control.kind()) {
        case toolkit::Kind::ChoiceList:
            return new QComboBox(parent);
        case toolkit::Kind::Table:
            return NewTable(static_cast<const toolkit::Table&>(control), parent);
        case toolkit::Kind::DrawingArea:
            return new DrawingWidget(static_cast<const toolkit::DrawingArea&>(control), parent);
        case toolkit::Kind::Box: {
            // Laid out as the box stands when its first control comes (see PlaceInLayout).
            auto* box = new QWidget(parent);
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
        const QSignalBlocker blocker(combo);
        if (aspect == toolkit::Aspect::Content) {
            combo->clear();
            combo->addItems(ToQtList(list.Items(), control.Owner()->Texts));
        }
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
            table->setCurrentCell(-1, -1);
        }
    } else if (control.kind() == toolkit::Kind::Box) {
        ShowBand(static_cast<const toolkit::Box&>(control).BandEmphasis(), widget);
    } else if (aspect == toolkit::Aspect::Content) {
        widget.update();
    }
}

bool InBoxLayout(const toolkit::Control& control) {
    return (control.Parent() && control.Parent()->kind() == toolkit::Kind::Box) ||
           (!control.Parent() && control.kind() == toolkit::Kind::Box);
}

namespace {

// Whether a control takes a share of the room its box has left: tables, drawing areas, and
// boxes that hold one.
bool Grows(const toolkit::Control& control) {
    if (control.kind() == toolkit::Kind::Table) {
        return static_cast<const toolkit::Table&>(control).ShownRows() == 0;
    }
    if (control.kind() == toolkit::Kind::DrawingArea) {
        return true;
    }
    if (control.kind() != toolkit::Kind::Box) {
        return false;
    }
    for (const auto& component : control.Owner()->Components()) {
        const auto* child = dynamic_cast<const toolkit::Control*>(component.get());
        if (child && child->Parent() == &control && Grows(*child)) {
            return true;
        }
    }
    return false;
}

// A field in a box is never made narrower than its text, nor than a few figures.
void KeepWideAsText(QLineEdit& field) {
    const auto fit = [&field] {
        const QFontMetrics metrics = field.fontMetrics();
        const int text = std::max(metrics.horizontalAdvance(field.text()),
                                  metrics.horizontalAdvance(QStringLiteral("0000000")));
        field.setMinimumWidth(text + field.minimumSizeHint().width());
    };
    fit();
    QObject::connect(&field, &QLineEdit::textChanged, &field, fit);
}

// The box's direction and margins, and for a packed box the room left at its end.
void ShapeBoxLayout(const toolkit::Box& model, QBoxLayout& layout) {
    const bool row = model.Direction() == toolkit::Box::Orientation::Row;
    layout.setDirection(row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    const int margin = row ? 0 : 6;
    layout.setContentsMargins(margin, margin, margin, margin);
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
    auto* box = static_cast<QBoxLayout*>(layout);
    const auto* holder = dynamic_cast<const toolkit::Box*>(control.Parent());
    if (holder) {
        ShapeBoxLayout(*holder, *box);
    }
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (auto* field = qobject_cast<QLineEdit*>(&widget)) {
        KeepWideAsText(*field);
    }
    const int place = holder && holder->Packed() ? box->count() - 1 : box->count();
    const bool grows = Grows(control);
    box->insertWidget(place, &widget, grows ? 1 : 0);
    // A box made before what it holds learns now that it grows, and so do the boxes it is in.
    for (QWidget* inner = &parent; grows && holder && inner->parentWidget();
         inner = inner->parentWidget()) {
        auto* outer = qobject_cast<QBoxLayout*>(inner->parentWidget()->layout());
        if (!outer || !outer->setStretchFactor(inner, 1)) {
            break;
        }
    }
}

}  // namespace qt_host
