// The first start of an installed program: it offers the bundled sample histories before anything else is
// loaded; declining leaves the defaults.
#pragma once
#include <filesystem>

class QWidget;

namespace qorvel {

void offerSampleHistories(const std::filesystem::path& programFolder, QWidget* parent);

}  // namespace qorvel
