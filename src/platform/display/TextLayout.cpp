/*
 * Shapes the text once into glyphs measured in ems, then breaks and measures those glyphs at ever
 * smaller sizes until they fit. The constructor drives it all: `widestWord` decides beforehand
 * whether words may be split, and each round of the loop has `arrange` rebuild the lines and the
 * box from the same glyphs, through `wrap` where lines break at a width. The line ranges index
 * into `glyphs`, which must therefore stay as it is once shaped.
 */
#include "platform/display/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Strings.h"

namespace platform {
namespace {

constexpr double SHRINK_STEP = 0.97;
/// Below this many pixels a text is of no use, so it spills over instead.
constexpr double SMALLEST_SHRUNK_SIZE = 8;
/// A word that does not fit a line even at this scale, an address say, is split rather than shrunk.
constexpr double SMALLEST_SCALE_FOR_A_WORD = 0.75;
constexpr double TOLERANCE = 1e-6;

// The pair "\r\n" has to go first, or it would become two line feeds and leave an empty line
// between paragraphs.
std::vector<std::string> paragraphsOf(std::string_view text) {
    return split(replaceAll(replaceAll(replaceAll(text, "\r\n", "\n"), "\r", "\n"), "\t", " "), '\n');
}

}  // namespace

TextLayout::TextLayout(const TextRequest& request) : font(Fonts::getFont(request.format.font)) {
    std::vector<Line> paragraphs;
    for (const std::string& text : paragraphsOf(request.text)) {
        const std::size_t begin = glyphs.size();
        const double length = font->typeface->shape(text, glyphs);
        paragraphs.push_back({begin, glyphs.size(), length});
    }

    const double fullSize = std::max(request.format.size * font->sizeFactor, font->minimumSize);
    const double word = widestWord(paragraphs) * fullSize * font->squeeze;
    // With a width of 100, a word of 120 pixels needs 120 * 0.75 + 2 = 92 and stays whole, while
    // one of 140 needs 107 and may be split.
    const bool splitWords =
        request.width && word * (request.shrinkToFit ? SMALLEST_SCALE_FOR_A_WORD : 1) + 2 * GUTTER > *request.width;
    for (;; fitScale *= SHRINK_STEP) {
        size = fullSize * fitScale;
        arrange(request, paragraphs, splitWords);
        // Stops before a step would go below the smallest size: from 10 pixels the last try is
        // about 8.08, as the next would be 7.84. Written as a negation so that a NaN size ends the
        // loop too.
        if (!overflows || !request.shrinkToFit || !(size * SHRINK_STEP >= SMALLEST_SHRUNK_SIZE)) break;
    }
}

void TextLayout::arrange(const TextRequest& request, const std::vector<Line>& paragraphs, bool splitWords) {
    emWidth = size * font->squeeze;
    lines.clear();
    for (const Line& paragraph : paragraphs) {
        if (request.wordWrap && request.width) {
            // The room is in ems, like the advances: a width of 102 at 20 pixels to an em leaves
            // 5.
            wrap(paragraph, (*request.width - 2 * GUTTER) / emWidth + TOLERANCE, splitWords);
        } else {
            lines.push_back(paragraph);
        }
    }

    const double lineHeight = size * font->lineHeight;
    lineStep = lineHeight + request.format.leading;
    // Relies on at least one line, since the subtraction is unsigned; `wrap` adds one even for an
    // empty paragraph.
    const double aboveLast = lineStep * static_cast<double>(lines.size() - 1);
    const double letters = std::ranges::max(lines, {}, &Line::width).width * emWidth;
    width = letters > 0 ? letters + 2 * GUTTER : 0;
    height = aboveLast + lineHeight;
    // The air above and below the letters may stick out of the box.
    overflows = width > request.width.value_or(width) + TOLERANCE ||
                (request.height && letters > 0 && aboveLast + size > *request.height + TOLERANCE);
}

// Fills lines greedily. With advances of 1 and room for 3, "ab cd" passes the room at "c", goes
// back to "ab" and starts the next line at "cd". Spaces at a break belong to neither line.
void TextLayout::wrap(const Line& paragraph, double room, bool splitWords) {
    std::size_t begin = paragraph.begin;
    do {
        Line line{begin, begin, 0};  // Up to the last letter that fits.
        std::optional<Line> wholeWords;
        double pen = 0;
        std::size_t index = begin;
        for (; index < paragraph.end; ++index) {
            pen += glyphs[index].advance;
            if (glyphs[index].isSpace) {
                // Leading spaces alone are no word to break after.
                if (line.end > begin) wholeWords = line;
            } else if (pen > room && (wholeWords || (splitWords && line.end > begin))) {
                break;
            } else {
                line = {begin, index + 1, pen};
            }
        }
        const bool broken = index < paragraph.end;
        lines.push_back(broken ? wholeWords.value_or(line) : line);
        begin = broken ? lines.back().end : paragraph.end;
        while (begin < paragraph.end && glyphs[begin].isSpace) ++begin;
    } while (begin < paragraph.end);
}

double TextLayout::widestWord(const std::vector<Line>& paragraphs) const {
    double widest = 0;
    for (const Line& paragraph : paragraphs) {
        double word = 0;
        for (std::size_t index = paragraph.begin; index < paragraph.end; ++index) {
            word = glyphs[index].isSpace ? 0 : word + glyphs[index].advance;
            widest = std::max(widest, word);
        }
    }
    return widest;
}

}  // namespace platform
