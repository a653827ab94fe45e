// The rich-text reader: a table of small documents with the text and formatting each gives,
// and inputs that must end in the text read so far (or a refusal), never a crash or a hang.

#include "documents/rtfreader.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

using qx::documents::readRtf;

namespace {

// The formatting at the first character of `fragment`: "b", "i", "u" when set, the point
// size, the colour when one is set and the font family when one is set.
QString describe(const QTextDocument& doc, const QString& fragment) {
    // find() returns the first match and ignores case by default, so a probe has to be text whose
    // first occurrence is the stretch to be checked.
    const QTextCursor found = doc.find(fragment);
    if (found.isNull())
        return QStringLiteral("<not found>");
    // QTextCursor takes a non-const document; the cursor is only read from here, so the cast
    // changes nothing in doc.
    QTextCursor at(const_cast<QTextDocument*>(&doc));
    // charFormat() gives the format of the character before the cursor, hence the + 1. For "light"
    // in "heavylight" the match starts at 5; position 5 would report the bold "y", position 6
    // reports the "l".
    at.setPosition(found.selectionStart() + 1);
    const QTextCharFormat f = at.charFormat();
    // The order of the parts is fixed (b, i, u, size, colour, family), and the format column must
    // spell them in that order, as in "b i 12pt".
    QStringList parts;
    if (f.fontWeight() >= QFont::Bold)
        parts << QStringLiteral("b");
    if (f.fontItalic())
        parts << QStringLiteral("i");
    if (f.fontUnderline())
        parts << QStringLiteral("u");
    // fontPointSize() is 0 when a format carries no size, so a row expecting "12pt" also shows
    // that the reader set the default size explicitly.
    parts << QStringLiteral("%1pt").arg(f.fontPointSize());
    // An unset foreground still yields a brush with a colour, so the property is tested first.
    // That keeps automatic colour apart from an explicit black.
    if (f.hasProperty(QTextFormat::ForegroundBrush))
        parts << f.foreground().color().name();
    if (!f.fontFamilies().toStringList().isEmpty())
        parts << f.fontFamilies().toStringList().join(QLatin1Char(','));
    return parts.join(QLatin1Char(' '));
}

} // namespace

// Most tests here feed RTF bytes to readRtf() and compare the QTextDocument it fills. Each
// X_data() slot builds the table for the slot X(), which Qt Test runs once per row. The remaining
// slots build their input in code, because it is too large, too deep or too random for a table.
class tst_rtfreader : public QObject {
    Q_OBJECT

private slots:
    // Values must be streamed in the order and with the types of the columns. The blocks column is
    // needed because toPlainText() writes a newline both for a new paragraph and for a line break
    // inside one.
    void fixtures_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<int>("blocks");
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QString>("format");

