#include "core/draws/sample_folder.h"

#include <vector>

#include "core/draws/draw_text.h"
#include "core/text/file_io.h"
#include "core/types/lottery_type.h"
#include "core/workspace/workspace.h"

namespace qorvel {
namespace fs = std::filesystem;

namespace {

LotteryTypeTable sampleTypeTable() {
    LotteryTypeTable table = defaultLotteryTypeTable();
    table.slots[0].name = "双色球";
    LotteryType& dlt = table.slots[1];
    dlt.name = "超级大乐透";
    dlt.mainCount = 5;
    dlt.mainTo = 35;
    dlt.specialCount = 2;
    dlt.specialTo = 12;
    return table;
}

}  // namespace

Status createSampleFolder(const fs::path& folder, const fs::path& ssqHistory, const fs::path& dltHistory) {
    Workspace ws;
    ws.programFolder = folder;
    if (fs::exists(ws.file("database\\cps.typ"))) return {};

    const LotteryTypeTable table = sampleTypeTable();
    // Both histories are read before anything is written, so a missing or damaged sample leaves the folder
    // as new as it was.
    const fs::path histories[] = {ssqHistory, dltHistory};
    std::vector<DrawFields> draws[2];
    for (int slot = 0; slot < 2; ++slot) {
        const fs::path& source = histories[slot];
        auto bytes = readFileBytes(source);
        if (!bytes) return Failure{bytes.error()};
        Result<ParsedDrawText> parsed = parseDrawText(*bytes, typeParamsFrom(table.slots[slot], true));
        if (!parsed) return Failure{source.string() + ": " + parsed.error()};
        draws[slot] = std::move(parsed->draws);
    }
    for (int slot = 0; slot < 2; ++slot) {
        DrawStore store;
        store.setFileName(drawFilePath(ws.programFolder, slot));
        loadDrawsIntoStore(store, draws[slot]);
        if (Status saved = store.sortAndSave(); !saved) return saved;
    }
    // The type table goes last: its presence marks a finished folder.
    return saveLotteryTypes(ws.file("database\\cps.typ"), table);
}

}  // namespace qorvel
