#include "core/workspace/workspace.h"

#include "core/text/file_io.h"

namespace qorvel {

NumberClassTable defaultNumberClassTable() {
    return NumberClassTable{{
        {"尾号", 10, 1},
        {"奇偶", 2, 11},
        {"质合", 2, 13},
        {"小大", 2, 15},
        {"三区", 3, 17},
        {"四区", 4, 20},
        {"除三余数", 3, 24},
        {"除四余数", 4, 27},
    }};
}

std::filesystem::path drawFilePath(const std::filesystem::path& folder, int slot) {
    return programPath(folder, "database\\basedata" + std::to_string(slot) + ".rec");
}

std::filesystem::path Workspace::file(std::string_view relative) const {
    return programPath(programFolder, relative);
}

Status Workspace::loadTypes() {
    Result<LotteryTypeTable> loaded = loadLotteryTypes(file("database\\cps.typ"));
    // The program carries on with the default slots; the caller shows why.
    types = loaded ? std::move(*loaded) : defaultLotteryTypeTable();
    return statusOf(loaded);
}

void Workspace::applyCurrentType(bool forTypeChange) {
    params = typeParamsFrom(types.slots[currentSlot], forTypeChange);
    applyLabelRule(types.slots[currentSlot]);
    zones = buildZoneBounds(params.mainTo);
}

Status Workspace::openMainStore() {
    mainStore.setFileName(drawFilePath(programFolder, currentSlot));
    return mainStore.open();
}

void Workspace::resetDeterminantOrder() {
    for (int i = 0; i < kDeterminantOrderSize; ++i) determinantOrder[i] = static_cast<uint8_t>(i + 1);
}

void Workspace::captureLatestDraw() {
    mainStore.last();
    for (int f = 1; f <= 7; ++f) latestDraw[f - 1] = static_cast<uint8_t>(mainStore.field(f));
}

std::shared_ptr<Workspace> privateWorkspaceCopy(const Workspace& ws) {
    auto copy = std::make_shared<Workspace>(ws);
    copy->comboStore = DrawStore{};
    copy->transformStore = DrawStore{};
    copy->chartStore = DrawStore{};
    copy->mainStore.setFileName({});
    copy->mainStore.setMessageHandler(nullptr);
    return copy;
}

}  // namespace qorvel
