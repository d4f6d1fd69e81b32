#include "cli/view_options.h"

#include <sstream>

#include "draws/t_s_dm.h"
#include "text/number_text.h"

namespace qorvel::cli {

OptionArgs parseOptions(const std::vector<std::string>& args, std::initializer_list<const char*> valued,
                        std::initializer_list<const char*> switches) {
    OptionArgs parsed;
    const auto listed = [](std::initializer_list<const char*> names, const std::string& a) {
        for (const char* n : names)
            if (a == n) return true;
        return false;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (listed(switches, a)) {
            parsed.flags.insert(a);
        } else if (listed(valued, a)) {
            if (i + 1 >= args.size()) {
                parsed.error = "选项 " + a + " 缺少参数";
                return parsed;
            }
            parsed.options[a] = args[++i];
        } else if (a.rfind("--", 0) == 0) {
            parsed.error = "未知选项: " + a;
            return parsed;
        } else {
            parsed.words.push_back(a);
        }
    }
    return parsed;
}

int badArgument(CliContext& ctx, const std::string& message) {
    *ctx.err << "qorvel-cli: " << message << "\n";
    return kBadArgumentExit;
}

int refused(CliContext& ctx, const std::string& message) {
    *ctx.err << message << "\n";
    return kRefusedExit;
}

std::optional<int> boundedOption(const OptionArgs& a, const std::string& name, int low, int high,
                                 int fallback, std::string& error) {
    const auto it = a.options.find(name);
    if (it == a.options.end()) return fallback;
    const auto v = parseWholeNumber(it->second);
    if (!v || *v < low || *v > high) {
        error =
            name + " 需要" + std::to_string(low) + "到" + std::to_string(high) + "之间的整数: " + it->second;
        return std::nullopt;
    }
    return v;
}

std::optional<std::vector<int>> wholeNumberList(const std::string& text) {
    std::vector<int> values;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (trimBlanks(item).empty()) continue;
        const auto v = parseWholeNumber(item);
        if (!v) return std::nullopt;
        values.push_back(*v);
    }
    return values;
}

void printHandOver(std::ostream& out, const DissectionInput& input, const t_s_dm& store) {
    out << "title\t" << input.title << '\n';
    out << "range\t" << input.seriesMin << '\t' << input.seriesMax << '\n';
    for (std::size_t i = 0; i < input.series.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const int32_t issue = i < input.issues.size() ? input.issues[i] : store.Row(row).fields[0];
        out << issue << '\t' << input.series[i] << '\n';
    }
}

}  // namespace qorvel::cli
