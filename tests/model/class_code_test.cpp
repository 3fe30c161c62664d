#include "model/class_code.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace lk {
namespace {

TeacherKey Key(std::string_view typed) {
  const CodeParse<TeacherKey> parsed = ParseTeacherKey(typed);
  EXPECT_TRUE(parsed.Value.has_value()) << typed;
  return parsed.Value.value_or(TeacherKey{});
}

// Codes worked out independently from the rule: the first 30 bits of SHA-256 over
// "lichtkurven class " and the key's symbols, in six groups of five.
TEST(ClassCode, IsMadeFromTheKeyByItsRule) {
  const struct {
    std::string_view Key;
    std::string_view Code;
  } cases[] = {
      {"K7QM-2XTA-H3PW", "RFE8CV"}, {"AAAA-AAAA-AAAA", "DLDDA4"}, {"9999-9999-9999", "B2LSXA"},
      {"ABCD-EFGH-JKLM", "RYNWQS"}, {"NPQR-STUV-WXYZ", "GK6TXU"}, {"2345-6789-ABCD", "SPRM8D"},
      {"ZZZZ-2222-ZZZZ", "E49R6Y"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Key);
    const TeacherKey key = Key(c.Key);
    EXPECT_EQ(KeyText(key), c.Key);
    EXPECT_EQ(CodeText(ClassCodeOf(key)), c.Code);
  }
}

TEST(TeacherKey, IsReadIgnoringCaseSpacesAndDashes) {
  for (const std::string_view typed : {"K7QM-2XTA-H3PW", "k7qm2xtah3pw", " K7QM - 2XTA - H3PW ",
                                       "K7-QM2X-TAH3-PW", "k7Qm 2xTa h3pW"}) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(KeyText(Key(typed)), "K7QM-2XTA-H3PW");
  }
}

TEST(TeacherKey, MalformedInputSaysWhatIsWrong) {
  const struct {
    std::string_view Typed;
    CodeError Error;
  } cases[] = {
      {"", {CodeProblem::TooShort, 0, "", 0}},
      {"K7QM-2XTA-H3P", {CodeProblem::TooShort, 11, "", 0}},
      {"K7QM-2XTA-H3PWX", {CodeProblem::TooLong, 13, "", 0}},
      // 0, 1, I and O are no symbols: they are too easily mistaken for each other.
      {"K7QM-2XTA-H3P0", {CodeProblem::BadCharacter, 11, "0", 14}},
      {"K7QM-1XTA-H3PW", {CodeProblem::BadCharacter, 4, "1", 6}},
      {"KIQM-2XTA-H3PW", {CodeProblem::BadCharacter, 1, "I", 2}},
      {"o7QM-2XTA-H3PW", {CodeProblem::BadCharacter, 0, "o", 1}},
      {"K7QM_2XTA_H3PW", {CodeProblem::BadCharacter, 4, "_", 5}},
      {"K7QM\t2XTA-H3PW", {CodeProblem::BadCharacter, 4, "\t", 5}},
      // A character beyond ASCII is named whole and counted once.
      {"\xc3\x84K7QM-2XTA-H3PW", {CodeProblem::BadCharacter, 0, "\xc3\x84", 1}},
      {"K\xe2\x80\x93Q", {CodeProblem::BadCharacter, 1, "\xe2\x80\x93", 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    const CodeParse<TeacherKey> parsed = ParseTeacherKey(c.Typed);
    EXPECT_FALSE(parsed.Value.has_value());
    ASSERT_TRUE(parsed.Error.has_value());
    EXPECT_EQ(*parsed.Error, c.Error);
  }
}

TEST(ClassCode, TypedCodesAreReadLikeKeys) {
  for (const std::string_view typed : {"RFE8CV", "rfe8cv", "RFE-8CV", " r f e 8 c v "}) {
    SCOPED_TRACE(typed);
    const CodeParse<ClassCode> parsed = ParseClassCode(typed);
    ASSERT_TRUE(parsed.Value.has_value());
    EXPECT_EQ(CodeText(*parsed.Value), "RFE8CV");
  }
  EXPECT_EQ(ParseClassCode("RFE8C").Error->Problem, CodeProblem::TooShort);
  EXPECT_EQ(ParseClassCode("RFE8CVA").Error->Problem, CodeProblem::TooLong);
  // A whole teacher's key is no class code.
  EXPECT_EQ(ParseClassCode("K7QM-2XTA-H3PW").Error->Problem, CodeProblem::TooLong);
  EXPECT_EQ(ParseClassCode("RFE8C0").Error->Problem, CodeProblem::BadCharacter);
}

// Each symbol comes from the low five bits of its byte, so all 32 are equally likely from
// uniform bytes, and a made key reads back as itself.
TEST(TeacherKey, IsMadeFromRandomBytesWithoutBias) {
  std::array<int, 32> counts{};
  for (int start = 0; start < 256; start += 4) {
    std::array<std::uint8_t, TeacherKeySymbols> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      bytes[i] = static_cast<std::uint8_t>((start + static_cast<int>(i) * 85) % 256);
    }
    const TeacherKey key = MakeTeacherKey(bytes);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      EXPECT_EQ(key.Symbols[i], CodeAlphabet[bytes[i] % 32]);
      ++counts[CodeAlphabet.find(key.Symbols[i])];
    }
    EXPECT_EQ(ParseTeacherKey(KeyText(key)).Value, key);
  }
  for (const int count : counts) {
    EXPECT_EQ(count, 64 * 12 / 32);
  }
}

}  // namespace
}  // namespace lk
