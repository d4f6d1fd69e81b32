/*
 * Implements the shared test helpers: a randomly named temporary folder that is removed with all
 * its contents when the object is destroyed, a draw store filled from integer lists, and the
 * bundled sample history parsed with default type parameters.
 */
#include "tests/core/test_support.h"

#include <random>

#include "core/draws/draw_text.h"
#include "core/text/file_io.h"

namespace qorvel::testing {

TempDir::TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("qorvel-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(path_, ec);
}

void fillStore(DrawStore& store, const std::vector<std::vector<int>>& draws) {
    std::vector<DrawFields> records;
    for (const auto& d : draws) {
        DrawFields f{};
        // Values beyond the record's fields are dropped; fields with no value stay zero.
        for (std::size_t i = 0; i < d.size() && i < f.size(); ++i) f[i] = d[i];
        records.push_back(f);
    }
    loadDrawsIntoStore(store, records);
}

std::vector<DrawFields> sampleSsqDraws() {
    auto bytes = readFileBytes(QORVEL_SAMPLE_DIR "/ssq.txt");
    return parseDrawText(bytes.value_or(""), TypeParams{})->draws;
}

}  // namespace qorvel::testing
