// Makes the user guide's PDF and HTML from its Markdown with Qt's own text document: the PDF
// through QPdfWriter (its fonts embedded), the HTML as one file with its pictures as data: URIs.
//
//   guide_render GUIDE.md PICTURE_FOLDER OUTPUT.pdf OUTPUT.html
//
// A picture is named in the Markdown as "pictures/<name>.png" and read from PICTURE_FOLDER.

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <cstdio>

namespace {

// The widest a picture is laid out, in the document's pixels (96 per inch): the text width of
// an A4 page with the margins below, so that no picture runs off the page.
constexpr double kWidestPicture = 640;
const QString kPicturePrefix = QStringLiteral("pictures/");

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

// Hands each picture to the document and narrows the wide ones to the page.
bool AddPictures(QTextDocument& document, const QStringList& names, const QString& folder) {
    for (const QString& name : names) {
        const QImage image(folder + "/" + name);
        if (image.isNull()) {
            return Fail("cannot read the picture " + folder + "/" + name);
        }
        document.addResource(QTextDocument::ImageResource, QUrl(kPicturePrefix + name), image);
    }
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            if (!format.isValid()) {
                continue;
            }
            const QImage image =
                document.resource(QTextDocument::ImageResource, format.name()).value<QImage>();
            const double scale = std::min(1.0, kWidestPicture / image.width());
            format.setWidth(image.width() * scale);
            format.setHeight(image.height() * scale);
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
    return true;
}

bool WritePdf(QTextDocument& document, const QString& path) {
    QPdfWriter writer(path);
    writer.setTitle(QStringLiteral("Compacting Ratio: user guide"));
    writer.setCreator(QStringLiteral("Compacting Ratio"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter));
    writer.setResolution(300);
    document.print(&writer);
    return QFile::exists(path) || Fail("cannot write " + path);
}

// The document's HTML with each picture's name replaced by its PNG bytes.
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
    document.setMetaInformation(QTextDocument::DocumentTitle,
                                QStringLiteral("Compacting Ratio: user guide"));
    const bool written = AddPictures(document, names, folder) &&
                         WritePdf(document, QString::fromLocal8Bit(argv[3])) &&
                         WriteHtml(document, names, folder, QString::fromLocal8Bit(argv[4]));
    return written ? 0 : 1;
}
