// The program folder of the bundled sample histories: slot 0 "双色球" (6 of 1..33 + 1 of 1..16) and slot 1
// "超级大乐透" (5 of 1..35 + 2 of 1..12), every other slot as the defaults. The command line's demo folder
// and the first start of an installed program make it the same way.
#pragma once
#include <filesystem>

#include "core/text/result.h"

namespace qorvel {

// Writes the two histories and then the type table into `folder`. A folder that already holds a type table
// is left as it is, so the user's changes survive. On an error no type table is written, so the folder
// still counts as new.
Status createSampleFolder(const std::filesystem::path& folder, const std::filesystem::path& ssqHistory,
                          const std::filesystem::path& dltHistory);

}  // namespace qorvel
