#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace lk {

// A SHA-256 digest, 32 bytes in the order the algorithm writes them.
using Sha256Digest = std::array<std::uint8_t, 32>;

// SHA-256 over a message given in pieces: Add as often as needed, then Finish once.
class Sha256 {
 public:
  Sha256();
  void Add(std::span<const std::uint8_t> bytes);
  void Add(std::string_view text);
  Sha256Digest Finish();

 private:
  void Compress(const std::uint8_t* block);

  std::array<std::uint32_t, 8> state_;
  std::array<std::uint8_t, 64> buffer_{};
  std::uint64_t length_ = 0;  // bytes added so far
};

// The digest of one message.
Sha256Digest Sha256Of(std::string_view text);

// The digest as 64 lower-case hexadecimal digits.
std::array<char, 64> HexDigits(const Sha256Digest& digest);

}  // namespace lk
