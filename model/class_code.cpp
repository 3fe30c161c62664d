/*
 * Reads typed teacher keys and class codes, writes them as text, makes a key from random bytes and
 * derives the class code from a key. Both kinds of input go through one parser, which reduces them
 * to symbols of CodeAlphabet, so case and separators do not matter later on. The class code
 * depends on the key alone and can be computed again at any time.
 */
#include "model/class_code.h"

#include "model/sha256.h"

namespace lk {

namespace {

// The index of an upper-case or lower-case symbol in CodeAlphabet, or none.
std::optional<std::size_t> SymbolIndex(char c) {
  if (c >= 'a' && c <= 'z') {
    c = static_cast<char>(c - 'a' + 'A');
  }
  const std::size_t index = CodeAlphabet.find(c);
  if (index == std::string_view::npos) {
    return std::nullopt;
  }
  return index;
}

// The length of the UTF-8 sequence that starts with this byte (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
  // 0xC0, 0xC1, bytes from 0xF5 up and continuation bytes start no valid sequence and count as 1.
  if (lead >= 0xF0 && lead <= 0xF4) {
    return 4;
  }
  if (lead >= 0xE0) {
    return lead <= 0xEF ? 3 : 1;
  }
  if (lead >= 0xC2) {
    return 2;
  }
  return 1;
}

template <typename T, std::size_t N>
CodeParse<T> ParseSymbols(std::string_view typed) {
  std::string symbols;
  std::size_t position = 0;  // characters, not bytes
  for (std::size_t i = 0; i < typed.size();) {
    // Separators count too: a bad character after two symbols and a dash is at position 4, with 2
    // symbols found.
    ++position;
    const char c = typed[i];
    if (c == ' ' || c == '-') {
      ++i;
      continue;
    }
    if (const std::optional<std::size_t> index = SymbolIndex(c)) {
      symbols.push_back(CodeAlphabet[*index]);
      ++i;
      continue;
    }
    const std::size_t length =
        std::min(SequenceLength(static_cast<unsigned char>(c)), typed.size() - i);
    return {std::nullopt, CodeError{CodeProblem::BadCharacter, symbols.size(),
                                    std::string(typed.substr(i, length)), position}};
  }
  // Checked after the whole text, so a bad character is reported before a wrong length.
  if (symbols.size() != N) {
    return {std::nullopt,
            CodeError{symbols.size() < N ? CodeProblem::TooShort : CodeProblem::TooLong,
                      symbols.size(), std::string(), 0}};
  }
  T value;
  std::copy(symbols.begin(), symbols.end(), value.Symbols.begin());
  return {value, std::nullopt};
}

}  // namespace

CodeParse<TeacherKey> ParseTeacherKey(std::string_view typed) {
  return ParseSymbols<TeacherKey, TeacherKeySymbols>(typed);
}

CodeParse<ClassCode> ParseClassCode(std::string_view typed) {
  return ParseSymbols<ClassCode, ClassCodeSymbols>(typed);
}

std::string KeyText(const TeacherKey& key) {
  std::string text;
  for (std::size_t i = 0; i < key.Symbols.size(); ++i) {
    // The dash goes before symbols 4, 8 and so on, so none stands at either end. ParseTeacherKey
    // skips the dashes again.
    if (i > 0 && i % 4 == 0) {
      text.push_back('-');
    }
    text.push_back(key.Symbols[i]);
  }
  return text;
}

std::string CodeText(const ClassCode& code) {
  return std::string(code.Symbols.begin(), code.Symbols.end());
}

TeacherKey MakeTeacherKey(std::span<const std::uint8_t, TeacherKeySymbols> randomBytes) {
  TeacherKey key;
  for (std::size_t i = 0; i < TeacherKeySymbols; ++i) {
    // The low five bits pick one of 32 symbols, so 227 gives index 3. Each index belongs to 8 of
    // the 256 byte values, so even bytes give even symbols.
    key.Symbols[i] = CodeAlphabet[randomBytes[i] & 31U];
  }
  return key;
}

ClassCode ClassCodeOf(const TeacherKey& key) {
  Sha256 hash;
  // This text is part of the hash: changing it would change the class code of every existing key.
  hash.Add("lichtkurven class ");
  hash.Add(std::string_view(key.Symbols.data(), key.Symbols.size()));
  const Sha256Digest digest = hash.Finish();
  const std::uint32_t first = (std::uint32_t{digest[0]} << 24) | (std::uint32_t{digest[1]} << 16) |
                              (std::uint32_t{digest[2]} << 8) | std::uint32_t{digest[3]};
  ClassCode code;
  for (std::size_t i = 0; i < ClassCodeSymbols; ++i) {
    // Five bits per symbol from the top: bits 31 to 27, then 26 to 22. The 32 bits have room for
    // six symbols at most.
    code.Symbols[i] = CodeAlphabet[(first >> (27 - 5 * i)) & 31U];
  }
  return code;
}

}  // namespace lk
