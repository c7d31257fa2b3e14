#include "platform/qt/sheet_pdf.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QHashFunctions>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/qt/drawing_painter.h"

namespace qt_host {

namespace {

// The sheet's face: metric-compatible with Arial, installed with the program's fonts.
QFont SheetFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

QPageLayout LayoutOf(const core::drawing::Page& page) {
    const QPageSize size(QSizeF(page.width_mm, page.height_mm), QPageSize::Millimeter);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Each page onto the device, filling the rectangle the device gives for it.
template <typename Device, typename FullRect>
void PaintPages(Device& device, const core::drawing::Drawing& drawing, FullRect fullRect) {
    if (drawing.pages.empty()) {
        return;
    }
    device.setPageLayout(LayoutOf(drawing.pages.front()));
    QPainter painter(&device);
    painter.setFont(SheetFont());
    for (std::size_t index = 0; index < drawing.pages.size(); ++index) {
        if (index > 0) {
            device.setPageLayout(LayoutOf(drawing.pages[index]));
            device.newPage();
        }
        PaintPage(painter, drawing.pages[index], fullRect());
    }
    painter.end();
}

// Overwrites the text after each mark with the replacement, byte for byte, so that the file's
// offsets stay right.
void Overwrite(std::string& pdf, std::string_view mark, const std::string& replacement) {
    for (std::size_t at = pdf.find(mark); at != std::string::npos; at = pdf.find(mark, at)) {
        at += mark.size();
        if (at + replacement.size() <= pdf.size()) {
            pdf.replace(at, replacement.size(), replacement);
        }
    }
}

// The writer stamps the file with the time of writing and an identity made from it; the sheet
// takes its own date at midnight instead, and an identity made from its content.
void StampWithDate(std::string& pdf, const std::string& date) {
    if (date.size() != 10) {
        return;
    }
    const std::string digits = date.substr(0, 4) + date.substr(5, 2) + date.substr(8, 2);
    Overwrite(pdf, "/CreationDate (D:", digits + "000000");
    Overwrite(pdf, "/ModDate (D:", digits + "000000");
    Overwrite(pdf, "xmp:CreateDate=\"", date + "T00:00:00");
    Overwrite(pdf, "xmp:ModifyDate=\"", date + "T00:00:00");
    const std::string_view idMark = "/ID [ <";
    const std::size_t id = pdf.rfind(idMark);
    if (id == std::string::npos) {
        return;
    }
    const QByteArray identity =
        QCryptographicHash::hash(QByteArrayView(pdf.data(), static_cast<qsizetype>(id)),
                                 QCryptographicHash::Md5)
            .toHex();
    const std::string hex = identity.toStdString();
    Overwrite(pdf, idMark, hex + "> <" + hex);
}

// Hashes made while it lives take a fixed seed; later ones a random seed again.
class DeterministicHashes {
  public:
    DeterministicHashes() { QHashSeed::setDeterministicGlobalSeed(); }
    ~DeterministicHashes() { QHashSeed::resetRandomGlobalSeed(); }
    DeterministicHashes(const DeterministicHashes&) = delete;
    DeterministicHashes& operator=(const DeterministicHashes&) = delete;
};

}  // namespace

std::string DrawingPdf(const core::drawing::Drawing& drawing, const toolkit::PdfDetails& details) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer keeps its fonts in a hash and writes them in its order: with the regular
        // and the bold face, only a fixed seed gives the same bytes at every run.
        const DeterministicHashes deterministic;
        QPdfWriter writer(&buffer);
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        writer.setTitle(QString::fromStdString(details.title));
        writer.setCreator(QString::fromStdString(details.creator));
        PaintPages(writer, drawing,
                   [&writer] { return QRectF(0, 0, writer.width(), writer.height()); });
    }
    std::string pdf = bytes.toStdString();
    StampWithDate(pdf, details.date);
    return pdf;
}

void PrintDrawing(QPrinter& printer, const core::drawing::Drawing& drawing) {
    printer.setFullPage(true);
    PaintPages(printer, drawing, [&printer] { return printer.paperRect(QPrinter::DevicePixel); });
}

std::string Sha256Text(std::string_view bytes) {
    return QCryptographicHash::hash(
               QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
               QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

}  // namespace qt_host
