/*
 * Checks the toolkit's conversions of numbers, text, angles, colours and encoded data against
 * literal results, without loading a scene. Most tests build a table of pairs, actual result
 * first, and pass it to ExpectTexts or ExpectNumbers, which compare row by row. A table is
 * complete before the comparing starts, so a call that throws ends its test with no row compared.
 * Points, colours, lists and exceptions are matched one at a time.
 */
#include <cmath>
#include <regex>

#include "helpers.h"
#include "toolkit/colors.h"
#include "toolkit/encoding.h"
#include "toolkit/formats.h"
#include "toolkit/geometry.h"
#include "toolkit/numbers.h"
#include "toolkit/text.h"

namespace kk::QxExtensionMethods {
namespace {

using namespace QxUtils;
using namespace std::chrono;
using namespace testing;
using std::vector;

// Each row is a result and what it should be.
void ExpectTexts(const vector<std::pair<std::string, const char*>>& rows) {
  // The left side is a std::string, so the literal is compared by content and not by address.
  for (const auto& [actual, expected] : rows) EXPECT_EQ(actual, expected);
}

// Integers and floats share one table because both widen to double. The tolerance absorbs float
// rounding such as that of 0.12f, and the row, counted from 0, tells which call failed. An actual
// NaN fails its row.
void ExpectNumbers(const vector<std::pair<double, double>>& rows) {
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_NEAR(rows[i].first, rows[i].second, 1e-4) << "row " << i;
  }
}

TEST(Formats, DurationsAndDates) {
  const local_seconds time = local_days(987y / 3 / 4) + 15h + 6min + 7s;
  // Minutes don't roll over into hours, so 6000 s is 100:00. A negative time keeps its sign in
  // both parts: -75 / 60 is -1 and -75 % 60 is -15. The day prefix goes when there are no whole
  // days.
  ExpectTexts({
      {ToStringMMSS(75), "01:15"},
      {ToStringMMSS(6000), "100:00"},
      {ToStringMMSS(-75), "-01:-15"},
      {ToStringDDHHMMSS(26h + 3min + 4s), "1d 02:03:04"},
      {ToStringDDHHMMSS(2h), "02:00:00"},
      {ToStringHHMMSS(1h + 2min + 3s),
       "<size=50><color=#ffd570>01</color></size>h   <size=50><color=#ffd570>02</color></size>m   "
       "<size=50><color=#ffd570>03</color></size>s"},
      {ToStringHHMMSS(59min + 5s, true),
       "<size=50><color=#ffd570>59</color></size>m   <size=50><color=#ffd570>05</color></size>s"},
      {ToString_yyyyMMddHHmmss(time), "09870304150607"},
      {ToString_yyyyMMddHHmmssF(time), "0987/03/04 15:06:07"},
  });
  // Without the flag an hour part of zero is still shown. Hours run past 24 and don't become days.
  EXPECT_THAT(ToStringHHMMSS(59min), StartsWith("<size=50><color=#ffd570>00</color></size>h   <"));
  EXPECT_THAT(ToStringHHMMSS(25h, true), HasSubstr(">25</color></size>h"));
}

TEST(Formats, Numbers) {
  // Below 1000 the number is rounded down, so -5.5 gives -6. The unit is chosen before rounding:
  // 999999 / 1000 is 999.999, which prints as 1000.0K and not as 1.0M.
  ExpectTexts({
      {ToRoman(1994), "MCMXCIV"},
      {ToRoman(4004), "MMMMIV"},
      {ToRoman(-3), ""},
      {GetCompactNumber(999.9f), "999"},
      {GetCompactNumber(-5.5f), "-6"},
      {GetCompactNumber(1000), "1.0K"},
      {GetCompactNumber(999999), "1000.0K"},
      {GetCompactNumber(2.5e6f), "2.5M"},
      {GetCompactNumber(3e9f), "3.0B"},
  });
}

TEST(Numbers, DigitsSignsAndRounding) {
  // Digits count from the right starting at 0 and keep the number's sign. PlusAbsolute moves away
  // from zero and treats 0 as negative. 0.125 and 0.25 are exact in binary, so they are true ties
  // and go to the even digit. The gold is a multiple of ten: 100 * 1.5 * 1.5 = 225 comes down to
  // 220.
  ExpectNumbers({
      {GetValueAt(uint64_t{5'000'000'000}, 0), 0},
      {GetValueAt(uint64_t{5'000'000'000}, 9), 5},
      {GetValueAt(-123, 1), -2},
      {Sign(-0.f), 0},
      {Sign(NAN), 1},
      {PlusAbsolute(0, 2), -2},
      {PlusAbsolute(-3.f, 2.f), -5},
      {PlusAbsolute(3, 2), 5},
      {RoundToTwoDecimalPlaces(0.125f), 0.12},
      {RoundToOneDecimalPlaces(0.25f), 0.2},
      {GetUpgradeGold(1, 105, 2), 100},
      {GetUpgradeGold(3, 100, 1.5f), 220},
  });
}

TEST(Numbers, Ranges) {
  // Braces list the elements: vector{10, 10} holds two tens, where parentheses would make ten of
  // them.
  const vector bounds{1.f, 2.f};
  // Bounds include their upper end, and -1 means outside. Lengths 2 and 3 cover the indices 0-1
  // and 2-4. In a progress the whole part is the range and the fraction the way through it: 15 in
  // lengths 10, 10 is 1.5. Totals are running sums, so 15 lies halfway from 10 to 20.
  ExpectNumbers({
      {GetIndexInRangeArray(1, bounds), 0},
      {GetIndexInRangeArray(1.5f, bounds), 1},
      {GetIndexInRangeArray(3, bounds), -1},
      {GetIndexInRangeArray(-0.1f, bounds), -1},
      {GetIndexInLengths(vector{2, 3}, 2), 1},
      {GetIndexInLengths(vector{2, 3}, 5), -1},
      {GetProgressInRanges(vector{10, 10}, 15), 1.5},
      {GetProgressInRanges(vector{10, 10}, 20), 2},
      {GetProgressInRanges(vector{10, 10}, 25), -1},
      {GetProgressInRanges(vector{0, 10}, 0), 1},
      {GetProgressInTotals(vector{10, 20}, 15), 1.5},
      {GetProgressInTotals(vector{10, 20}, -5), -0.5},
      {GetProgressInTotals(vector{0, 20}, 0), 0},
  });
  // The second argument is a count and not an end.
  EXPECT_THAT(GetArrayFromRange(5, 3), ElementsAre(5, 6, 7));
  EXPECT_THROW(GetArrayFromRange(0, -1), std::out_of_range);
}

TEST(Geometry, AnglesAndPoints) {
  // With a negative lower limit 350 is read as -10 and 200 as -160; with a limit of 0, 350 stays
  // as it is and is cut to 45.
  ExpectNumbers({
      {ClampAngle(350, -45, 45), -10},
      {ClampAngle(200, -45, 45), -45},
      {ClampAngle(350, 0, 45), 45},
      {ClampAngle(-20, 300, 350), 340},
      {FullAngleTo360(-90), 270},
      {FullAngleTo360(725), 5},
      {FullAngleTo360(-360), 360},
      {Get2DRotationToward({2, 1, 0}, {1, 1, 0}), -90},
  });
  EXPECT_THAT(GetRotationFromDirection2D({1, 0}) * Vec3(0, 0, 1), IsAt(1, 0));
  EXPECT_THAT(PointOnArc(2, 90), IsAt(2, 0));
  // Both points lie 2 away from the first point, square to the line, with the right-hand side
  // first.
  EXPECT_THAT(CalcPerpendicularPoints2D({1, 1}, {5, 1}, 2), ElementsAre(IsAt(1, -1), IsAt(1, 3)));
}

TEST(Text, EditsCountCodeUnitsAndNotBytes) {
  // Positions are UTF-16 units: é and € take one, 😀 takes two. A cut through 😀 heals when nothing
  // is inserted there. ReplaceIn takes its characters in turn, so the ++ put in for - is itself
  // doubled.
  ExpectTexts({
      {ToLongString(Split("abcdefg", 3)), "abc,def,g"},
      {ToLongString(Split("é€😀z", 2)), "é€,😀,z"},
      {InsertEveryNthChar("abcdefg", "-", 3), "abc-def-g"},
      {InsertEveryNthChar("a😀", "", 2), "a😀"},
      {ReplaceAt("😀éa", 3, u'ü'), "😀éü"},
      {ReplaceAt("a\xff\xe2\x82", 0, u'b'), "b\ufffd\ufffd"},
      {RemoveColorTags("<size=5><color=#f00>hi</color></size>"), "<size=5>hi</size>"},
      {RemoveColorTags("<color=a\nb>"), "<color=a\nb>"},
      {ReplaceSpecialChars("a b!!c"), "a_b_c"},
      {ReplaceSpecialChars("éèa", "é", "-"), "é-"},
      {ReplaceIn("a-b", "-+", "++"), "a++++b"},
      {ToUpperFirstLetter("école"), "École"},
      {ToUpperFirstLetterWithSpaces("helloWorld FooÉ"), "Hello World Foo É"},
      {ToColorTagged("hi", "f00"), "[f00]hi[-]"},
  });
}

TEST(Text, Parsing) {
  EXPECT_THAT(ToIntArray("1, +2 ,-3"), ElementsAre(1, 2, -3));
  EXPECT_THAT(ReplaceRichTextVar("é <color=#ffd570>b", "color"),
              Optional(ElementsAre("<color=#ffd570>", "#ffd570")));
  EXPECT_FALSE(ReplaceRichTextVar("<size=5>", "color"));
}

TEST(Text, BadInputThrows) {
  for (const char* text : {"1,,2", "1,", " ", "1x", "+-1"}) {
    EXPECT_THROW(ToIntArray(text), std::invalid_argument) << text;
  }
  EXPECT_THROW(ToIntArray("2147483648"), std::overflow_error);
  EXPECT_THROW(Split("abc", 0), std::invalid_argument);
  // Making the range doesn't check the size; begin() does, so only that call sits inside the
  // macro.
  const auto unread = SplitInParts("abc", 0);
  EXPECT_THROW(unread.begin(), std::invalid_argument);
  // é is two bytes but one unit, so index 1 is already past the end.
  EXPECT_THROW(ReplaceAt("é", 1, u'a'), std::out_of_range);
  EXPECT_THROW(ToUpperFirstLetter(""), std::out_of_range);
  EXPECT_THROW(ReplaceRichTextVar("", "["), std::regex_error);
  EXPECT_THROW(ToColor("FF800"), std::out_of_range);
}

TEST(Colors, Hex) {
  // Alpha is left out. The last row compares just three characters of what out-of-range input
  // gives.
  ExpectTexts({
      {ToHex({1, 1, 1, 0}), "FEFEFE"},
      {ToHex({0.5f, 0.75f, 0.25f}), "7FBE3F"},
      {ToHex({-1, 1e30f, NAN}).substr(0, 3), "FFF"},
  });
  EXPECT_THAT(ToColor("Ff8000"), IsAt(1, 128 / 255.f, 0, 1));
  // The # isn't skipped. The pairs read are #F, F8 and 00, which puts 0xF8 = 248 into green.
  EXPECT_THAT(ToColor("#FF8000"), IsAt(-1 / 255.f, 248 / 255.f, 0, 1));
}

TEST(Colors, Tints) {
  // Tinting swaps the hue and keeps saturation, brightness and alpha, so a grey doesn't change.
  EXPECT_THAT(TintColor({0.5f, 0.5f, 0.5f, 0.3f}, colors::kRed), IsAt(0.5f, 0.5f, 0.5f, 0.3f));
  EXPECT_THAT(TintColor({0.2f, 0.8f, 0.2f}, colors::kBlue), IsAt(0.2f, 0.2f, 0.8f, 1));
  EXPECT_THAT(TintColorPerc({2, 0.1f, 0.6f, 0.5f}, colors::kBlue, 0), IsAt(2, 0.1f, 0.6f, 0.5f));
  // Halfway from hue 0 to hue 240 is 120, green, and not the shorter way round through magenta.
  EXPECT_THAT(TintColorPerc(colors::kRed, colors::kBlue, 0.5f), IsAt(0, 1, 0, 1));
  EXPECT_THAT(TintColorPerc(colors::kRed, colors::kBlue, 2), IsAt(0, 0, 1, 1));
}

TEST(Encoding, Base64) {
  const std::pair<const char*, const char*> kCases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"é€", "w6nigqw="}};
  for (const auto& [plain, encoded] : kCases) {
    EXPECT_EQ(Base64Encode(plain), encoded);
    EXPECT_EQ(Base64Decode(encoded), plain);
  }
  for (const char* bad : {"Zg=", "Z===", "Z=g=", "Zm9!"})
    EXPECT_ANY_THROW(Base64Decode(bad)) << bad;
}

TEST(Encoding, CompressesOnlyWhatGetsShorter) {
  LogLines log;
  // The logged length counts units: abé is 3, though it takes four bytes.
  EXPECT_EQ(CompressString("abé"), "abé");
  EXPECT_THAT(log.lines,
              ElementsAre("Compressing string with length: 3", "Compressed string length: 32",
                          "Couldn't compress, returning original string"));

  // A GZip stream starts with its mark and ends with the length of what it holds.
  const std::string packed = Base64Decode(CompressString(std::string(0x1234, 'a')));
  // The length is stored low byte first, so 0x1234 ends as 34 12 00 00. The explicit size of 4
  // keeps the zero bytes, at which a plain literal would end.
  EXPECT_THAT(packed, AllOf(StartsWith("\x1f\x8b"), EndsWith(std::string("\x34\x12\0\0", 4))));
}

}  // namespace
}  // namespace kk::QxExtensionMethods
