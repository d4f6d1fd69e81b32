/*
 * Checks readTicketText, which reads dash-separated groups for the main or special zone of a
 * workspace and returns the numbers in ascending order or an error. Also checks ticketZoneCount,
 * the number of groups each zone takes.
 */
#include "core/combos/ticket_text.h"

#include <gtest/gtest.h>

#include "tests/core/combos/combo_test_support.h"

namespace qorvel {
namespace {

TEST(ReadTicketText, NumbersOfTheZoneAscendingOrWhyNot) {
    // Five of 35 with two specials of 1..12.
    auto ws = testing::makeWorkspace(5, 35, {});
    ws->params.specialCount = 2;
    ws->params.specialTo = 12;
    const struct {
        const char* text;
        TicketZone zone;
        std::vector<int> numbers;  // empty: refused
        const char* error;         // the exact message when given
    } cases[] = {
        {"32-22-15-08-01", TicketZone::Main, {1, 8, 15, 22, 32}, ""},
        {"05-03", TicketZone::Special, {3, 5}, ""},
        {"01-02-03-04-04", TicketZone::Main, {}, "同一组号中的号码不能重复"},
        {"07-07", TicketZone::Special, {}, "同一组号中的号码不能重复"},
        {"01-02-03-04-36", TicketZone::Main, {}, ""},  // beyond the main range
        {"00-02-03-04-05", TicketZone::Main, {}, ""},  // below it
        {"01-13", TicketZone::Special, {}, ""},        // beyond the special range
        {"01-02-03-04", TicketZone::Main, {}, ""},     // a group missing
        {"01-0x-03-04-05", TicketZone::Main, {}, ""},  // not a number
    };
    for (const auto& c : cases) {
        const TicketInput input = readTicketText(c.text, *ws, c.zone);
        EXPECT_EQ(input.numbers, c.numbers) << c.text;
        // The error is set exactly when no numbers come back. Repeated numbers give a fixed
        // message; out-of-range, missing or non-numeric groups give some other message.
        EXPECT_EQ(input.error.empty(), !c.numbers.empty()) << c.text;
        if (*c.error) {
            EXPECT_EQ(input.error, c.error) << c.text;
        }
    }
}

TEST(TicketZoneCount, SpecialGroupsHoldOneOrTwoNumbers) {
    auto ws = testing::makeWorkspace(6, 33, {});
    // The main zone takes as many groups as the main count, 6 here. The special zone takes 1 group
    // for zero or one special and 2 for two or three.
    EXPECT_EQ(ticketZoneCount(*ws, TicketZone::Main), 6);
    for (const auto& [specials, expected] : {std::pair{0, 1}, {1, 1}, {2, 2}, {3, 2}}) {
        ws->params.specialCount = specials;
        EXPECT_EQ(ticketZoneCount(*ws, TicketZone::Special), expected) << specials;
    }
}

}  // namespace
}  // namespace qorvel
