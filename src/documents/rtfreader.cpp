#include "documents/rtfreader.h"

#include <QColor>
#include <QStringDecoder>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace qx::documents {

namespace {

// Windows-1252 from 0x80 to 0x9F; the other bytes above 0x7F are Latin-1. Used for the
// default code page without relying on the toolkit's codecs.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

QChar cp1252(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return QChar(kCp1252High[byte - 0x80]);
    return QChar(char16_t(byte));
}

// The Symbol font's characters from 0x20 to 0xFF in Unicode (Adobe's Symbol encoding, with
// the euro sign that later versions of the font hold at 0xA0); 0x7F to 0x9F hold none.
constexpr char16_t kSymbol[224] = {
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220D, 0x0028, 0x0029, 0x2217, 0x002B,
    0x002C, 0x2212, 0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, 0x2245, 0x0391, 0x0392, 0x03A7,
    0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, 0x005B,
    0x2234, 0x005D, 0x22A5, 0x005F, 0xF8E5, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3,
    0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C, 0xFFFD,
    0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD,
    0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD,
    0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0x20AC, 0x03D2, 0x2032, 0x2264,
    0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193,
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, 0x00F7, 0x2260, 0x2261, 0x2248,
    0x2026, 0xF8E6, 0xF8E7, 0x21B5, 0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229,
    0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209, 0x2220, 0x2207, 0x00AE, 0x00A9,
    0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3,
    0x22C4, 0x2329, 0xF8E8, 0xF8E9, 0xF8EA, 0x2211, 0xF8EB, 0xF8EC, 0xF8ED, 0xF8EE, 0xF8EF, 0xF8F0,
    0xF8F1, 0xF8F2, 0xF8F3, 0xF8F4, 0xF8FF, 0x232A, 0x222B, 0x2320, 0xF8F5, 0x2321, 0xF8F6, 0xF8F7,
    0xF8F8, 0xF8F9, 0xF8FA, 0xF8FB, 0xF8FC, 0xF8FD, 0xF8FE, 0xFFFD};

// Code pages that stand for a font's character set rather than a table of the toolkit.
constexpr int kDocumentPage = -1; // the document's own code page
constexpr int kSymbolPage = -2;   // the Symbol font's characters (kSymbol)
constexpr int kPrivatePage = -3;  // another symbol font: its glyphs at U+F000 + byte

// The code page of a font's \fcharset.
int charsetPage(int charset) {
    switch (charset) {
    case 0:
        return 1252;
    case 2:
        return kSymbolPage;
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 130:
        return 1361;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 254:
        return 437;
    case 255:
        return 850;
    default: // 1 (the default character set) and any other: the document's code page
        return kDocumentPage;
    }
}

enum class Destination { Text, Skip, FontTable, ColorTable };

// Character formatting of a group. Half-points as in \fs; font and colour are indexes into
// the tables (-1: none).
struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int halfPoints = 24;
    int font = -1;
    int colour = 0;
    bool operator==(const CharState&) const = default;
};

struct GroupState {
    CharState ch;
    Destination destination = Destination::Text;
    int unicodeSkip = 1; // \ucN: characters of fallback after each \uN
    bool firstToken = true;
};

struct Font {
    QString name;
    QFont::StyleHint hint = QFont::AnyStyle;
    int page = kDocumentPage; // from \fcharset
};

// Destinations whose text is not part of the document.
bool isSkippedDestination(QByteArrayView word) {
    static const char* const skipped[] = {"annotation", "atnauthor",    "atnid",
                                          "author",     "bkmkend",      "bkmkstart",
                                          "blipuid",    "buptim",       "colorschememapping",
                                          "comment",    "creatim",      "datastore",
                                          "docvar",     "doccomm",      "filetbl",
                                          "fldinst",    "footer",       "footerf",
                                          "footerl",    "footerr",      "footnote",
                                          "generator",  "header",       "headerf",
                                          "headerl",    "headerr",      "info",
                                          "keywords",   "latentstyles", "listoverridetable",
                                          "listtable",  "mmathPr",      "nonshppict",
                                          "object",     "operator",     "pgdsctbl",
                                          "pict",       "pn",           "printim",
                                          "private",    "revtbl",       "revtim",
                                          "rsidtbl",    "rxe",          "shp",
                                          "stylesheet", "subject",      "tc",
                                          "template",   "themedata",    "title",
                                          "txe",        "userprops",    "xe",
                                          "xmlnstbl"};
    return std::any_of(std::begin(skipped), std::end(skipped),
                       [&](const char* s) { return word == s; });
}

