// The arguments of the view commands: "--name value" options, "--flag" switches and positional words, the
// checks every view command makes of them, and the printing of a hand-over to the dissection page.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "core/engine/dissection_input.h"

namespace qorvel::cli {

// Exit statuses of the view commands: a bad argument, and a message the page shows instead of a result.
constexpr int kBadArgumentStatus = 2;
constexpr int kPageMessageStatus = 3;

// One line on stderr and the bad-argument status.
int badArgument(CliContext& ctx, const std::string& message);
// The page's message as it shows it, on stderr, and its status.
int pageMessage(CliContext& ctx, const std::string& message);

struct ViewArgs {
    std::map<std::string, std::string> options;
    std::set<std::string> flags;
    std::vector<std::string> words;
    std::string error;
    bool has(const std::string& name) const { return options.count(name) > 0; }
    bool flag(const std::string& name) const { return flags.count(name) > 0; }
    // The option's value, or the fallback when it is absent.
    std::string value(const std::string& name, const std::string& fallback) const {
        const auto it = options.find(name);
        return it == options.end() ? fallback : it->second;
    }
};

ViewArgs parseViewArgs(const std::vector<std::string>& args, std::initializer_list<const char*> valued,
                       std::initializer_list<const char*> switches);

// A whole number within [low, high] from an option, or the fallback when the option is absent.
std::optional<int> boundedOption(const ViewArgs& a, const std::string& name, int low, int high, int fallback,
                                 std::string& error);

// The row of an issue given by an option (the fallback when absent); 0 and an error text when the issue
// is not a number or not in the history.
int issueRowOption(const ViewArgs& a, const char* name, const DrawStore& store, int fallback,
                   std::string& error);

// The refusal of a range whose --to issue comes before its --from issue, where the user gave either end
// (a table over no draws would otherwise pass for a result); empty for a range in order.
std::string reversedRangeError(const ViewArgs& a, int fromRow, int toRow);

std::string joinTabs(const std::vector<std::string>& cells);

// Comma-separated whole numbers; "all" (or an empty item) stands for `anyValue` where allowAll is set.
std::optional<std::vector<int>> numberList(const std::string& text, bool allowAll, int anyValue = -1);

// Comma-separated whole numbers, empty items skipped.
std::optional<std::vector<int>> wholeNumberList(const std::string& text);

// A hand-over to the dissection page: "title", "range" and one "ISSUE VALUE" line per value. The issues
// are the input's own, else those of the store's rows in order.
void printHandOver(std::ostream& out, const DissectionInput& input, const DrawStore& store);

}  // namespace qorvel::cli
