// Mutated copies of sound files for the mutation tests: each mutant is a seed text with a few random edits
// of the kinds a damaged, foreign or hand-edited file shows — bytes flipped, inserted or lost, numbers
// replaced by signed, huge or out-of-range ones, lines repeated or dropped, the tail cut off. A fixed seed
// makes every run meet the same mutants, so a failure can be replayed.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace qorvel::testing {

class Mutator {
  public:
    explicit Mutator(uint32_t seed) : random_(seed) {}

    // The seed text with one to four edits.
    std::string mutate(std::string_view seed);

  private:
    std::size_t position(std::size_t size);
    void flipBit(std::string& text);
    void insertByte(std::string& text);
    void dropBytes(std::string& text);
    void replaceNumber(std::string& text);
    void repeatOrDropLine(std::string& text);
    void cutTail(std::string& text);

    std::mt19937 random_;
};

}  // namespace qorvel::testing
