// The rich-text reader of the program's documents: any bytes, read as a document.
//
// Invariants: the reader ends; it takes the input as rich text exactly when it begins, after
// blanks, with "{\rtf", and otherwise leaves the document empty; the text is never longer
// than the input, holds no control character but tabs and line ends and no surrogate
// without its pair; every paragraph comes from a paragraph mark of the input (so the cap on
// paragraphs holds); reading again, into a used document, gives the same text; and groups
// nested deeper than kMaxDepth lose their text while the levels above keep it.

#include "documents/rtfreader.h"
#include "fuzzinput.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <memory>

using qx::documents::kMaxDepth;
using qx::documents::readRtf;
using qx::fuzz::check;

namespace {

QTextDocument& usedDocument() {
    static std::unique_ptr<QGuiApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_rtf";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
    static QTextDocument document;
    return document;
}

QString textOf(const QByteArray& rtf) {
    QTextDocument doc;
    readRtf(rtf, doc);
    return doc.toPlainText();
}

// An upper bound of the paragraph marks: \par, \sect, \page, \row, a backslash before a
// line end and \uN (which may be the paragraph separator), counted as substrings (so "\pard"
// and "\ul" count too).
qsizetype paragraphMarks(const QByteArray& rtf) {
    qsizetype n = 0;
    for (const char* mark : {"\\par", "\\sect", "\\page", "\\row", "\\\r", "\\\n", "\\u"})
        n += rtf.count(mark);
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536)
        return 0;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument& doc = usedDocument();

    const bool rich = readRtf(input, doc);
    qsizetype start = 0;
    while (start < input.size() && QByteArrayView(" \t\r\n").contains(input[start]))
        ++start;
    check(rich == input.mid(start).startsWith("{\\rtf"), "rich text exactly after {\\rtf");
    const QString text = doc.toPlainText();
    if (!rich) {
        check(doc.isEmpty(), "a refused input leaves the document empty", text);
        return 0;
    }

    check(text.size() <= input.size(), "the text is never longer than the input", text);
    check(doc.blockCount() - 1 <= paragraphMarks(input),
          "every paragraph comes from a paragraph mark", QString::number(doc.blockCount()));
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar c = text.at(k);
        check(c.unicode() >= 0x20 || c == u'\t' || c == u'\n', "no control characters in the text",
              QString::number(c.unicode(), 16));
        if (c.isHighSurrogate() && k + 1 < text.size() && text.at(k + 1).isLowSurrogate()) {
            ++k;
            continue;
        }
        check(!c.isSurrogate(), "no surrogate without its pair", text);
    }
    check(textOf(input) == text, "reading again gives the same text", text);

    // The depth limit, on the first kilobyte of the input without its braces (so that nothing
    // closes the groups around it; a kilobyte holds words and text enough, and keeps these
    // readings cheap whatever the input's size): under kMaxDepth - 1 groups of its own it
    // reads as at the top, one more and its text is dropped, and closing them all brings back
    // the text that follows (one reading for both: text of the dropped levels would come
    // before it). The groups around the innermost one are bare braces, for the same reason.
    QByteArray inner = input.mid(start + 5, 1024);
    inner.replace('{', QByteArray()).replace('}', QByteArray());
    const QByteArray group("{\\qxgroup ");
    const QString top = textOf("{\\rtf1 " + group + inner);
    check(textOf("{\\rtf1 " + QByteArray(kMaxDepth - 2, '{') + group + inner) == top,
          "text under the deepest kept level is read", top);
    const QByteArray dropped = "{\\rtf1 " + QByteArray(kMaxDepth - 1, '{') + group + inner;
    // \bin may swallow what follows it, the closing braces too.
    if (inner.contains("bin"))
        check(textOf(dropped).isEmpty(), "text nested deeper than the limit is dropped", top);
    else
        check(textOf(dropped + "   " + QByteArray(kMaxDepth, '}') + " after}") ==
                  QStringLiteral(" after"),
              "text nested deeper than the limit is dropped, and the text after it is read", top);
    return 0;
}
