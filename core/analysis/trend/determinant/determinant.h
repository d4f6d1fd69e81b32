// Determinant: a matrix of C columns and R rows in which the main numbers are laid out in a chosen order,
// with the regular and random orders, the cell texts of the design dialog, the matrix files (*.jz) and
// the list of built-in determinants "save\hnssort.txt".
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/text/result.h"

namespace qorvel {

struct Workspace;

constexpr int kMatrixCells = 100;       // positions of an order; C × R never exceeds it
constexpr int kMatrixMaxSide = 10;      // columns and rows are 1…10
constexpr int kEmptyCell = 99;          // shows nothing and no draw hits it
constexpr int kUnselectableCell = 100;  // only a random 10 × 10 order holds it: shown, never hit
constexpr int kBuiltInDeterminants = 10;

inline constexpr const char* kRegularDeterminantName = "常规行列式";
inline constexpr const char* kRandomDeterminantName = "随机行列式";
inline constexpr const char* kCustomDeterminantText = "自定义行列式";
inline constexpr const char* kBuiltInDeterminantPrefix = "内置行列式";
inline constexpr const char* kDeterminantListFile = "save\\hnssort.txt";
inline constexpr const char* kEmptyCellText = "空";

using MatrixOrder = std::array<uint8_t, kMatrixCells>;

struct Determinant {
    std::string name = kRegularDeterminantName;
    int columns = 5;
    int rows = 5;
    MatrixOrder order{};  // position (i − 1) × C + j is order[(i − 1) × C + j − 1]

    Determinant();
    // The number in row i, column j (both from 1).
    int cell(int row, int column) const {
        return order[static_cast<std::size_t>((row - 1) * columns + column - 1)];
    }
    int cellCount() const { return columns * rows; }
};

// 1, 2, …, 100.
MatrixOrder regularOrder();

// The regular order with positions 1…N (N = C × R) shuffled: for p = 1…N in turn, position p is exchanged
// with position 1 + random(N), the random numbers coming from a generator seeded with `seed`.
MatrixOrder randomOrder(int columns, int rows, uint32_t seed);

// A cell chooser's text as the matrix file and the order take it: "空" is "99", a text shorter than two
// characters gets a leading "0", a longer one keeps its last two characters.
std::string normaliseCellText(const std::string& text);
// The value of a normalised cell text; -1 when it is not two decimal digits.
int normalisedCellValue(const std::string& normalised);

// Reads a matrix file over `into`: its name, C and R, and the values it holds (at most 100, stopping at the
// first token that is not an integer); positions the file does not reach keep their value. Values are kept
// as bytes (300 becomes 44). Fails when the file cannot be read or its C or R is not 1…10; `into` is then
// unchanged.
Status readMatrixFile(const std::filesystem::path& path, Determinant& into);
Status parseMatrixLines(const std::vector<std::string>& lines, Determinant& into);

// The lines of a matrix file: name, C, R, then R lines of C cells, each two digits and a blank.
std::vector<std::string> matrixFileLines(const Determinant& d);
Status writeMatrixFile(const std::filesystem::path& path, const Determinant& d);

// "save\inthns" + k + ".jz", k = 1…10.
std::string builtInDeterminantFile(int k);
// "常规行列式" and the ten default names "内置行列式1" … "内置行列式10".
std::vector<std::string> defaultDeterminantList();

// The determinant list, every line of "save\hnssort.txt" in file order; the file is written with the
// defaults when missing. Fails when the file exists but cannot be read (it is left alone) or is missing
// and cannot be written; the caller then works with the defaults.
Result<std::vector<std::string>> loadDeterminantList(const Workspace& ws);
// Rewrites the list: "常规行列式", then the built-in names.
Status writeDeterminantList(const Workspace& ws, const std::vector<std::string>& builtInNames);

}  // namespace qorvel
