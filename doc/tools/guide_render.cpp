// Makes the user guide's PDF and HTML from its Markdown with Qt's own text document: the PDF
// laid out in pages here and painted through QPdfWriter (its fonts embedded), with a bookmark
// per chapter, the HTML as one file with its pictures as data: URIs.
//
//   guide_render GUIDE.md PICTURE_FOLDER OUTPUT.pdf OUTPUT.html
//
// A picture is named in the Markdown as "pictures/<name>.png" and read from PICTURE_FOLDER.

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <vector>

#include "pdf_outline.h"

namespace {

const QString kPicturePrefix = QStringLiteral("pictures/");
const QString kTitle = QStringLiteral("Compacting Ratio: user guide");

// The PDF's page: A4, its margins in millimetres; the page number stands in the bottom margin.
// The document is laid out in its own pixels, 96 per inch, in which a picture's size is given
// too, and painted at 300 dots per inch.
constexpr double kSideMargin = 20, kTopMargin = 18, kBottomMargin = 22, kPageNumberFromBottom = 12;
constexpr double kPixelsPerInch = 96;
constexpr int kDotsPerInch = 300;

double Pixels(double millimetres) {
    return millimetres / 25.4 * kPixelsPerInch;
}

bool Fail(const QString& message) {
    std::fprintf(stderr, "guide_render: %s\n", qPrintable(message));
    return false;
}

// Every picture the Markdown names, in order of appearance.
QStringList PictureNames(const QString& markdown) {
    QStringList names;
    static const QRegularExpression picture(QStringLiteral("!\\[[^\\]]*\\]\\(pictures/([^)]+)\\)"));
    for (const QRegularExpressionMatch& match : picture.globalMatch(markdown)) {
        names.append(match.captured(1));
    }
    return names;
}

// Lays the document out on pages of the writer's paper, margins included.
void LayOutPages(QTextDocument& document, const QPdfWriter& writer) {
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setLeftMargin(Pixels(kSideMargin));
    frame.setRightMargin(Pixels(kSideMargin));
    frame.setTopMargin(Pixels(kTopMargin));
    frame.setBottomMargin(Pixels(kBottomMargin));
    document.rootFrame()->setFrameFormat(frame);
    const QSizeF paper = writer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    document.setPageSize(QSizeF(Pixels(paper.width()), Pixels(paper.height())));
}

// The room for a picture on a page.
QSizeF TextArea(const QTextDocument& document) {
    const QTextFrameFormat frame = document.rootFrame()->frameFormat();
    return {document.pageSize().width() - frame.leftMargin() - frame.rightMargin(),
            document.pageSize().height() - frame.topMargin() - frame.bottomMargin()};
}

// Hands each picture to the document and narrows the wide or tall ones to the text area, so
// that every picture is shown whole; the HTML shows them at the same size.
bool AddPictures(QTextDocument& document, const QStringList& names, const QString& folder) {
    for (const QString& name : names) {
        const QImage image(folder + "/" + name);
        if (image.isNull()) {
            return Fail("cannot read the picture " + folder + "/" + name);
        }
        document.addResource(QTextDocument::ImageResource, QUrl(kPicturePrefix + name), image);
    }
    const QSizeF room = TextArea(document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            if (!format.isValid()) {
                continue;
            }
            const QImage image =
                document.resource(QTextDocument::ImageResource, format.name()).value<QImage>();
            const double scale = std::min({1.0, std::floor(room.width()) / image.width(),
                                           std::floor(room.height()) / image.height()});
            format.setWidth(std::floor(image.width() * scale));
            format.setHeight(std::floor(image.height() * scale));
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
    return true;
}

// Paints each page of the laid-out document, with its number at the bottom right.
void PaintPages(const QTextDocument& document, QPdfWriter& writer) {
    QPainter painter(&writer);
    painter.scale(writer.logicalDpiX() / kPixelsPerInch, writer.logicalDpiY() / kPixelsPerInch);
    // The number in the text's size: its font in the document's pixels, as the layout's.
    QFont font = document.defaultFont();
    font.setPixelSize(qRound(font.pointSizeF() * kPixelsPerInch / 72));
    painter.setFont(font);
    const QSizeF page = document.pageSize();
    for (int index = 0; index < document.pageCount(); ++index) {
        if (index > 0) {
            writer.newPage();
        }
        painter.save();
        painter.translate(0, -index * page.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, index * page.height(), page.width(), page.height());
        painter.setClipRect(context.clip);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        const QRectF number(0, 0, page.width() - Pixels(kSideMargin),
                            page.height() - Pixels(kPageNumberFromBottom));
        painter.drawText(number, Qt::AlignRight | Qt::AlignBottom, QString::number(index + 1));
    }
}

// A bookmark for each chapter: each heading of the second level, at the top of its first line,
// which a page break moves down within its block. Asking for the block's place lays it out.
std::vector<guide::Bookmark> ChapterBookmarks(const QTextDocument& document,
                                              const QPdfWriter& writer) {
    const double pageHeight = document.pageSize().height();
    const double pagePoints = writer.pageLayout().fullRect(QPageLayout::Point).height();
    std::vector<guide::Bookmark> bookmarks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 2) {
            continue;
        }
        const double place = document.documentLayout()->blockBoundingRect(block).top();
        const QTextLayout& layout = *block.layout();
        const double top = place + (layout.lineCount() > 0 ? layout.lineAt(0).y() : 0);
        const int page = static_cast<int>(top / pageHeight);
        const double onPage = top - page * pageHeight;
        bookmarks.push_back(
            {block.text().toStdString(), page, pagePoints - onPage * 72.0 / kPixelsPerInch});
    }
    return bookmarks;
}

