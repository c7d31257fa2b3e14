#include "platform/qt/view_widgets.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTableWidget>

#include "platform/qt/drawing_painter.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/view_table.h"
#include "platform/toolkit/form.h"

namespace qt_host {

namespace {

constexpr int kLeastDrawing = 40;

// Paints the first page of its control's drawing on white, scaled to fit.
class DrawingWidget : public QWidget {
  public:
    DrawingWidget(const toolkit::DrawingArea& area, QWidget* parent)
        : QWidget(parent), area_(area) {
        // It takes the room its box leaves, however small, and is never what makes a box
        // wider or higher.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setMinimumSize(kLeastDrawing, kLeastDrawing);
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

QStringList ToQtList(const std::vector<std::string>& texts, toolkit::TextEncoding encoding) {
    QStringList list;
    for (const std::string& text : texts) {
        list << ToQt(text, encoding);
    }
    return list;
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
            return NewViewTable(static_cast<const toolkit::Table&>(control), parent);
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
            ShowViewTableContent(model, *table);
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
    // A box directly on the window counts, as does whatever stands in a box. A box inside a parent
    // of another kind does not.
    return (control.Parent() && control.Parent()->kind() == toolkit::Kind::Box) ||
           (!control.Parent() && control.kind() == toolkit::Kind::Box);
}

namespace {

// Whether a control takes a share of the room its box leaves along that direction: tables of
// many rows in height (a table asks for its columns' width and no more), drawing areas along
// their own box (in a row, as high as the others beside them), and boxes that hold what does.
bool Grows(const toolkit::Control& control, toolkit::Box::Orientation along) {
    if (control.kind() == toolkit::Kind::Table) {
        return along == toolkit::Box::Orientation::Column &&
               static_cast<const toolkit::Table&>(control).ShownRows() == 0;
    }
    if (control.kind() == toolkit::Kind::DrawingArea) {
        const auto* box = dynamic_cast<const toolkit::Box*>(control.Parent());
        return !box || box->Direction() == along;
    }
    if (control.kind() != toolkit::Kind::Box) {
        return false;
    }
    for (const auto& component : control.Owner()->Components()) {
        const auto* child = dynamic_cast<const toolkit::Control*>(component.get());
        if (child && child->Parent() == &control && Grows(*child, along)) {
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
    // The window's own layout is a column.
    const auto along = [](const toolkit::Box* outer) {
        return outer ? outer->Direction() : toolkit::Box::Orientation::Column;
    };
    box->insertWidget(place, &widget, Grows(control, along(holder)) ? 1 : 0);
    // A box made before what it holds learns now whether it grows, and so do the boxes it is in.
    const toolkit::Control* inner = holder;
    for (QWidget* innerWidget = &parent; inner && innerWidget->parentWidget();
         innerWidget = innerWidget->parentWidget()) {
        auto* outerLayout = qobject_cast<QBoxLayout*>(innerWidget->parentWidget()->layout());
        const auto* outer = dynamic_cast<const toolkit::Box*>(inner->Parent());
        if (!outerLayout ||
            !outerLayout->setStretchFactor(innerWidget, Grows(*inner, along(outer)) ? 1 : 0)) {
            break;
        }
        inner = outer;
    }
}

}  // namespace qt_host
