// Runs the command-line tool in process and captures what it prints.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qorvel::testing {

struct CliRun {
    int status = 0;
    std::string out;
    std::string err;
};

CliRun runTool(const std::vector<std::string>& args);

// What a command printed, one entry a line.
std::vector<std::string> outputLines(const std::string& text);

// Writes draws as a draw store: little-endian 204-byte records, the issue and the numbers first, every other
// field 0. For stores the text history of --draws would refuse (a damaged or foreign file).
void writeDrawStore(const std::filesystem::path& file, const std::vector<std::vector<int32_t>>& draws);

// A fresh folder removed with the object.
class CliTempDir {
  public:
    CliTempDir();
    ~CliTempDir();
    std::string str() const { return path_.string(); }
    std::filesystem::path operator/(const std::string& rel) const { return path_ / rel; }

  private:
    std::filesystem::path path_;
};

// Five draws of a six-of-33 type with one special number from 1 to 16. Main sums 21 42 21 105 33; first
// numbers 1 2 1 5 3; special numbers 07 03 09 01 07.
inline constexpr const char* kFiveDraws =
    "2020001 01 02 03 04 05 06 07\n"
    "2020002 02 04 06 08 10 12 03\n"
    "2020003 01 02 03 04 05 06 09\n"
    "2020004 05 10 15 20 25 30 01\n"
    "2020005 03 04 05 06 07 08 07\n";
// The type parameters of those draws for --type-params.
inline constexpr const char* kSixOf33 = "6,1,33,1,1,16";

// Commands run on kFiveDraws, written to a fresh folder as "h.txt" and read with --draws.
class FiveDrawsTest : public ::testing::Test {
  protected:
    void SetUp() override;
    // Runs `args` after the history and type options; `typeParams` is the type the history is read as.
    CliRun runOnHistory(const std::vector<std::string>& args, const char* typeParams = kSixOf33) const;
    // Writes `text` to `name` in the folder and returns the file's path.
    std::string file(const std::string& name, const std::string& text) const;

    CliTempDir dir;
};

}  // namespace qorvel::testing
