// The document viewers and the About box, opened as the converter window's menus open them
// and driven as a user does: the documents and their problem text, the read-only boxes,
// Copy, Print (recorded, and printed to PDF and read back), the layouts, and the About box.

#include "converter/frmquantix.h"
#include "documents/frmabout.h"
#include "documents/frmconversions.h"
#include "documents/frmreadme.h"
#include "documents/open.h"
#include "engine/documenttext.h"
#include "platform/printing.h"
#include "platform/singlewindow.h"
#include "platform/twips.h"
#include "support/files.h"
#include "support/pdftext.h"
#include "support/windowfixture.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using qx::converter::frmQuantix;
using qx::documents::DocumentViewer;
using qx::documents::frmAbout;
using qx::documents::frmConversions;
using qx::platform::PrintOutcome;
using qx::platform::PrintRequest;
using qx::platform::twipRect;
using qx::test::ConverterWindow;

using Opener = void (*)(frmQuantix&);
// QTest stores and fetches column values through Qt's meta types, so declaring the
// function-pointer type lets a data row carry the opening function itself and one test body serve
// several viewers.
Q_DECLARE_METATYPE(Opener)

using qx::test::writeFile;

namespace {

// Each name is joined both to the source data folder and to the test's program folder, so the
// spelling and case here must match the files on disk.
const QStringList kDocuments = {QStringLiteral("QX_readme.rtf"), QStringLiteral("QX_sources.rtf"),
                                QStringLiteral("User-help.rtf")};

// A document of 120 paragraphs of about 200 characters: several printed pages.
QByteArray longDocument() {
    // The title is bold and a paragraph of its own, so it becomes the first line of the plain text
    // and of the printout, which the print tests look for.
    QByteArray rtf(
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 \\b Long document\\b0\\par\n");
    for (int k = 1; k <= 120; ++k) {
        rtf += "Paragraph " + QByteArray::number(k) + ": ";
        // With the number at either end, paragraph 1 comes to 13 + 172 + 19 = 204 characters and
        // paragraph 120 to 208. At no more than 81 characters a line, each needs at least three
        // lines. The line counts expected by the print tests rest on this, so shortening the text
        // here can break them.
        for (int w = 0; w < 14; ++w)
            rtf += "word-" + QByteArray::number(w) + " text ";
        rtf += "end of paragraph " + QByteArray::number(k) + ".\\par\n";
    }
    // No \par follows the last line, so the plain text ends with it and not with an empty
    // paragraph.
    return rtf + "Last line.}";
}

} // namespace

// QtTest runs each private slot as a test, once for every row of the slot of the same name ending
// in _data, with init() before and cleanup() after each run. The tests therefore share no windows
// or files: each starts from a new converter window on an emptied folder. A typical test puts
// documents in that folder, calls an opening function, finds the window among the converter
// window's children and drives its widgets directly.
class tst_documents : public QObject {
    Q_OBJECT

    ConverterWindow cw; // on an empty program folder, never shown
    // Filled by the recorder that init() installs, one entry for each print request, so its size
    // also tells how often Print took effect.
    QList<PrintRequest> printed;

    // Gives the one open window of type T directly under the converter window, or null when there
    // is none or more than one. Windows that are closing are not counted, because a closed window
    // stays a child until the event loop deletes it.
    template <typename T> T* only() {
        const auto found = cw.w->findChildren<T*>(QString(), Qt::FindDirectChildrenOnly);
        QList<T*> open;
        for (T* w : found)
            if (!qx::platform::isClosing(w))
                open << w;
        return open.size() == 1 ? open.first() : nullptr;
    }
    // Looks a viewer up by object name, passing over closing ones, so that after a close and a new
    // opening the new window is found even while the old one still awaits deletion.
    DocumentViewer* viewer(const QString& name) {
        for (auto* w : cw.w->findChildren<DocumentViewer*>(name, Qt::FindDirectChildrenOnly))
            if (!qx::platform::isClosing(w))
                return w;
        return nullptr;
    }
    // QFile::copy does not overwrite, so call this once in a test, while none of the documents is
    // in the folder yet.
    void copyShippedDocuments() {
        for (const QString& name : kDocuments)
            QVERIFY(QFile::copy(QStringLiteral(QUANTIX_SOURCE_DIR "/data/") + name,
                                cw.dir->filePath(name)));
    }

