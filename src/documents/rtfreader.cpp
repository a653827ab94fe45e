#include "documents/rtfreader.h"

#include "documents/rtfcodepages.h"
#include "documents/rtfwords.h"

#include <QColor>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace qx::documents {

namespace {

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
        const RtfWord word =
            end - i <= 32 ? rtfWord(QByteArrayView(data_ + i, end - i)) : RtfWord::Other;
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
        if (word == RtfWord::Bin) {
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

    void controlWord(RtfWord w, std::optional<int> param) {
        flushBytes();
        const bool first = state().firstToken;
        state().firstToken = false;
        const int p = param.value_or(1);
        GroupState& g = state();
        if (first) {
            if (w == RtfWord::FontTable) {
                g.destination = Destination::FontTable;
                return;
            }
            if (w == RtfWord::ColorTable) {
                g.destination = Destination::ColorTable;
                colourStarted_ = false;
                return;
            }
            if (w == RtfWord::SkippedDestination) {
                g.destination = Destination::Skip;
                return;
            }
        }
        if (w == RtfWord::U) {
            int code = param.value_or(0);
            if (code < 0)
                code += 65536;
            if (code >= 0 && code <= 0xFFFF)
                unicodeCharacter(char16_t(code));
            unicodeFallback_ = std::max(0, g.unicodeSkip);
            return;
        }
        skipFallback();
        if (w == RtfWord::Par || w == RtfWord::Sect || w == RtfWord::Page || w == RtfWord::Row)
            paragraph();
        else if (w == RtfWord::Line)
            character(QChar(QChar::LineSeparator));
        else if (w == RtfWord::Tab || w == RtfWord::Cell)
            character(QChar(u'\t'));
        else if (w == RtfWord::Emdash)
            character(QChar(u'\u2014'));
        else if (w == RtfWord::Endash)
            character(QChar(u'\u2013'));
        else if (w == RtfWord::Bullet)
            character(QChar(u'\u2022'));
        else if (w == RtfWord::Lquote)
            character(QChar(u'\u2018'));
        else if (w == RtfWord::Rquote)
            character(QChar(u'\u2019'));
        else if (w == RtfWord::Ldblquote)
            character(QChar(u'\u201C'));
        else if (w == RtfWord::Rdblquote)
            character(QChar(u'\u201D'));
        else if (w == RtfWord::Bold)
            g.ch.bold = p != 0;
        else if (w == RtfWord::Italic)
            g.ch.italic = p != 0;
        else if (w == RtfWord::Underline)
            g.ch.underline = p != 0;
        else if (w == RtfWord::UnderlineNone)
            g.ch.underline = false;
        else if (w == RtfWord::Strike)
            g.ch.strike = p != 0;
        else if (w == RtfWord::FontSize)
            g.ch.halfPoints = param ? std::clamp(p, 2, 3276) : 24;
        else if (w == RtfWord::Font)
            fontWord(param.value_or(0));
        else if (w == RtfWord::ColourIndex)
            g.ch.colour = std::max(0, param.value_or(0));
        else if (w == RtfWord::Plain) {
            g.ch = CharState{};
            g.ch.font = defaultFont_;
        } else if (w == RtfWord::UnicodeSkip)
            g.unicodeSkip = std::clamp(param.value_or(1), 0, 16);
        else if (w == RtfWord::DefaultFont)
            defaultFont_ = std::max(0, param.value_or(0)), g.ch.font = defaultFont_;
        else if (w == RtfWord::DefaultTab)
            setDefaultTab(param.value_or(720));
        else if (w == RtfWord::AnsiCodePage)
            setCodePage(param.value_or(1252));
        else if (w == RtfWord::Mac)
            setCodePage(10000);
        else if (w == RtfWord::Pc)
            setCodePage(437);
        else if (w == RtfWord::Pca)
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

    void fontTableWord(RtfWord w, std::optional<int> param) {
        if (w == RtfWord::FontCharset)
            fontCharset_ = param.value_or(-1);
        else if (w == RtfWord::FontSwiss)
            fontHint_ = QFont::SansSerif;
        else if (w == RtfWord::FontRoman)
            fontHint_ = QFont::Serif;
        else if (w == RtfWord::FontModern)
            fontHint_ = QFont::Monospace;
        else if (w == RtfWord::FontScript)
            fontHint_ = QFont::Cursive;
        else if (w == RtfWord::FontDecor)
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

    void colourTableWord(RtfWord w, int value) {
        const int v = std::clamp(value, 0, 255);
        if (w == RtfWord::Red)
            colour_.setRed(v), colourStarted_ = true;
        else if (w == RtfWord::Green)
            colour_.setGreen(v), colourStarted_ = true;
        else if (w == RtfWord::Blue)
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
            put(symbolCharacter(byte));
            return;
        }
        if (page == kPrivatePage) {
            put(privateCharacter(byte));
            return;
        }
        if (!decoders_.decoderFor(page)) {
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
        const QString text = decoders_.decoderFor(bytesPage_)->decode(bytes_);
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
    CodePageDecoders decoders_;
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