        // An empty probe tells fixtures() to leave the formatting unchecked, so the format beside
        // it is not looked at.
        const QString none;
        // The blank after \rtf1 ends the control word and is not text, so the result does not
        // start with a blank.
        QTest::newRow("plain text")
            << QByteArray("{\\rtf1 Hello world}") << "Hello world" << 1 << "Hello"
            << "12pt";
        QTest::newRow("par starts a paragraph")
            << QByteArray("{\\rtf1 one\\par two}") << "one\ntwo" << 2 << none << none;
        // Same plain text as the row before, but one block: \line must not split the paragraph.
        QTest::newRow("line breaks inside a paragraph")
            << QByteArray("{\\rtf1 one\\line two}") << "one\ntwo" << 1 << none << none;
        QTest::newRow("tab") << QByteArray("{\\rtf1 1.\\tab Choose}") << "1.\tChoose" << 1 << none
                             << none;
        QTest::newRow("line ends in the file are not text")
            << QByteArray("{\\rtf1 one\r\ntwo\nthree}") << "onetwothree" << 1 << none << none;
        // Two blanks follow \b0: the first ends the control word, the second is text. With one
        // blank the result would be "a heavylight".
        QTest::newRow("bold on and off")
            << QByteArray("{\\rtf1 a \\b heavy\\b0  light}") << "a heavy light" << 1 << "heavy"
            << "b 12pt";
        QTest::newRow("bold ends with its group")
            << QByteArray("{\\rtf1 {\\b heavy}light}") << "heavylight" << 1 << "light"
            << "12pt";
        QTest::newRow("italic and underline")
            << QByteArray("{\\rtf1 \\i\\ul both\\i0\\ulnone  neither}") << "both neither" << 1
            << "both"
            << "i u 12pt";
        QTest::newRow("plain resets")
            << QByteArray("{\\rtf1 \\b\\i\\fs40 x\\plain y}") << "xy" << 1 << "y"
            << "12pt";
        // 17 half points make 8.5pt, so an odd size must not be rounded to whole points.
        QTest::newRow("font size in half points")
            << QByteArray("{\\rtf1\\fs28 big\\fs17 small}") << "bigsmall" << 1 << "small"
            << "8.5pt";
        QTest::newRow("font table")
            << QByteArray("{\\rtf1\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New "
                          "Roman;}}\\f1 serif\\f0  sans}")
            << "serif sans" << 1 << "serif"
            << "12pt Times New Roman";
        // The entries here are separated by semicolons alone. The nested \*\panose group sits
        // between a name and its semicolon, and must neither join the name nor shift the entry
        // that follows.
        QTest::newRow("font table without groups, with a skipped part")
            << QByteArray("{\\rtf1{\\fonttbl\\f0 Arial{\\*\\panose 020b0604;};\\f1 "
                          "Courier;}\\f1 mono}")
            << "mono" << 1 << "mono"
            << "12pt Courier";
        // The lone semicolon at the start is entry 0, the automatic colour. So \cf1 picks the
        // first written colour, 0, 0, 128, which is #000080.
        QTest::newRow("colour table")
            << QByteArray("{\\rtf1{\\colortbl;\\red0\\green0\\blue128;\\red255\\green0\\blue0;}"
                          "\\cf1 navy\\cf0  auto \\cf2 red}")
            << "navy auto red" << 1 << "navy"
            << "12pt #000080";
        // The first "auto" in "aauto" starts at index 1, so the probe lands on the text after
        // \cf0. No colour is listed, since \cf0 must remove the brush rather than set a black one.
        QTest::newRow("colour 0 is automatic")
            << QByteArray("{\\rtf1{\\colortbl;\\red0\\green0\\blue128;}\\cf1 a\\cf0 auto}")
            << "aauto" << 1 << "auto"
            << "12pt";
        QTest::newRow("colour beyond the table is automatic")
            << QByteArray("{\\rtf1{\\colortbl;\\red9\\green9\\blue9;}\\cf7 far}") << "far" << 1
            << "far"
            << "12pt";
        // Bytes 80, 93 and 94 are the euro sign and curly quotes in code page 1252 but control
        // characters in Latin-1, so this row tells the two decodings apart.
        QTest::newRow("hex bytes in code page 1252")
            << QByteArray("{\\rtf1\\ansi\\ansicpg1252 caf\\'e9 \\'80 \\'93q\\'94}")
            << QString::fromUtf8("café € “q”") << 1 << none << none;
        QTest::newRow("bytes written as they stand are code page 1252")
            << QByteArray("{\\rtf1 caf\xe9}") << QString::fromUtf8("café") << 1 << none << none;
        QTest::newRow("unicode with one fallback character")
            << QByteArray("{\\rtf1 \\u8364?x \\u178?}") << QString::fromUtf8("€x ²") << 1 << none
            << none;
        QTest::newRow("unicode fallback of uc2") << QByteArray("{\\rtf1\\uc2 \\u8220??q\\u8221??}")
                                                 << QString::fromUtf8("“q”") << 1 << none << none;
        // A \'hh escape counts as one fallback character, not as four bytes, so the "t" behind it
        // survives.
        QTest::newRow("unicode fallback given as a hex byte")
            << QByteArray("{\\rtf1 \\u233\\'e9t\\u233\\'e9}") << QString::fromUtf8("été") << 1
            << none << none;
        // The parameter is a signed 16-bit number: -3913 + 65536 = 61623, which is 0xF0B7.
        QTest::newRow("negative unicode is above 32767")
            << QByteArray("{\\rtf1 \\u-3913?}") << QString(QChar(0xF0B7)) << 1 << none << none;
        // -10179 and -8704 become 0xD83D and 0xDE00, the two halves of U+1F600. The fallback
        // between them is skipped and must not break the pair.
        QTest::newRow("unicode surrogate pair") << QByteArray("{\\rtf1 \\u-10179?\\u-8704?}")
                                                << QString::fromUtf8("😀") << 1 << none << none;
        QTest::newRow("lone surrogate is replaced")
            << QByteArray("{\\rtf1 \\u-10179?x}") << QString::fromUtf8("\uFFFDx") << 1 << none
            << none;
        QTest::newRow("fallback ends at a group's end")
            << QByteArray("{\\rtf1\\uc3 {\\u8364?}ab}") << QString::fromUtf8("€ab") << 1 << none
            << none;
        QTest::newRow("escaped braces and backslash")
            << QByteArray("{\\rtf1 \\{a\\}\\\\}") << "{a}\\" << 1 << none << none;
        QTest::newRow("named punctuation")
            << QByteArray("{\\rtf1 \\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote "
                          "a\\~b}")
            << QString::fromUtf8("—–•‘’“”a b") << 1 << none << none;
        // Skipping covers groups nested in the skipped one: "deeper" is lost although its own
        // group opens with an ordinary \b.
        QTest::newRow("ignorable destinations are skipped")
            << QByteArray("{\\rtf1{\\*\\generator Writer 1.0;}a{\\*\\unknownthing zz {\\b "
                          "deeper}}b}")
            << "ab" << 1 << none << none;
        QTest::newRow("info, stylesheet and pictures are skipped")
            << QByteArray("{\\rtf1{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 "
                          "Normal;}}a{\\pict\\pngblip 89504e47}b}")
            << "ab" << 1 << none << none;
        QTest::newRow("field shows its result only")
            << QByteArray("{\\rtf1 see {\\field{\\*\\fldinst HYPERLINK "
                          "\"x\"}{\\fldrslt the site}}.}")
            << "see the site." << 1 << none << none;
        // The four bytes after the blank are data, braces included. The fifth brace closes the
        // \object group, so "b" is text of the document again.
        QTest::newRow("binary data is skipped, braces and all")
            << QByteArray("{\\rtf1 a{\\object\\bin4 }}}}}b}") << "ab" << 1 << none << none;
        QTest::newRow("unknown control words are ignored")
            << QByteArray("{\\rtf1\\pard\\sa120\\widctlpar\\qc a\\nosupersub b}") << "ab" << 1
            << none << none;
        // The whole run of 100 letters must be consumed as one control word; stopping at a length
        // limit would leave the remaining x's in the text.
        QTest::newRow("control word of more than 32 letters")
            << QByteArray("{\\rtf1 a\\") + QByteArray(100, 'x') + QByteArray(" b}") << "ab" << 1
            << none << none;
        QTest::newRow("huge parameters are clamped")
            << QByteArray("{\\rtf1\\fs99999999999999999999999 x\\uc999999999\\u65 yz}") << "xA" << 1
            << "x"
            << "1638pt";
        QTest::newRow("text after the document's group is ignored")
            << QByteArray("{\\rtf1 a}b}c") << "a" << 1 << none << none;
        // Formatting still nests without closing braces: "c" inherits bold from the outer group
        // and adds italic.
        QTest::newRow("unclosed groups keep their text")
            << QByteArray("{\\rtf1 a{\\b b{\\i c") << "abc" << 1 << "c"
            << "b i 12pt";
        QTest::newRow("truncated after a backslash")
            << QByteArray("{\\rtf1 a\\par b\\") << "a\nb" << 2 << none << none;
        QTest::newRow("truncated hex byte")
            << QByteArray("{\\rtf1 a\\'e") << "a" << 1 << none << none;
        QTest::newRow("truncated unicode")
            << QByteArray("{\\rtf1 a\\u") << "a" << 1 << none << none;
        // A length running past the end of the input takes what is left, so "b" is skipped and the
        // text before it stays.
        QTest::newRow("truncated binary length")
            << QByteArray("{\\rtf1 a\\bin999999999 b}") << "a" << 1 << none << none;
        // The length 13 is given because the literal holds a NUL, at which the constructor without
        // a length would stop.
        QTest::newRow("control characters and NULs are not text")
            << QByteArray("{\\rtf1 a\x01\x02\0b}", 13) << "ab" << 1 << none << none;
        // Unlike raw line ends, these arrive as decoded bytes. 0d, 0a and 01 are dropped, while 09
        // is kept as a tab.
        QTest::newRow("control characters of the code page are not text")
            << QByteArray("{\\rtf1 a\\'0d\\'0ab\\'01\\'09c}") << "ab\tc" << 1 << none << none;
        // 8233 is U+2029, the paragraph separator; it must yield a second block just as \par does.
        QTest::newRow("a paragraph separator is a paragraph")
            << QByteArray("{\\rtf1 a\\u8233?b}") << "a\nb" << 2 << none << none;
        // -560 and -559 are U+FDD0 and U+FDD1, which QTextDocument uses internally to mark where a
        // frame begins and ends. Each comes out as U+FFFD, and the text stays in one block.
        QTest::newRow("the text document's frame marks are not characters")
            << QByteArray("{\\rtf1 a\\u-560?b\\u-559?c}") << QString::fromUtf8("a\uFFFDb\uFFFDc")
            << 1 << none << none;
        QTest::newRow("blanks before the document")
            << QByteArray(" \r\n{\\rtf1 x}") << "x" << 1 << none << none;
    }

    void fixtures() {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, plain);
        QFETCH(int, blocks);
        QFETCH(QString, probe);
        QFETCH(QString, format);
        QTextDocument doc;
        QVERIFY(readRtf(rtf, doc));
        QCOMPARE(doc.toPlainText(), plain);
        QCOMPARE(doc.blockCount(), blocks);
        if (!probe.isEmpty())
            QCOMPARE(describe(doc, probe), format);
    }

    void otherCodePage() {
        QTextDocument doc;
        // The read has to succeed even without the codec; only the comparison of the text below
        // depends on it.
        QVERIFY(readRtf("{\\rtf1\\ansi\\ansicpg1251 \\'c4\\'e0}", doc));
        if (!QStringDecoder("windows-1251").isValid())
            QSKIP("this Qt has no windows-1251 codec");
        QCOMPARE(doc.toPlainText(), QString::fromUtf8("Да"));
    }

    // A font's character set decides how its \'hh bytes read, over the document's code page;
    // a font without one (or with the default set, 1) keeps the document's.
    void fontCharsets_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QByteArray>("codec"); // needed from the toolkit; empty: none
        // One table shared by the rows: \f1 to \f4 and \f7 carry sets that differ from the Western
        // \f0, \f5 has the default set 1, and \f6 has no \fcharset at all.
        const QByteArray fonts = "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                                 "{\\f1\\fswiss\\fcharset204 Arial CYR;}"
                                 "{\\f2\\ftech\\fcharset2 Symbol;}"
                                 "{\\f3\\fnil\\fcharset2 Wingdings;}"
                                 "{\\f4\\froman\\fcharset161 Times Greek;}"
                                 "{\\f5\\fnil\\fcharset1 Default;}"
                                 "{\\f6\\fnil Plain;}"
                                 "{\\f7\\fnil\\fcharset128 MS Mincho;}}";
        QTest::newRow("Cyrillic font in a Western document")
            << "{\\rtf1\\ansi\\ansicpg1252" + fonts + "\\f1 \\'cf\\'f0\\'e8 \\f0 caf\\'e9}"
            << QString::fromUtf8("При café") << QByteArray("windows-1251");
        // In the Symbol font plain letters are mapped as well as \'hh bytes: "ap" becomes alpha
        // and pi. The "x" and "y" outside the group stay Latin.
        QTest::newRow("Symbol font, bytes and letters")
            << "{\\rtf1\\ansi" + fonts + "x {\\f2 \\'b0\\'b1\\'b7 ap\\'b4}y}"
            << QString::fromUtf8("x °±• απ×y") << QByteArray();
        // A symbol font other than Symbol has its bytes moved to the private use area: 0x4A +
        // 0xF000 = 0xF04A.
        QTest::newRow("another symbol font")
            << "{\\rtf1\\ansi" + fonts + "{\\f3 \\'4a}}" << QString(QChar(0xF04A)) << QByteArray();
        // The same byte e1 is read twice: as alpha inside the font's group, and as á once the
        // closing brace restores the document's code page.
        QTest::newRow("Greek font") << "{\\rtf1\\ansi" + fonts + "{\\f4 \\'e1\\'e2}\\'e1}"
                                    << QString::fromUtf8("αβá") << QByteArray("windows-1253");
        QTest::newRow("default set keeps the document's page")
            << "{\\rtf1\\ansi\\ansicpg1251" + fonts + "{\\f5 \\'c4\\'e0}{\\f6 \\'c4}}"
            << QString::fromUtf8("ДаД") << QByteArray("windows-1251");
        QTest::newRow("Western font in a Cyrillic document")
            << "{\\rtf1\\ansi\\ansicpg1251" + fonts + "{\\f0 caf\\'e9}\\'e9}"
            << QString::fromUtf8("caféй") << QByteArray("windows-1251");
        // 82 a0 is a single character, so neighbouring \'hh bytes have to be decoded together
        // rather than one at a time.
        QTest::newRow("double-byte font") << "{\\rtf1\\ansi" + fonts + "{\\f7 \\'82\\'a0}\\'e9}"
                                          << QString::fromUtf8("あé") << QByteArray("windows-932");
        QTest::newRow("no font table")
            << QByteArray("{\\rtf1\\ansi\\f2 \\'b0}") << QString::fromUtf8("°") << QByteArray();
    }
    void fontCharsets() {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, plain);
        QFETCH(QByteArray, codec);
        if (!codec.isEmpty() && !QStringDecoder(codec.constData()).isValid())
            QSKIP("this Qt has no codec for the font's character set");
        QTextDocument doc;
        QVERIFY(readRtf(rtf, doc));
        QCOMPARE(doc.toPlainText(), plain);
    }

    // Tab stops every half inch, or as \deftab gives them (in twips; 15 to a pixel).
    void tabStops() {
        QTextDocument doc;
        QVERIFY(readRtf("{\\rtf1 a\\tab b}", doc));
        // Half an inch is 720 twips, and 720 / 15 = 48 pixels.
        QCOMPARE(doc.defaultTextOption().tabStopDistance(), 48.0);
        // The document is reused, so this read must also replace the tab distance left by the
        // first one; 1440 / 15 = 96.
        QVERIFY(readRtf("{\\rtf1\\deftab1440 a\\tab b}", doc));
        QCOMPARE(doc.defaultTextOption().tabStopDistance(), 96.0);
    }

    void notRichText_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("plain text") << QByteArray("Hello");
        QTest::newRow("brace only") << QByteArray("{");
        QTest::newRow("other control word") << QByteArray("{\\rtx1 a}");
        // The explicit length keeps the two trailing NULs in the data.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10);
    }

    void notRichText() {
        QFETCH(QByteArray, data);
        QTextDocument doc;
        // The old text shows that a refusal empties the document instead of leaving it as it was.
        doc.setPlainText(QStringLiteral("old"));
        QVERIFY(!readRtf(data, doc));
        QVERIFY(doc.isEmpty());
    }

    // Ten thousand nested groups, closed and left open: the text outside the deepest
    // levels is read, and nothing overflows.
    void deepNesting() {
        const QByteArray open(10000, '{'), close(10000, '}');
        QTextDocument doc;
        // "deep" lies 10000 levels down and is dropped, yet its braces must still be counted:
        // losing track would end the document early or lose " end".
        QVERIFY(readRtf("{\\rtf1 start" + open + "\\b deep" + close + " end}", doc));
        QCOMPARE(doc.toPlainText(), QStringLiteral("start end"));
        // The \b set at the bottom must not leak out to the text after the groups.
        QCOMPARE(describe(doc, QStringLiteral("end")), QStringLiteral("12pt"));

        // Four extra levels are still shallow enough for "x" to be kept; the 10000 groups after it
        // are never closed.
        QVERIFY(readRtf("{\\rtf1 shallow{{{{x" + open, doc));
        QCOMPARE(doc.toPlainText(), QStringLiteral("shallowx"));
    }

    // A 50 MB document: a picture of 50 MB (skipped, read through in one pass) between two
    // paragraphs of text.
    void largePicture() {
        QByteArray rtf("{\\rtf1\\ansi Before\\par{\\pict\\pngblip ");
        // Reserving up front, with room for the tail, keeps the array from being reallocated while
        // it grows.
        rtf.reserve(50 * 1024 * 1024 + 64);
        const QByteArray hex("89504e470d0a1a0a0000000d49484452");
        while (rtf.size() < 50 * 1024 * 1024)
            rtf += hex;
        rtf += "}After\\par}";
        QTextDocument doc;
        QVERIFY(readRtf(rtf, doc));
        // The last \par opens an empty third paragraph, which shows as the trailing newline.
        QCOMPARE(doc.toPlainText(), QStringLiteral("Before\nAfter\n"));
    }

    // 50 MB of short paragraphs: the document ends after kMaxParagraphs of them, each read
    // correctly; the same for 50 MB of text without a paragraph break.
    void largeText() {
        const QByteArray paragraph(
            "Line of text with \\b bold\\b0  and \\'e9\\u8364? in it.\\par\n");
        QByteArray rtf("{\\rtf1\\ansi ");
        rtf.reserve(50 * 1024 * 1024 + 64);
        while (rtf.size() < 50 * 1024 * 1024)
            rtf += paragraph;
        rtf += '}';
        QTextDocument doc;
        QVERIFY(readRtf(rtf, doc));
        // The input holds far more paragraphs than the cap, so the count must equal it exactly.
        QCOMPARE(doc.blockCount(), qx::documents::kMaxParagraphs);
        // Checking the last block shows that the text is cut between paragraphs and that decoding
        // has not drifted by then.
        QCOMPARE(doc.findBlockByNumber(qx::documents::kMaxParagraphs - 1).text(),
                 QString::fromUtf8("Line of text with bold and é€ in it."));
        QCOMPARE(describe(doc, QStringLiteral("bold")), QStringLiteral("b 12pt"));

        QByteArray words("{\\rtf1 ");
        words.reserve(50 * 1024 * 1024 + 64);
        while (words.size() < 50 * 1024 * 1024)
            words += "word ";
        QVERIFY(readRtf(words, doc));
        // characterCount() includes the final paragraph separator, which is not text, hence the -
        // 1.
        QCOMPARE(doc.characterCount() - 1, qx::documents::kMaxCharacters);
    }

    // Paragraphs written as characters count against the cap like \par.
    void paragraphCapOfCharacters() {
        QByteArray rtf("{\\rtf1 ");
        // The <= writes one separator more than the cap, each of which would start a new
        // paragraph.
        for (int k = 0; k <= qx::documents::kMaxParagraphs; ++k)
            rtf += "x\\u8233?";
        rtf += '}';
        QTextDocument doc;
        QVERIFY(readRtf(rtf, doc));
        QCOMPARE(doc.blockCount(), qx::documents::kMaxParagraphs);
    }

    // Random bytes after the header: read without a failure, and never more characters of
    // text than bytes of input.
    void binaryData() {
        // The fixed seed gives the same 50 inputs on every run, so a failure can be repeated.
        QRandomGenerator random(20261215);
        for (int round = 0; round < 50; ++round) {
            QByteArray rtf("{\\rtf1 ");
            const int size = 1 + int(random.bounded(64 * 1024));
            for (int k = 0; k < size; ++k)
                rtf += char(random.bounded(256));
            QTextDocument doc;
            // The intact header makes the input rich text whatever follows, even if the first
            // random byte closes the group.
            QVERIFY(readRtf(rtf, doc));
            QVERIFY(doc.toPlainText().size() <= rtf.size());
        }
    }
};

// QTextDocument works with fonts, which need an application object; QTEST_MAIN creates one, while
// QTEST_APPLESS_MAIN would not.
QTEST_MAIN(tst_rtfreader)
#include "tst_rtfreader.moc"