    // These three columns come first in every viewer table. Rows must stream their values in this
    // order and then those of any columns the test adds, since QTest matches values to columns by
    // position and type.
    static void addViewerColumns() {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("file");
    }
    void addViewerRows() {
        addViewerColumns();
        QTest::newRow("read-me") << Opener(&qx::windows::openReadMe) << "frmReadMe"
                                 << "QX_readme.rtf";
        QTest::newRow("sources") << Opener(&qx::windows::openSources) << "frmSources"
                                 << "QX_sources.rtf";
        QTest::newRow("help") << Opener(&qx::windows::openConversions) << "frmConversions"
                              << "User-help.rtf";
    }

private slots:
    // The recorder takes the place of real printing: it keeps the request and answers Printed, so
    // the viewer goes on as after a successful print. It has to be in place before a test clicks
    // Print, and clearing the list lets the tests count requests from zero.
    void init() {
        QVERIFY(cw.emptyFolder());
        cw.create();
        printed.clear();
        qx::platform::setPrintRecorder([this](const PrintRequest& r) {
            printed << r;
            return PrintOutcome::Printed;
        });
    }
    // The recorder captures this object, so it is taken out again by setting an empty function,
    // after the windows that could still print have been closed.
    void cleanup() {
        cw.close();
        qx::platform::setPrintRecorder({});
    }