bool WritePdf(QTextDocument& document, const QStringList& names, const QString& folder,
              const QString& path) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setTitle(kTitle);
    writer.setCreator(QStringLiteral("Compacting Ratio"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    writer.setResolution(kDotsPerInch);
    LayOutPages(document, writer);
    if (!AddPictures(document, names, folder)) {
        return false;
    }
    const std::vector<guide::Bookmark> bookmarks = ChapterBookmarks(document, writer);
    PaintPages(document, writer);
    try {
        guide::WritePdfWithOutline(pdf.data().toStdString(), bookmarks, path.toStdString());
    } catch (const std::exception& error) {
        return Fail("cannot write " + path + ": " + QString::fromStdString(error.what()));
    }
    return true;
}

// The document's HTML with each picture's name replaced by its PNG bytes; a picture narrows
// further with a narrow browser window.
bool WriteHtml(const QTextDocument& document, const QStringList& names, const QString& folder,
               const QString& path) {
    QString html = document.toHtml();
    for (const QString& name : names) {
        QFile picture(folder + "/" + name);
        if (!picture.open(QIODevice::ReadOnly)) {
            return Fail("cannot read the picture " + picture.fileName());
        }
        const QString data = QStringLiteral("data:image/png;base64,") +
                             QString::fromLatin1(picture.readAll().toBase64());
        html.replace(QStringLiteral("src=\"") + kPicturePrefix + name + "\"",
                     QStringLiteral("src=\"") + data + "\"");
    }
    html.replace(QStringLiteral("<img "),
                 QStringLiteral("<img style=\"max-width: 100%; height: auto;\" "));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(html.toUtf8()) < 0) {
        return Fail("cannot write " + path);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr,
                     "usage: guide_render GUIDE.md PICTURE_FOLDER OUTPUT.pdf OUTPUT.html\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        Fail("cannot read " + source.fileName());
        return 1;
    }
    const QString markdown = QString::fromUtf8(source.readAll());
    const QStringList names = PictureNames(markdown);

    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 10));
    document.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    // After the Markdown, which would clear it: the HTML's <title>.
    document.setMetaInformation(QTextDocument::DocumentTitle, kTitle);
    const bool written = WritePdf(document, names, folder, QString::fromLocal8Bit(argv[3])) &&
                         WriteHtml(document, names, folder, QString::fromLocal8Bit(argv[4]));
    return written ? 0 : 1;
}
