/*
 * Turns second counts, dates and prices into the short texts shown to the player, and decides when
 * a day's counters start afresh. The countdown methods all split their seconds through one helper
 * and then pick a pattern by the largest unit that is not zero. The key that ToIntervalDateString
 * writes is the one StartsAfreshOn parses, so the two must keep the same order and dashes.
 */
#include "infrastructure/helpers/helper.h"

#include <cstdio>

#include "engine/core/format.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/helpers/text_icons.h"

namespace merrodale {

namespace {

// Splits a count into days and what is left within the day: 90061 gives 1 day, 1 hour, 1 minute, 1
// second. Zero or less leaves all the fields at 0, so a countdown that has run out reads
// "00:00:00".
struct Span {
    explicit Span(std::int64_t total) {
        if (total <= 0) return;
        days = total / LocalTime::kSecondsPerDay;
        hours = total / 3600 % 24;
        minutes = total / 60 % 60;
        seconds = total % 60;
    }

    // Leaves the days out, so it suits only a span shorter than a day.
    std::string AsClock() const { return Format("{0:00}:{1:00}:{2:00}", hours, minutes, seconds); }
    std::string AsDays() const { return Format("{0} day {1} hours", days, hours); }

    std::int64_t days = 0;
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
};

}  // namespace

std::string ToIntervalDateString(LocalTime dateTime) {
    return Format("{0}-{1}-{2}", dateTime.Year(), dateTime.Month(), dateTime.Day());
}

bool StartsAfreshOn(LocalTime dateTime, const std::string& dayKey) {
    int year = 0;
    int month = 0;
    int day = 0;
    char rest = 0;
    // The %c catches trailing text: "2024-3-7x" fills four fields, not three, and so names no day.
    if (std::sscanf(dayKey.c_str(), "%d-%d-%d%c", &year, &month, &day, &rest) != 3) return true;
    if (month < 1 || month > 12 || day < 1 || day > 31) return true;
    // For the key "2024-3-7", a clock on 8 March gives -1 and starts afresh, one on 6 March gives
    // 1 and does not, and one on 28 February gives 8 and does.
    const std::int64_t daysAhead = (LocalTime(year, month, day) - dateTime.Date()) / LocalTime::kSecondsPerDay;
    return daysAhead < 0 || daysAhead > kLongestDayAhead;
}

std::string Helper::CreateCountDownFormat(std::int64_t seconds) {
    const Span span(seconds);
    return span.days > 0 ? span.AsDays() : span.AsClock();
}

std::string Helper::CreateCountDownFormatTextWithDayHourMinutes(std::int64_t seconds) {
    const Span span(seconds);
    return span.days > 0 ? Format("{0}day:{1}:{2}", span.days, span.hours, span.minutes) : span.AsClock();
}

std::string Helper::CreateCountDownFormatText(std::int64_t seconds) {
    const Span span(seconds);
    if (span.days > 0) return span.AsDays();
    if (span.hours > 0) return Format("{0}h{1}m{2}s", span.hours, span.minutes, span.seconds);
    if (span.minutes > 0) return Format("{0}m{1}s", span.minutes, span.seconds);
    return Format("{0}s", span.seconds);
}

std::string Helper::CreatePriceString(int icon, double current, double target, float iconSize) {
    if (target == 0) return {};
    const std::string sprite =
        iconSize == 0 ? SpriteTag(icon) : Format("<size={0}> {1}</size>", iconSize, SpriteTag(icon));
    // Having exactly enough is not short: 1500 of 1500 stays uncoloured.
    const std::string have =
        current < target ? "<color=#EA0048>" + ToShortString(current) + "</color>" : ToShortString(current);
    return Format("{0} {1}/{2}", sprite, have, ToShortString(target));
}

}  // namespace merrodale
