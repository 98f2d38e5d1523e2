/*
 * Checks the text that Format gives for each style of placeholder, and what it does when an
 * argument is lacking.
 */
#include "engine/core/format.h"

#include "support/engine_fixture.h"

namespace merrodale {
namespace {

TEST(Format, FillsPlaceholdersInEachStyle) {
    // Rounding follows the decimal digits: 2.675 gives 2.68 although its binary value lies
    // slightly below. A result that rounds to zero loses its minus sign, and 999.5 gains a
    // separator as it rounds up.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1} of {0:00}", 2, "one"), "one of 02"},
        {Format("{0} {1}", 0.1 + 0.2, 1.045f), "0.3 1.045"},
        {Format("{0}", std::int64_t{9223372036854775807}), "9223372036854775807"},
        {Format("{0:n1}", 1234567.25), "1,234,567.3"},
        {Format("{0:n0}", 999.5), "1,000"},
        {Format("{0:p0} {0:P}", 0.15f), "15% 15.00%"},
        {Format("{0:0.##} {1:0.##} {2:0.0}", 2.675, 3.0, -0.004), "2.68 3 0.0"},
        {Format("{0:f1} {1:d3}", -0.05, -7), "-0.1 -007"},
        {Format("{0} {x}", true), "True {x}"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Format, AMissingArgumentIsAnError) {
    ErrorLog errors;
    // The unfilled placeholder stays in the text, so the mistake shows on screen as well as in the
    // log.
    EXPECT_EQ(Format("{0} {1}", 1), "1 {1}");
    EXPECT_EQ(errors.Take().size(), 1u);
}

}  // namespace
}  // namespace merrodale