class Reader {
public:
    // Tab stops every `twips` (15 twips to a pixel).
    void setDefaultTab(int twips) {
        QTextDocument* document = cursor_.document();
        QTextOption option = document->defaultTextOption();
        option.setTabStopDistance(std::clamp(twips, 60, 14400) / 15.0);
        document->setDefaultTextOption(option);
    }

    Reader(const QByteArray& rtf, QTextDocument& document)
        : data_(rtf.constData()), size_(rtf.size()), cursor_(&document) {}

    void run(qsizetype start) {
        stack_.push_back(GroupState{});
        stack_.back().firstToken = false;
        qsizetype i = start;
        while (i < size_ && !finished_) {
            const unsigned char c = static_cast<unsigned char>(data_[i]);
            if (c == '{') {
                flushBytes();
                openGroup();
                ++i;
            } else if (c == '}') {
                flushBytes();
                closeGroup();
                ++i;
            } else if (c == '\\') {
                i = controlSequence(i + 1);
            } else if (c == '\r' || c == '\n' || c == 0) {
                ++i;
            } else {
                if (c >= 0x80) {
                    byteCharacter(c);
                } else {
                    flushBytes();
                    if (c == '\t')
                        character(QChar(u'\t'));
                    else if (c >= 0x20)
                        textCharacter(c);
                }
                ++i;
            }
        }
        flushBytes();
        flushRun();
    }

private:
    GroupState& state() { return stack_.back(); }

    bool droppedDepth() const { return overflow_ > 0; }

    void openGroup() {
        unicodeFallback_ = 0;
        if (droppedDepth() || int(stack_.size()) >= kMaxDepth) {
            ++overflow_;
            return;
        }
        GroupState next = state();
        next.firstToken = true;
        stack_.push_back(next);
    }

    void closeGroup() {
        unicodeFallback_ = 0;
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        if (state().destination == Destination::FontTable)
            commitFont();
        if (stack_.size() <= 1) {
            finished_ = true; // the document's own group has ended
            return;
        }
        stack_.pop_back();
    }

