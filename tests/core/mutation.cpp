/*
 * Turns a seed text into a mutant by applying one to four random edits in place to a copy of it.
 * Every choice comes from the single mt19937 member, so the mutants depend only on the
 * constructor's seed and the order of mutate calls. mutate picks each edit kind by weight, and
 * each edit uses position() to choose an offset. Every edit also copes with an empty text: it
 * either returns early or works on an empty range.
 */
#include "tests/core/mutation.h"

#include <array>

namespace qorvel::testing {
namespace {

// Bytes that mean something to the readers: digits, separators, signs, the update document's tag and
// list marks, a GBK lead byte, a zero and a high byte.
constexpr std::string_view kTellingBytes("0123456789 \t\r\n-+:$.\xB6\xFF\x00x", 23);

// Numbers at and beyond every range the readers check.
constexpr std::array<std::string_view, 14> kExtremeNumbers = {"-1",
                                                              "0",
                                                              "00",
                                                              "99",
                                                              "100",
                                                              "262",
                                                              "-250",
                                                              "255",
                                                              "256",
                                                              "2147483647",
                                                              "2147483648",
                                                              "-2147483649",
                                                              "99999999999999999999",
                                                              "9999999"};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string Mutator::mutate(std::string_view seed) {
    std::string text(seed);
    // random_() % 4 lies in 0..3, so a mutant gets 1..4 edits; a draw of 7, for example, gives 1 +
    // 3 = 4 edits.
    const int edits = 1 + static_cast<int>(random_() % 4);
    for (int e = 0; e < edits; ++e) {
        // Three of the eight outcomes replace a number and each other kind gets one, so number
        // replacement is drawn three times as often as any other edit.
        switch (random_() % 8) {
            case 0:
                flipBit(text);
                break;
            case 1:
                insertByte(text);
                break;
            case 2:
                dropBytes(text);
                break;
            case 3:
            case 4:
            case 5:
                replaceNumber(text);
                break;
            case 6:
                repeatOrDropLine(text);
                break;
            default:
                cutTail(text);
                break;
        }
    }
    return text;
}

// Gives an index below size, or 0 for an empty text. Callers that may act at the very end pass
// size + 1 so that the end itself can be picked.
std::size_t Mutator::position(std::size_t size) {
    return size == 0 ? 0 : random_() % size;
}

void Mutator::flipBit(std::string& text) {
    if (text.empty()) return;
    // Shifting 1 by 0..7 picks one of the masks 1..128; XOR changes that single bit and leaves the
    // length as it is.
    text[position(text.size())] ^= static_cast<char>(1u << (random_() % 8));
}

void Mutator::insertByte(std::string& text) {
    // position(size + 1) lets the byte go before any existing byte or after the last one; on an
    // empty text it lands at 0.
    text.insert(text.begin() + static_cast<std::ptrdiff_t>(position(text.size() + 1)),
                kTellingBytes[random_() % kTellingBytes.size()]);
}

void Mutator::dropBytes(std::string& text) {
    if (text.empty()) return;
    const std::size_t at = position(text.size());
    // erase clamps the count to what remains, so asking for up to four bytes near the end drops
    // only the tail.
    text.erase(at, 1 + random_() % 4);
}

// Replaces the run of digits around a random position (with its sign) by an extreme number.
void Mutator::replaceNumber(std::string& text) {
    // The scan only moves forward, so if no digit lies at or after the chosen position the text
    // stays unchanged, even when digits lie before it.
    std::size_t at = position(text.size());
    while (at < text.size() && !isDigit(text[at])) ++at;
    if (at >= text.size()) return;
    std::size_t from = at, to = at;
    while (from > 0 && isDigit(text[from - 1])) --from;
    // A sign right before the digits is taken in too. In "ab -12 cd" with the scan stopping at '1'
    // (index 4), from becomes 3 and to becomes 6, so "-12" is replaced whole.
    if (from > 0 && (text[from - 1] == '-' || text[from - 1] == '+')) --from;
    while (to < text.size() && isDigit(text[to])) ++to;
    text.replace(from, to - from, kExtremeNumbers[random_() % kExtremeNumbers.size()]);
}

void Mutator::repeatOrDropLine(std::string& text) {
    const std::size_t at = position(text.size());
    // rfind includes the position itself, so a position on a newline makes begin at + 1 while end
    // becomes at + 1, and the edit then has an empty line to work with.
    const std::size_t begin = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
    std::size_t end = text.find('\n', at);
    // end takes in the newline, so a repeated line brings its own separator; a last line without
    // one runs to the end of the text.
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string line = text.substr(begin, end - begin);
    // Inserting the copy at begin doubles the line; the other branch removes it together with its
    // newline.
    if (random_() % 2)
        text.insert(begin, line);
    else
        text.erase(begin, end - begin);
}

void Mutator::cutTail(std::string& text) {
    // The new length is anywhere from 0 to the full size, so the cut can empty the text or leave
    // it unchanged.
    text.resize(position(text.size() + 1));
}

}  // namespace qorvel::testing