    // The heading must be the very start of the plain text, and the text column a phrase from the
    // unbolded body, because the test checks the weight of both.
    void shippedDocumentsShow_data() {
        addViewerColumns();
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("copy");
        QTest::newRow("read-me") << Opener(&qx::windows::openReadMe) << "frmReadMe"
                                 << "QX_readme.rtf"
                                 << "Quantix:  QX_Readme.txt"
                                 << "txtReadMe"
                                 << "Quantix"
                                 << "significant digits"
                                 << "&Copy to Clipboard";
        QTest::newRow("sources") << Opener(&qx::windows::openSources) << "frmSources"
                                 << "QX_sources.rtf"
                                 << "Sources for Quantix"
                                 << "txtSources"
                                 << "Sources of the conversion factors"
                                 << "0.3048"
                                 << "&Copy to Clipboard";
        // The help viewer's copy button is written with a capital "To", unlike the other two. The
        // comparison is exact, which is why the label is a column and not a constant.
        QTest::newRow("help") << Opener(&qx::windows::openConversions) << "frmConversions"
                              << "User-help.rtf"
                              << "Primary/Secondary Conversion Help for Quantix"
                              << "txtHelp"
                              << "Adding your own units"
                              << "Secondary Conversion Worksheet"
                              << "&Copy To Clipboard";
    }
    void shippedDocumentsShow() {
        QFETCH(Opener, open);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, box);
        QFETCH(QString, heading);
        QFETCH(QString, text);
        QFETCH(QString, copy);
        copyShippedDocuments();
        open(*cw.w);
        DocumentViewer* w = viewer(window);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->loadError(), 0);
        // Finding the box by its object name and comparing it with the member shows that the name
        // is set and belongs to that very widget.
        QCOMPARE(w->findChild<QTextEdit*>(box), w->box);
        QCOMPARE(w->cmdCopy->text(), copy);
        QCOMPARE(w->cmdPrint->text(), QStringLiteral("&Print"));
        QCOMPARE(w->cmdOK->text(), QStringLiteral("&OK"));
        QVERIFY(w->cmdOK->isDefault());
        const QString shown = w->box->toPlainText();
        QVERIFY2(shown.startsWith(heading), qPrintable(shown.left(80)));
        QVERIFY(shown.contains(text));
        // The heading is bold; the text is not.
        QTextCursor at(w->box->document());
        // A cursor's charFormat() describes the character before its position. Position 1
        // therefore asks about the first letter of the heading, and indexOf(text) + 1 about the
        // first letter of the phrase; without the + 1 it would be the character ahead of the
        // phrase.
        at.setPosition(1);
        QVERIFY(at.charFormat().fontWeight() >= QFont::Bold);
        at.setPosition(shown.indexOf(text) + 1);
        QVERIFY(at.charFormat().fontWeight() < QFont::Bold);
        // Nothing in the documents names another platform's programs or files.
        for (const char* word : {"Windows", "Microsoft", "Visual Basic", "Access 97", "C:\\"})
            QVERIFY2(!shown.contains(QLatin1String(word)), word);
    }

    // The content column decides what the test puts in the document's place: empty bytes mean
    // nothing at all, a single "/" means a folder of that name, and anything else is written as
    // the file's contents.
    void missingDocumentShowsProblem_data() {
        addViewerColumns();
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QByteArray>("content"); // what lies at the document's place
        QTest::addColumn<int>("error");
        const QString readFirst = QStringLiteral("Unable to find 'QX_readme.rtf' File.");
        const QString plainSecond = QStringLiteral("Needs to be located in ");
        QTest::newRow("read-me missing")
            << Opener(&qx::windows::openReadMe) << "frmReadMe"
            << "QX_readme.rtf" << readFirst << plainSecond << QByteArray() << ENOENT;
        QTest::newRow("sources missing")
            << Opener(&qx::windows::openSources) << "frmSources"
            << "QX_sources.rtf"
            << "Unable to find 'QX_sources.rtf' File." << plainSecond << QByteArray() << ENOENT;
        // The help viewer's message gives the name in lower case although the file is
        // User-help.rtf, and it repeats the name in the second sentence, so this row cannot use
        // the shared texts.
        QTest::newRow("help missing")
            << Opener(&qx::windows::openConversions) << "frmConversions"
            << "User-help.rtf"
            << "Unable to find 'user-help.rtf' File."
            << "'user-help.rtf' needs to be located in " << QByteArray() << ENOENT;
        // A file that exists but is not rich text, and a folder in its place, give the same
        // wording as a missing file. Only the error number on the last line tells the cases apart:
        // EINVAL and EISDIR against ENOENT.
        QTest::newRow("read-me not rich text")
            << Opener(&qx::windows::openReadMe) << "frmReadMe"
            << "QX_readme.rtf" << readFirst << plainSecond << QByteArray("Just text.") << EINVAL;
        QTest::newRow("read-me is a folder")
            << Opener(&qx::windows::openReadMe) << "frmReadMe"
            << "QX_readme.rtf" << readFirst << plainSecond << QByteArray("/") << EISDIR;
    }
    void missingDocumentShowsProblem() {
        QFETCH(Opener, open);
        QFETCH(QString, window);
        QFETCH(QString, file);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QByteArray, content);
        QFETCH(int, error);
        // The obstacle must be in place before the viewer opens, because the viewer has its error
        // number and problem text as soon as the opening function returns.
        if (content == "/")
            QVERIFY(QDir(cw.dir->path()).mkdir(file));
        else if (!content.isEmpty())
            QVERIFY(writeFile(cw.dir->filePath(file), content));
        open(*cw.w);
        DocumentViewer* w = viewer(window);
        QVERIFY(w);
        QCOMPARE(w->loadError(), error);
        // Seven lines joined by line feeds, three of them empty. The folder's path comes without a
        // closing slash, so the text after it begins with one: for a folder /tmp/x the sentence
        // reads "Needs to be located in /tmp/x/, and not be open in any other programs!".
        const QString expected =
            QStringList{QStringLiteral("Problem:"),
                        QString(),
                        first,
                        QString(),
                        second + cw.dir->path() +
                            QStringLiteral("/, and not be open in any other programs!"),
                        QString(),
                        QStringLiteral("Error #%1").arg(error)}
                .join(QLatin1Char('\n'));
        QCOMPARE(w->box->toPlainText(), expected);
        QVERIFY(w->box->font().bold());
        // plainText() gives the same text as the box but with CR LF line ends. The clipboard,
        // checked below, gets plain line feeds.
        QCOMPARE(w->plainText(),
                 QString(expected).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));

        // Copy and Print work on the problem text.
        QTest::mouseClick(w->cmdCopy, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        QTest::mouseClick(w->cmdPrint, Qt::LeftButton);
        QCOMPARE(printed.size(), 1);
        // The recorded lines open with a line holding one blank and close with an empty one. The
        // text therefore starts at index 1, indented by five blanks, and its last line, the error
        // number, is the second from the end.
        QCOMPARE(printed[0].lines.value(1), QStringLiteral("     Problem:"));
        QCOMPARE(printed[0].lines.value(printed[0].lines.size() - 2),
                 QStringLiteral("Error #%1").arg(error));
    }

    void typingChangesNothing_data() { addViewerRows(); }
    // The clipboard is filled beforehand with a known word, so that Ctrl+V would have something to
    // insert and a change to the clipboard by the other keys would show.
    void typingChangesNothing() {
        QFETCH(Opener, open);
        QFETCH(QString, window);
        copyShippedDocuments();
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
        open(*cw.w);
        DocumentViewer* w = viewer(window);
        QVERIFY(w);
        const QString before = w->box->toPlainText();
        w->box->setFocus();
        QTest::keyClicks(w->box, QStringLiteral("typed text"));
        QTest::keyClick(w->box, Qt::Key_Backspace);
        QTest::keyClick(w->box, Qt::Key_Delete);
        QTest::keyClick(w->box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(w->box, Qt::Key_Tab);
        QCOMPARE(w->box->toPlainText(), before);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("pasted"));

        // Ctrl+X takes nothing out; Ctrl+C copies the selection.
        QTextCursor selection(w->box->document());
        // Moving with KeepAnchor from 0 to 7 selects the first seven characters, which for the
        // read-me is the word "Quantix". Ctrl+X is tried first, while the selection is sure to
        // exist, and Ctrl+C then has to put exactly these characters on the clipboard.
        selection.setPosition(0);
        selection.setPosition(7, QTextCursor::KeepAnchor);
        w->box->setTextCursor(selection);
        QTest::keyClick(w->box, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(w->box->toPlainText(), before);
        QTest::keyClick(w->box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), before.left(7));
        QCOMPARE(w->box->toPlainText(), before);
        // None of the keys above may close the window, though Enter and Esc do so from the same
        // box.
        QVERIFY(w->isVisible());
    }

    void copyButtonCopiesPlainText() {
        copyShippedDocuments();
        qx::windows::openSources(*cw.w);
        DocumentViewer* w = viewer(QStringLiteral("frmSources"));
        QVERIFY(w);
        // A known old value makes sure that the text compared below came from this click and was
        // not left by an earlier test.
        QGuiApplication::clipboard()->setText(QStringLiteral("old"));
        QTest::mouseClick(w->cmdCopy, Qt::LeftButton);
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied, w->box->toPlainText());
        QVERIFY(copied.contains(QStringLiteral("International yard and pound agreement")));
        // The copied text has line feeds only, like the box, whereas plainText() uses CR LF.
        QVERIFY(!copied.contains(QLatin1Char('\r')));
        // After the copy the focus moves to OK. The window's own focusWidget() is asked, which
        // does not depend on the window being the active one.
        QCOMPARE(w->focusWidget(), w->cmdOK);
    }

    void printedLines() {
        QVERIFY(writeFile(cw.dir->filePath(QStringLiteral("QX_readme.rtf")), longDocument()));
        qx::windows::openReadMe(*cw.w);
        DocumentViewer* w = viewer(QStringLiteral("frmReadMe"));
        QVERIFY(w);
        // Focus starts in the text box, so that finding it on OK at the end shows the Print click
        // moved it.
        w->box->setFocus();
        QTest::mouseClick(w->cmdPrint, Qt::LeftButton);
        QCOMPARE(printed.size(), 1);
        const PrintRequest& r = printed[0];
        QCOMPARE(r.points, 11.0);
        // The request is framed by two added lines, a single blank at the start and an empty
        // string at the end, with the document's text between them.
        QCOMPARE(r.lines.first(), QStringLiteral(" "));
        QCOMPARE(r.lines.value(1), QStringLiteral("     Long document"));
        QCOMPARE(r.lines.last(), QString());
        QCOMPARE(r.lines.value(r.lines.size() - 2), QStringLiteral("Last line."));
        // The document's plain text, its long lines broken, the first indented by five blanks.
        QStringList expected =
            qx::engine::Wrap_Document_Text(w->plainText()).split(QStringLiteral("\r\n"));
        // The five blanks are added after wrapping, so they take no part in where the first line
        // breaks.
        expected.first().prepend(QStringLiteral("     "));
        // Taking size - 2 lines from index 1 leaves out just the two framing lines: of 10 lines,
        // indexes 1 to 8 remain.
        QCOMPARE(r.lines.mid(1, r.lines.size() - 2), expected);
        QVERIFY(r.lines.size() > 120 * 2);
        for (qsizetype k = 2; k < r.lines.size(); ++k)
            QVERIFY2(r.lines[k].size() <= 81, qPrintable(r.lines[k]));
        // Index 2 is the first piece of paragraph 1, which is too long for one line. A break comes
        // after a blank or a hyphen, and that character stays at the end of the line it closes.
        QVERIFY(r.lines[2].endsWith(QLatin1Char(' ')) || r.lines[2].endsWith(QLatin1Char('-')));
        QCOMPARE(w->focusWidget(), w->cmdOK);
    }

    // The same document printed on a PDF printer and read back: several pages, every line
    // of the text within 81 characters, nothing lost.
    void printedToPdf() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QVERIFY(writeFile(cw.dir->filePath(QStringLiteral("QX_readme.rtf")), longDocument()));
        qx::windows::openReadMe(*cw.w);
        DocumentViewer* w = viewer(QStringLiteral("frmReadMe"));
        QVERIFY(w);
        // The click only records the request, through init()'s recorder. The same request is then
        // handed to printOn() with a PDF printer, so the real page drawing is exercised with
        // exactly what the viewer sent.
        QTest::mouseClick(w->cmdPrint, Qt::LeftButton);
        QCOMPARE(printed.size(), 1);

        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(cw.dir->filePath(QStringLiteral("document.pdf")));
        QVERIFY(qx::platform::printOn(printer, printed[0]));
        bool finished = false;
        const QString text = qx::test::pdfText(printer.outputFileName(), &finished);
        QVERIFY(finished);
        // pdftotext ends every page with a form feed, so two of them mean at least two pages.
        QVERIFY2(text.count(QLatin1Char('\f')) >= 2, "expected more than one page");
        QStringList lines;
        // Empty lines are dropped, among them the framing lines of the request and those pdftotext
        // puts in for vertical space, so that the first and last entries are text.
        for (const QString& page : text.split(QLatin1Char('\f')))
            for (const QString& line : page.split(QLatin1Char('\n')))
                if (!line.trimmed().isEmpty())
                    lines << line;
        // 120 paragraphs of at least 204 characters, at 81 a line, need three lines each: 360
        // without the title and the last line.
        QVERIFY(lines.size() >= 360);
        QCOMPARE(lines.first().trimmed(), QStringLiteral("Long document"));
        for (const QString& line : lines.mid(1))
            QVERIFY2(line.trimmed().size() <= 81, qPrintable(line));
        QVERIFY(text.contains(QStringLiteral("end of paragraph 120.")));
        QCOMPARE(lines.last().trimmed(), QStringLiteral("Last line."));
    }

    // The file column comes from the shared columns and is not used by this test, but each row
    // must still fill it, here with an empty string, before giving the key.
    void enterAndEscClose_data() {
        addViewerColumns();
        QTest::addColumn<int>("key");
        QTest::newRow("read-me Enter") << Opener(&qx::windows::openReadMe) << "frmReadMe"
                                       << "" << int(Qt::Key_Return);
        QTest::newRow("help Enter") << Opener(&qx::windows::openConversions) << "frmConversions"
                                    << "" << int(Qt::Key_Return);
        QTest::newRow("sources Esc") << Opener(&qx::windows::openSources) << "frmSources"
                                     << "" << int(Qt::Key_Escape);
    }
    void enterAndEscClose() {
        QFETCH(Opener, open);
        QFETCH(QString, window);
        QFETCH(int, key);
        copyShippedDocuments();
        open(*cw.w);
        // The QPointer turns null when the window is deleted, so it can be tested after the close
        // where a plain pointer would dangle.
        QPointer<DocumentViewer> w = viewer(window);
        QVERIFY(w);
        // The keys go to the text box, not to a button, so the window must react to Enter and Esc
        // even when the read-only text has the focus.
        w->box->setFocus();
        QTest::keyClick(w->box, Qt::Key(key));
        // The window must be out of sight at once, but its deletion may wait for the event loop,
        // hence the retrying check that follows.
        QVERIFY(!w || w->isHidden());
        QTRY_VERIFY(!w); // closed windows are deleted
    }

    void openedTwiceIsOneWindow_data() { addViewerRows(); }
    void openedTwiceIsOneWindow() {
        QFETCH(Opener, open);
        QFETCH(QString, window);
        QFETCH(QString, file);
        copyShippedDocuments();
        open(*cw.w);
        DocumentViewer* first = viewer(window);
        QVERIFY(first);
        // Opening again brings the same window forward without reading the file again.
        QVERIFY(QFile::remove(cw.dir->filePath(file)));
        open(*cw.w);
        QCOMPARE(viewer(window), first);
        QCOMPARE(cw.w->findChildren<DocumentViewer*>(window).size(), 1);
        QCOMPARE(first->loadError(), 0);
        // Closed and opened again, it reads the file afresh.
        QPointer<DocumentViewer> closed = first;
        QTest::mouseClick(first->cmdOK, Qt::LeftButton);
        open(*cw.w);
        DocumentViewer* second = viewer(window);
        QVERIFY(second && second != closed);
        QCOMPARE(second->loadError(), ENOENT);
    }

    // Positions are in twips, 15 to a pixel, and are measured from the window's outer size, so the
    // frame allowance is added to the inner size: 600 pixels give 9000 twips plus kFrameWidth. The
    // buttons keep their distance from the right and bottom edges. Print ends 2880 - 1335 = 1545
    // twips from the right and OK starts at 1500, a gap of 45 twips or 3 pixels.
    void layoutFollowsResize() {
        copyShippedDocuments();
        qx::windows::openReadMe(*cw.w);
        DocumentViewer* w = viewer(QStringLiteral("frmReadMe"));
        QVERIFY(w);
        w->resize(600, 500);
        // One turn of the event loop lets pending layout work finish before the geometry is read.
        QTest::qWait(0);
        const int W = 600 * 15 + qx::platform::kFrameWidth;
        const int H = 500 * 15 + qx::platform::kFrameHeight;
        QCOMPARE(w->cmdOK->geometry(), twipRect(W - 1500, H - 855, 1335, 420));
        QCOMPARE(w->cmdPrint->geometry(), twipRect(W - 2880, H - 855, 1335, 420));
        QCOMPARE(w->cmdCopy->geometry(), twipRect(W - 4470, H - 855, 1545, 420));
        QCOMPARE(w->box->geometry(), twipRect(20, 20, W - 120, H - 945));
        // The buttons stay inside the window.
        QVERIFY(w->rect().contains(w->cmdOK->geometry()));
    }

    // The window is built directly, not through its opening function, so that the diagram's parts
    // can be seen hidden before show() and visible after it. The converter window, as its parent,
    // owns it.
    void helpDiagram() {
        copyShippedDocuments();
        auto* w = new frmConversions(cw.dir->path(), cw.w.get());
        for (QWidget* part : w->diagramParts())
            QVERIFY2(part->isHidden(), qPrintable(part->objectName()));
        w->show();
        for (QWidget* part : w->diagramParts())
            QVERIFY2(part->isVisible(), qPrintable(part->objectName()));
        // The sizes are read anew at each call, so the same formulas serve before and after the
        // resize. Widening by 150 pixels adds 2250 twips to W and 1125 to C: the diagram moves
        // half as far as the buttons.
        const auto check = [&] {
            const int W = w->width() * 15 + qx::platform::kFrameWidth;
            const int H = w->height() * 15 + qx::platform::kFrameHeight;
            const int C = W / 2;
            QCOMPARE(w->lblBackground->geometry(), twipRect(C - 3000, H - 1635, 6000, 645));
            QCOMPARE(w->lblPrimaryCaption->geometry(), twipRect(C - 780, H - 795, 1545, 300));
            QCOMPARE(w->lblSecondaryTwo->geometry(), twipRect(C + 1890, H - 1500, 915, 390));
            QCOMPARE(w->cmdOK->geometry(), twipRect(W - 1515, H - 810, 1335, 375));
            QCOMPARE(w->box->geometry(), twipRect(0, 0, W - 120, H - 2520));
            // Centred: the box behind the units is as far from the left as from the right,
            // give or take the frame's share.
            const int left = w->lblBackground->x();
            // QRect::right() is the last column inside the rectangle, left + width - 1. A box 400
            // wide at 100 has right() = 499, and in a window 600 wide this leaves 600 - 499 - 1 =
            // 100 pixels.
            const int right = w->width() - w->lblBackground->geometry().right() - 1;
            QVERIFY2(qAbs(left - right) <= 10,
                     qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
            // The band lies below the text and above the buttons.
            QVERIFY(w->lblDiagramTitle->y() >= w->box->geometry().bottom());
            // Each part is held against each button, since the diagram and the buttons share the
            // lower band and could run into each other in a narrow window.
            for (QWidget* part : w->diagramParts())
                for (QWidget* button : {w->cmdCopy, w->cmdPrint, w->cmdOK})
                    // the lines' widget is transparent to the mouse
                    if (part->objectName() != QLatin1String("linDiagram"))
                        QVERIFY2(!part->geometry().intersects(button->geometry()),
                                 qPrintable(part->objectName() + " " + button->objectName()));
        };
        check();
        w->resize(w->width() + 150, w->height() + 90);
        check();
        QCOMPARE(w->lblDiagramTitle->text(), QStringLiteral("Basic Model for Unit Conversion"));
        QCOMPARE(w->lblPrimaryOne->text(), QStringLiteral(" Primary Unit #1"));
        QCOMPARE(w->lblBackground->palette().color(QPalette::Window),
                 w->palette().color(QPalette::HighlightedText));
    }

    void aboutBox() {
        // The settings file is written after init() has created the converter window, so the test
        // relies on the maker's details being read when the About box opens. In the file the
        // address holds a backslash and an n, which must show as real line breaks.
        QVERIFY(writeFile(cw.dir->filePath(QStringLiteral("quantix.ini")),
                          "[Maker]\nName=Ada Example\nWeb=https://example.net/quantix\n"
                          "Address=\"Ada Example\\n1 Main Street\\nSpringfield\"\n"));
        qx::windows::openAbout(*cw.w);
        frmAbout* about = only<frmAbout>();
        QVERIFY(about);
        QCOMPARE(about->windowTitle(), QStringLiteral("About Quantix"));
        QCOMPARE(about->lblVersion->text(), QStringLiteral("Version 1.5.6"));
        QCOMPARE(about->lblTitle->text(), QStringLiteral("Quantix"));
        QCOMPARE(about->lblDescription->text(),
                 QStringLiteral("DESCRIPTION:  Quantix allows the user to convert from over 1,000 "
                                "different units from 16 measurement classes, providing over "
                                "100,000 possible conversions."));
        QVERIFY(about->lblDisclaimer->text().startsWith(QStringLiteral("WARNING:  ")));
        QVERIFY(about->lblDisclaimer->text().contains(QStringLiteral("15 significant digits")));
        QCOMPARE(about->lblMakerName->text(), QStringLiteral("Ada Example"));
        QCOMPARE(about->lblWeb->text(), QStringLiteral("https://example.net/quantix"));
        QCOMPARE(about->lblAddress->text(),
                 QStringLiteral("Ada Example\n1 Main Street\nSpringfield"));
        QCOMPARE(about->lblAddressHeading->text(), QStringLiteral("     Author Address     "));
        QCOMPARE(about->size(), QSize(616, 240));
        QVERIFY(about->cmdOK->isDefault());
        // Looking the widgets up by object name checks the names themselves, which a use of the
        // members would not.
        for (const char* name : {"Picture1", "picIcon", "picIcon2", "lblMakerName", "fraWeb",
                                 "lblWeb", "lblTitle", "lblVersion", "lblDescription", "shpAddress",
                                 "lblDisclaimer", "cmdReadMe", "cmdViewSources", "cmdOK"})
            QVERIFY2(about->findChild<QWidget*>(QLatin1String(name)), name);

        // Opened twice: the same window.
        qx::windows::openAbout(*cw.w);
        QCOMPARE(only<frmAbout>(), about);
        QCOMPARE(cw.w->findChildren<frmAbout*>().size(), 1);

        // Read Me and Sources open their viewers; the About box stays open.
        copyShippedDocuments();
        QTest::mouseClick(about->cmdReadMe, Qt::LeftButton);
        QTest::mouseClick(about->cmdViewSources, Qt::LeftButton);
        // viewer() searches only the converter window's direct children, so finding both here
        // shows that they do not belong to the About box and can outlive it.
        QVERIFY(viewer(QStringLiteral("frmReadMe")));
        QVERIFY(viewer(QStringLiteral("frmSources")));
        QVERIFY(about->isVisible());
        QCOMPARE(only<frmAbout>(), about);

        // OK closes it; the viewers stay.
        QPointer<frmAbout> closing = about;
        QTest::mouseClick(about->cmdOK, Qt::LeftButton);
        QTRY_VERIFY(!closing);
        QVERIFY(viewer(QStringLiteral("frmReadMe")));
    }

    void aboutBoxKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Enter") << int(Qt::Key_Return) << "cmdOK";
        QTest::newRow("Esc") << int(Qt::Key_Escape) << "cmdOK";
        QTest::newRow("Esc on Read Me") << int(Qt::Key_Escape) << "cmdReadMe";
    }
    // The key is sent to the named button. Esc on Read Me has to close the box without pressing
    // that button, which the last check confirms by finding no read-me viewer.
    void aboutBoxKeys() {
        QFETCH(int, key);
        QFETCH(QString, focus);
        qx::windows::openAbout(*cw.w);
        QPointer<frmAbout> about = only<frmAbout>();
        QVERIFY(about);
        QWidget* target = about->findChild<QWidget*>(focus);
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key));
        QTRY_VERIFY(!about);
        QVERIFY(!viewer(QStringLiteral("frmReadMe")));
    }

    // init() leaves the folder without quantix.ini, so the box must fall back on its built-in
    // maker name and a web text that is not empty.
    void aboutBoxWithoutSettings() {
        qx::windows::openAbout(*cw.w);
        frmAbout* about = only<frmAbout>();
        QVERIFY(about);
        QCOMPARE(about->lblMakerName->text(), QStringLiteral("The Quantix developers"));
        QVERIFY(!about->lblWeb->text().isEmpty());
    }
};

// Supplies main() with an application object that has widgets. The .moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_documents)
#include "tst_documents.moc"
