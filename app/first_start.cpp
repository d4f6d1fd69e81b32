#include "app/first_start.h"

#include <QString>

#include "app/app_state.h"
#include "core/draws/sample_folder.h"
#include "core/workspace/program_folder.h"
#include "ui/platform.h"

namespace qorvel {
namespace {

constexpr const char* kOfferTitle = "首次启动";
constexpr const char* kOfferText =
    "这是第一次启动，还没有任何开奖数据。\n是否载入随带的样例历史数据（双色球、超级大乐透）？\n"
    "选“否”则从默认的彩种开始。";

}  // namespace

void offerSampleHistories(const std::filesystem::path& programFolder, QWidget* parent) {
    const std::optional<SampleHistories> samples =
        sampleHistoriesToOffer(programFolderFacts(), programFolder);
    if (!samples) return;
    if (!askYesNo(QString::fromUtf8(kOfferText), QString::fromUtf8(kOfferTitle), parent)) return;
    if (Status created = createSampleFolder(programFolder, samples->ssq, samples->dlt); !created)
        showMessage(fromUtf8(created.error()), parent);
}

}  // namespace qorvel
