// Argument helpers of the determinant and conversion view commands: "--name value" options, switches and
// words, whole numbers and lists from options, the exit statuses of a bad argument and of a refusal, and
// the hand-over record a command prints instead of opening the dissection.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "draws/t_s_dm.h"
#include "engine/dissection_input.h"

namespace qorvel::cli {

constexpr int kBadArgumentExit = 2;
constexpr int kRefusedExit = 3;

struct OptionArgs {
    std::map<std::string, std::string> options;
    std::set<std::string> flags;
    std::vector<std::string> words;
    std::string error;
    bool has(const std::string& name) const { return options.count(name) > 0; }
    bool flag(const std::string& name) const { return flags.count(name) > 0; }
};

OptionArgs parseOptions(const std::vector<std::string>& args, std::initializer_list<const char*> valued,
                        std::initializer_list<const char*> switches);

// One line on stderr; the bad-argument status.
int badArgument(CliContext& ctx, const std::string& message);
// The message a page shows instead of a result; the refusal status.
int refused(CliContext& ctx, const std::string& message);

// A whole number within [low, high] from an option, or the fallback when the option is absent; nothing
// and an error text when it is not such a number.
std::optional<int> boundedOption(const OptionArgs& a, const std::string& name, int low, int high,
                                 int fallback, std::string& error);
// Comma-separated whole numbers; nothing when one is not.
std::optional<std::vector<int>> wholeNumberList(const std::string& text);

// "title", "range" and one "ISSUE	VALUE" line per draw of the history.
void printHandOver(std::ostream& out, const DissectionInput& input, const t_s_dm& store);

}  // namespace qorvel::cli