    // Reads a control word or symbol after its backslash; returns the index after it.
    qsizetype controlSequence(qsizetype i) {
        if (i >= size_)
            return i;
        const unsigned char c = static_cast<unsigned char>(data_[i]);
        if (!isLetter(c)) {
            controlSymbol(c, i);
            return i + (c == '\'' ? 3 : 1);
        }
        qsizetype end = i;
        while (end < size_ && isLetter(static_cast<unsigned char>(data_[end])))
            ++end;
        // Control words are at most 32 letters; a longer run is read but matches nothing.
        const QByteArrayView word =
            end - i <= 32 ? QByteArrayView(data_ + i, end - i) : QByteArrayView("!overlong");
        std::optional<int> param;
        if (end < size_ && (data_[end] == '-' || isDigit(data_[end]))) {
            const bool negative = data_[end] == '-';
            qsizetype d = negative ? end + 1 : end;
            long long value = 0;
            bool digits = false;
            while (d < size_ && isDigit(data_[d])) {
                if (value < 100000000000LL)
                    value = value * 10 + (data_[d] - '0');
                digits = true;
                ++d;
            }
            if (digits) {
                value = negative ? -value : value;
                value = std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max());
                param = int(value);
                end = d;
            } else if (!negative) {
                end = d;
            }
        }
        if (end < size_ && data_[end] == ' ')
            ++end;
        if (word == "bin") {
            // Binary data of the given length follows: never text.
            const long long skip = std::max(0, param.value_or(0));
            flushBytes();
            return std::min<long long>(size_, end + skip);
        }
        controlWord(word, param);
        return end;
    }

    static bool isLetter(unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static int hexValue(char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    void controlSymbol(unsigned char c, qsizetype at) {
        const bool first = state().firstToken;
        state().firstToken = false;
        switch (c) {
        case '\'': {
            const int hi = at + 1 < size_ ? hexValue(data_[at + 1]) : -1;
            const int lo = at + 2 < size_ ? hexValue(data_[at + 2]) : -1;
            if (hi >= 0 && lo >= 0)
                byteCharacter(static_cast<unsigned char>(hi * 16 + lo));
            return;
        }
        case '*':
            if (first)
                state().destination = Destination::Skip;
            return;
        case '\\':
        case '{':
        case '}':
            flushBytes();
            character(QChar(char16_t(c)));
            return;
        case '~':
            flushBytes();
            character(QChar(QChar::Nbsp));
            return;
        case '_':
            flushBytes();
            character(QChar(u'\u2011'));
            return;
        case '\r':
        case '\n':
            flushBytes();
            paragraph();
            return;
        default: // \- (optional hyphen), \| and others: nothing to show
            flushBytes();
            skipFallback();
            return;
        }
    }

    void controlWord(QByteArrayView w, std::optional<int> param) {
        flushBytes();
        const bool first = state().firstToken;
        state().firstToken = false;
        const int p = param.value_or(1);
        GroupState& g = state();
        if (first) {
            if (w == "fonttbl") {
                g.destination = Destination::FontTable;
                return;
            }
            if (w == "colortbl") {
                g.destination = Destination::ColorTable;
                colourStarted_ = false;
                return;
            }
            if (isSkippedDestination(w)) {
                g.destination = Destination::Skip;
                return;
            }
        }
        if (w == "u") {
            int code = param.value_or(0);
            if (code < 0)
                code += 65536;
            if (code >= 0 && code <= 0xFFFF)
                unicodeCharacter(char16_t(code));
            unicodeFallback_ = std::max(0, g.unicodeSkip);
            return;
        }
        skipFallback();
        if (w == "par" || w == "sect" || w == "page" || w == "row")
            paragraph();
        else if (w == "line")
            character(QChar(QChar::LineSeparator));
        else if (w == "tab" || w == "cell")
            character(QChar(u'\t'));
        else if (w == "emdash")
            character(QChar(u'\u2014'));
        else if (w == "endash")
            character(QChar(u'\u2013'));
        else if (w == "bullet")
            character(QChar(u'\u2022'));
        else if (w == "lquote")
            character(QChar(u'\u2018'));
        else if (w == "rquote")
            character(QChar(u'\u2019'));
        else if (w == "ldblquote")
            character(QChar(u'\u201C'));
        else if (w == "rdblquote")
            character(QChar(u'\u201D'));
        else if (w == "b")
            g.ch.bold = p != 0;
        else if (w == "i")
            g.ch.italic = p != 0;
        else if (w == "ul")
            g.ch.underline = p != 0;
        else if (w == "ulnone")
            g.ch.underline = false;
        else if (w == "strike")
            g.ch.strike = p != 0;
        else if (w == "fs")
            g.ch.halfPoints = param ? std::clamp(p, 2, 3276) : 24;
        else if (w == "f")
            fontWord(param.value_or(0));
        else if (w == "cf")
            g.ch.colour = std::max(0, param.value_or(0));
        else if (w == "plain") {
            g.ch = CharState{};
            g.ch.font = defaultFont_;
        } else if (w == "uc")
            g.unicodeSkip = std::clamp(param.value_or(1), 0, 16);
        else if (w == "deff")
            defaultFont_ = std::max(0, param.value_or(0)), g.ch.font = defaultFont_;
        else if (w == "deftab")
            setDefaultTab(param.value_or(720));
        else if (w == "ansicpg")
            setCodePage(param.value_or(1252));
        else if (w == "mac")
            setCodePage(10000);
        else if (w == "pc")
            setCodePage(437);
        else if (w == "pca")
            setCodePage(850);
        else if (g.destination == Destination::FontTable)
            fontTableWord(w, param);
        else if (g.destination == Destination::ColorTable)
            colourTableWord(w, param.value_or(0));
    }

    // --- Font and colour tables -----------------------------------------------------------

    void fontWord(int index) {
        GroupState& g = state();
        if (g.destination == Destination::FontTable) {
            commitFont();
            fontIndex_ = std::max(0, index);
            fontName_.clear();
            fontHint_ = QFont::AnyStyle;
            fontCharset_ = -1;
            fontOpen_ = true;
        } else {
            g.ch.font = std::max(0, index);
        }
    }

    void fontTableWord(QByteArrayView w, std::optional<int> param) {
        if (w == "fcharset")
            fontCharset_ = param.value_or(-1);
        else if (w == "fswiss")
            fontHint_ = QFont::SansSerif;
        else if (w == "froman")
            fontHint_ = QFont::Serif;
        else if (w == "fmodern")
            fontHint_ = QFont::Monospace;
        else if (w == "fscript")
            fontHint_ = QFont::Cursive;
        else if (w == "fdecor")
            fontHint_ = QFont::Decorative;
    }

    void commitFont() {
        if (!fontOpen_)
            return;
        fontOpen_ = false;
        QString name = fontName_.trimmed();
        if (fontIndex_ < 0 || fontIndex_ > 4096)
            return;
        if (fontIndex_ >= int(fonts_.size()))
            fonts_.resize(fontIndex_ + 1);
        int page = charsetPage(fontCharset_);
        // Only the Symbol font itself is known glyph by glyph; other symbol fonts keep their
        // glyphs where such fonts put them.
        if (page == kSymbolPage && name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) != 0)
            page = kPrivatePage;
        fonts_[fontIndex_] = Font{name.left(64), fontHint_, page};
    }

    void colourTableWord(QByteArrayView w, int value) {
        const int v = std::clamp(value, 0, 255);
        if (w == "red")
            colour_.setRed(v), colourStarted_ = true;
        else if (w == "green")
            colour_.setGreen(v), colourStarted_ = true;
        else if (w == "blue")
            colour_.setBlue(v), colourStarted_ = true;
    }

    void tableCharacter(QChar c) {
        GroupState& g = state();
        if (g.destination == Destination::FontTable) {
            if (c == u';')
                commitFont();
            else if (fontOpen_ && fontName_.size() < 256)
                fontName_.append(c);
        } else if (g.destination == Destination::ColorTable && c == u';') {
            if (colours_.size() < 4096)
                colours_.push_back(colourStarted_ ? std::optional<QColor>(colour_) : std::nullopt);
            colour_ = QColor(0, 0, 0);
            colourStarted_ = false;
        }
    }

    // --- Text ---------------------------------------------------------------------------

    void setCodePage(int page) {
        flushBytes();
        codePage_ = page <= 0 ? 1252 : page;
    }

    // The code page of the text at this point: the current font's character set where its
    // font gives one, else the document's.
    int currentPage() {
        const GroupState& g = state();
        if (g.destination == Destination::Text && g.ch.font >= 0 &&
            g.ch.font < int(fonts_.size()) && fonts_[g.ch.font].page != kDocumentPage)
            return fonts_[g.ch.font].page;
        return codePage_;
    }

    // The toolkit's decoder of a code page, made once; none when the toolkit has no such
    // codec (the text is then read as Windows-1252).
    QStringDecoder* decoderFor(int page) {
        if (page == 1252)
            return nullptr;
        auto found = decoders_.find(page);
        if (found == decoders_.end()) {
            const QByteArray name = page == 10000 ? QByteArray("macintosh")
                                    : page < 1000 ? "IBM" + QByteArray::number(page)
                                                  : "windows-" + QByteArray::number(page);
            auto decoder = std::make_unique<QStringDecoder>(name.constData());
            if (!decoder->isValid())
                decoder.reset();
            found = decoders_.emplace(page, std::move(decoder)).first;
        }
        return found->second.get();
    }

    // A character written as it stands in the file (below 0x80): the Symbol font has its
    // own characters there too.
    void textCharacter(unsigned char c) {
        const int page = currentPage();
        if (page == kSymbolPage || page == kPrivatePage)
            byteCharacter(c);
        else
            character(QChar(char16_t(c)));
    }

    // A byte of the text's code page, from \'hh or written as it stands.
    void byteCharacter(unsigned char byte) {
        if (unicodeFallback_ > 0) {
            --unicodeFallback_;
            return;
        }
        const int page = currentPage();
        if (page != bytesPage_)
            flushBytes();
        if (page == kSymbolPage) {
            put(byte >= 0x20 ? QChar(kSymbol[byte - 0x20]) : QChar(char16_t(byte)));
            return;
        }
        if (page == kPrivatePage) {
            put(byte >= 0x20 ? QChar(char16_t(0xF000 + byte)) : QChar(char16_t(byte)));
            return;
        }
        if (!decoderFor(page)) {
            put(cp1252(byte));
            return;
        }
        bytesPage_ = page;
        bytes_.append(char(byte));
        if (bytes_.size() >= 64)
            flushBytes(); // the decoder keeps a character split between two calls
    }

    void flushBytes() {
        if (bytes_.isEmpty())
            return;
        const QString text = decoderFor(bytesPage_)->decode(bytes_);
        bytes_.clear();
        for (QChar c : text)
            put(c);
    }

    void character(QChar c) {
        if (unicodeFallback_ > 0) {
            --unicodeFallback_;
            return;
        }
        put(c);
    }

    void skipFallback() {
        if (unicodeFallback_ > 0)
            --unicodeFallback_;
    }

    void unicodeCharacter(char16_t code) {
        if (code < 0x20 && code != u'\t')
            return;
        put(QChar(code));
    }

    void put(QChar c) {
        if (droppedDepth())
            return;
        // A character of the code page or of \uN is text like a letter, but line ends and
        // other control characters are not (as in the file itself), a paragraph separator is
        // a paragraph and counts as one, and the two characters the text document keeps for
        // its frames are not characters at all.
        if (c.unicode() < 0x20 && c != u'\t')
            return;
        if (c == QChar::ParagraphSeparator) {
            paragraph();
            return;
        }
        if (c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1)
            c = QChar(QChar::ReplacementCharacter);
        const GroupState& g = state();
        if (g.destination == Destination::Skip)
            return;
        if (g.destination != Destination::Text) {
            tableCharacter(c);
            return;
        }
        if (!(g.ch == runState_)) {
            flushRun();
            runState_ = g.ch;
        }
        run_.append(c);
        if (++characters_ >= kMaxCharacters)
            finished_ = true;
    }

    void paragraph() {
        if (droppedDepth() || state().destination != Destination::Text)
            return;
        flushRun();
        if (++paragraphs_ >= kMaxParagraphs) {
            finished_ = true;
            return;
        }
        cursor_.insertBlock();
    }

    void flushRun() {
        if (run_.isEmpty())
            return;
        // Surrogates that do not pair up are shown as the replacement character.
        for (qsizetype k = 0; k < run_.size(); ++k) {
            const QChar c = run_.at(k);
            if (c.isHighSurrogate() && k + 1 < run_.size() && run_.at(k + 1).isLowSurrogate())
                ++k;
            else if (c.isSurrogate())
                run_[k] = QChar(QChar::ReplacementCharacter);
        }
        cursor_.insertText(run_, format(runState_));
        run_.clear();
    }

    QTextCharFormat format(const CharState& s) const {
        QTextCharFormat f;
        f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(s.italic);
        f.setFontUnderline(s.underline);
        f.setFontStrikeOut(s.strike);
        f.setFontPointSize(s.halfPoints / 2.0);
        if (s.font >= 0 && s.font < int(fonts_.size()) && !fonts_[s.font].name.isEmpty()) {
            f.setFontFamilies(QStringList{fonts_[s.font].name});
            f.setFontStyleHint(fonts_[s.font].hint);
        }
        // Colour 0 (or one the table does not hold) is the automatic colour.
        if (s.colour > 0 && s.colour < int(colours_.size()) && colours_[s.colour])
            f.setForeground(*colours_[s.colour]);
        return f;
    }

    const char* data_;
    qsizetype size_;
    QTextCursor cursor_;
    std::vector<GroupState> stack_;
    int overflow_ = 0; // groups opened beyond kMaxDepth and not yet closed
    bool finished_ = false;
    int paragraphs_ = 0;
    qsizetype characters_ = 0;
    int unicodeFallback_ = 0;

    int codePage_ = 1252;
    std::map<int, std::unique_ptr<QStringDecoder>> decoders_;
    QByteArray bytes_; // bytes waiting for the decoder of bytesPage_
    int bytesPage_ = 1252;

    int defaultFont_ = 0;
    std::vector<Font> fonts_;
    int fontIndex_ = -1;
    QString fontName_;
    QFont::StyleHint fontHint_ = QFont::AnyStyle;
    int fontCharset_ = -1;
    bool fontOpen_ = false;

    std::vector<std::optional<QColor>> colours_;
    QColor colour_{0, 0, 0};
    bool colourStarted_ = false;

    CharState runState_;
    QString run_;
};

} // namespace

bool readRtf(const QByteArray& rtf, QTextDocument& document) {
    document.clear();
    qsizetype start = 0;
    while (start < rtf.size() &&
           (rtf[start] == ' ' || rtf[start] == '\t' || rtf[start] == '\r' || rtf[start] == '\n'))
        ++start;
    if (!rtf.mid(start, 5).startsWith("{\\rtf"))
        return false;
    // The reader inserts piece by piece: no undo history for that.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    Reader reader(rtf, document);
    reader.setDefaultTab(720); // half an inch, unless the document says otherwise
    reader.run(start + 1);
    document.setUndoRedoEnabled(undo);
    return true;
}

} // namespace qx::documents
