#pragma once
// The pages of a drawing as a PDF/A-1b file or on a printer, painted by the one painter of
// drawings, and the SHA-256 that a calculation sheet names its files by.

#include <QPrinter>
#include <string>
#include <string_view>

#include "core/drawing.h"
#include "platform/toolkit/host.h"

namespace qt_host {

// The bytes of the PDF file: every font embedded, text as text. The same drawing and details
// give the same bytes.
std::string DrawingPdf(const core::drawing::Drawing& drawing, const toolkit::PdfDetails& details);

// Prints every page, each filling the paper.
void PrintDrawing(QPrinter& printer, const core::drawing::Drawing& drawing);

// The SHA-256 of the bytes, in lowercase hex.
std::string Sha256Text(std::string_view bytes);

}  // namespace qt_host
