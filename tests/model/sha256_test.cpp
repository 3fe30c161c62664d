/*
 * Checks the SHA-256 code against fixed digests in hex, then checks that feeding one message
 * through Add in chunks and calling Finish matches the one-call Sha256Of.
 */
#include "model/sha256.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace lk {
namespace {

std::string Hex(const Sha256Digest& digest) {
  const auto digits = HexDigits(digest);
  return std::string(digits.begin(), digits.end());
}

// The published test vectors, and messages whose padding spills into a second block.
TEST(Sha256, GivesThePublishedDigests) {
  const struct {
    std::string Message;
    std::string_view Digest;
  } cases[] = {
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlm"
       "nopqrsmnopqrstnopqrstu",
       "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
      {std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& c : cases) {
    // Traces the length, since the message itself can be a million characters.
    SCOPED_TRACE(c.Message.size());
    EXPECT_EQ(Hex(Sha256Of(c.Message)), c.Digest);
  }
}

// A message added in pieces of every size gives the digest of the whole.
TEST(Sha256, GivesTheSameDigestForAMessageAddedInPieces) {
  std::string message;
  for (int i = 0; i < 300; ++i) {
    // The factor 7 is odd, so the low byte takes all 256 values, zero included, before it repeats
    // at i = 256.
    message.push_back(static_cast<char>(i * 7 + 3));
  }
  const Sha256Digest whole = Sha256Of(message);
  // Sizes run past two 64-byte blocks, so pieces fall short of, fill and straddle block
  // boundaries.
  for (std::size_t piece = 1; piece <= 130; ++piece) {
    Sha256 hash;
    for (std::size_t at = 0; at < message.size(); at += piece) {
      // substr cuts the last piece at the end: 130 gives 130, 130 and 40 bytes.
      hash.Add(std::string_view(message).substr(at, piece));
    }
    EXPECT_EQ(hash.Finish(), whole) << "pieces of " << piece;
  }
}

}  // namespace
}  // namespace lk
