#include "documents/rtfwords.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace qx::documents {

namespace {

struct Entry {
    std::string_view name;
    RtfWord word;
};

constexpr RtfWord kSkip = RtfWord::SkippedDestination;

// Sorted by the bytes of the name (upper case before lower case), as the look-up needs.
constexpr std::array kWords{
    Entry{"annotation", kSkip},
    Entry{"ansicpg", RtfWord::AnsiCodePage},
    Entry{"atnauthor", kSkip},
    Entry{"atnid", kSkip},
    Entry{"author", kSkip},
    Entry{"b", RtfWord::Bold},
    Entry{"bin", RtfWord::Bin},
    Entry{"bkmkend", kSkip},
    Entry{"bkmkstart", kSkip},
    Entry{"blipuid", kSkip},
    Entry{"blue", RtfWord::Blue},
    Entry{"bullet", RtfWord::Bullet},
    Entry{"buptim", kSkip},
    Entry{"cell", RtfWord::Cell},
    Entry{"cf", RtfWord::ColourIndex},
    Entry{"colorschememapping", kSkip},
    Entry{"colortbl", RtfWord::ColorTable},
    Entry{"comment", kSkip},
    Entry{"creatim", kSkip},
    Entry{"datastore", kSkip},
    Entry{"deff", RtfWord::DefaultFont},
    Entry{"deftab", RtfWord::DefaultTab},
    Entry{"doccomm", kSkip},
    Entry{"docvar", kSkip},
    Entry{"emdash", RtfWord::Emdash},
    Entry{"endash", RtfWord::Endash},
    Entry{"f", RtfWord::Font},
    Entry{"fcharset", RtfWord::FontCharset},
    Entry{"fdecor", RtfWord::FontDecor},
    Entry{"filetbl", kSkip},
    Entry{"fldinst", kSkip},
    Entry{"fmodern", RtfWord::FontModern},
    Entry{"fonttbl", RtfWord::FontTable},
    Entry{"footer", kSkip},
    Entry{"footerf", kSkip},
    Entry{"footerl", kSkip},
    Entry{"footerr", kSkip},
    Entry{"footnote", kSkip},
    Entry{"froman", RtfWord::FontRoman},
    Entry{"fs", RtfWord::FontSize},
    Entry{"fscript", RtfWord::FontScript},
    Entry{"fswiss", RtfWord::FontSwiss},
    Entry{"generator", kSkip},
    Entry{"green", RtfWord::Green},
    Entry{"header", kSkip},
    Entry{"headerf", kSkip},
    Entry{"headerl", kSkip},
    Entry{"headerr", kSkip},
    Entry{"i", RtfWord::Italic},
    Entry{"info", kSkip},
    Entry{"keywords", kSkip},
    Entry{"latentstyles", kSkip},
    Entry{"ldblquote", RtfWord::Ldblquote},
    Entry{"line", RtfWord::Line},
    Entry{"listoverridetable", kSkip},
    Entry{"listtable", kSkip},
    Entry{"lquote", RtfWord::Lquote},
    Entry{"mac", RtfWord::Mac},
    Entry{"mmathPr", kSkip},
    Entry{"nonshppict", kSkip},
    Entry{"object", kSkip},
    Entry{"operator", kSkip},
    Entry{"page", RtfWord::Page},
    Entry{"par", RtfWord::Par},
    Entry{"pc", RtfWord::Pc},
    Entry{"pca", RtfWord::Pca},
    Entry{"pgdsctbl", kSkip},
    Entry{"pict", kSkip},
    Entry{"plain", RtfWord::Plain},
    Entry{"pn", kSkip},
    Entry{"printim", kSkip},
    Entry{"private", kSkip},
    Entry{"rdblquote", RtfWord::Rdblquote},
    Entry{"red", RtfWord::Red},
    Entry{"revtbl", kSkip},
    Entry{"revtim", kSkip},
    Entry{"row", RtfWord::Row},
    Entry{"rquote", RtfWord::Rquote},
    Entry{"rsidtbl", kSkip},
    Entry{"rxe", kSkip},
    Entry{"sect", RtfWord::Sect},
    Entry{"shp", kSkip},
    Entry{"strike", RtfWord::Strike},
    Entry{"stylesheet", kSkip},
    Entry{"subject", kSkip},
    Entry{"tab", RtfWord::Tab},
    Entry{"tc", kSkip},
    Entry{"template", kSkip},
    Entry{"themedata", kSkip},
    Entry{"title", kSkip},
    Entry{"txe", kSkip},
    Entry{"u", RtfWord::U},
    Entry{"uc", RtfWord::UnicodeSkip},
    Entry{"ul", RtfWord::Underline},
    Entry{"ulnone", RtfWord::UnderlineNone},
    Entry{"userprops", kSkip},
    Entry{"xe", kSkip},
    Entry{"xmlnstbl", kSkip},
};

static_assert(std::is_sorted(kWords.begin(), kWords.end(),
                             [](const Entry& a, const Entry& b) { return a.name < b.name; }) &&
                  std::adjacent_find(kWords.begin(), kWords.end(),
                                     [](const Entry& a, const Entry& b) {
                                         return a.name == b.name;
                                     }) == kWords.end(),
              "the control words are sorted and each is there once");

} // namespace

RtfWord rtfWord(QByteArrayView word) {
    const std::string_view w(word.data(), size_t(word.size()));
    const auto it = std::lower_bound(kWords.begin(), kWords.end(), w,
                                     [](const Entry& e, std::string_view v) { return e.name < v; });
    return it != kWords.end() && it->name == w ? it->word : RtfWord::Other;
}

} // namespace qx::documents
