#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lk {

// The 32 symbols of teachers' keys and class codes: the capital letters and digits without the
// ones that are easily mistaken for each other (I and 1, O and 0).
inline constexpr std::string_view CodeAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
static_assert(CodeAlphabet.size() == 32);

inline constexpr std::size_t TeacherKeySymbols = 12;
inline constexpr std::size_t ClassCodeSymbols = 6;

// A teacher's key: 12 symbols of CodeAlphabet, in upper case. The teacher keeps it; the class is
// given the class code made from it, and the key alone tells which unknown supernovae that class
// has and what they show.
struct TeacherKey {
  std::array<char, TeacherKeySymbols> Symbols{};
  friend bool operator==(const TeacherKey&, const TeacherKey&) = default;
};

// A class code: 6 symbols of CodeAlphabet, in upper case. The unknown supernovae of a class come
// from it alone.
struct ClassCode {
  std::array<char, ClassCodeSymbols> Symbols{};
  friend bool operator==(const ClassCode&, const ClassCode&) = default;
};

// Why a typed key or code is not one.
enum class CodeProblem {
  BadCharacter,  // a character that is no symbol, no space and no dash
  TooShort,      // fewer symbols than a key or code has
  TooLong,       // more symbols than a key or code has
};

// What is wrong with typed input, for the message an edition shows.
struct CodeError {
  CodeProblem Problem;
  std::size_t Symbols;    // the number of symbols found (for TooShort and TooLong)
  std::string Character;  // the offending character as UTF-8 (for BadCharacter)
  std::size_t Position;   // its position among the typed characters, from 1 (for BadCharacter)
  friend bool operator==(const CodeError&, const CodeError&) = default;
};

template <typename T>
struct CodeParse {
  std::optional<T> Value;
  std::optional<CodeError> Error;  // set exactly when Value is not
};

// Typed input read leniently: letters in either case, and spaces and dashes anywhere, are taken;
// anything else, or another number of symbols, is an error that says what is wrong.
CodeParse<TeacherKey> ParseTeacherKey(std::string_view typed);
CodeParse<ClassCode> ParseClassCode(std::string_view typed);

// The key in three groups of four, "K7QM-2XTA-H3PW"; the code as its six symbols, "RFE8CV".
std::string KeyText(const TeacherKey& key);
std::string CodeText(const ClassCode& code);

// A new key from 12 random bytes that the edition supplies (the core draws no random numbers):
// each symbol from the low five bits of its byte, so every symbol is equally likely.
TeacherKey MakeTeacherKey(std::span<const std::uint8_t, TeacherKeySymbols> randomBytes);

// The class code of a key: the first 30 bits of SHA-256 over "lichtkurven class " followed by the
// key's 12 symbols, read as six 5-bit groups, most significant bit first, each an index into
// CodeAlphabet.
ClassCode ClassCodeOf(const TeacherKey& key);

}  // namespace lk
