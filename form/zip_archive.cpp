/*
 * Writes ZIP archives with stored entries and reads archives whose entries are stored or deflated.
 * Writing builds the local headers with their data and the central directory side by side, then
 * joins them and adds the end record. Reading goes the other way: from the end record to the
 * directory, from there to each local header and its data, which Inflate unpacks where needed,
 * with the CRC checked last. Inflate passes one bit reader and one output string through its
 * blocks, so the reading position, the data to copy from and the size limit carry over from block
 * to block.
 */
#include "form/zip_archive.h"

#include <array>
#include <utility>

namespace lk {

namespace {

// Built at compile time: entry n is what eight shifts make of the byte n, so that Crc32 can take a
// whole byte per step. For n = 128, seven shifts leave 1 and the eighth gives 0xEDB88320.
constexpr std::array<std::uint32_t, 256> CrcTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) {
      c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
    }
    table[n] = c;
  }
  return table;
}();

// ZIP numbers are little-endian: the low byte goes first, whatever the byte order of the machine.
// Bits above the sixteenth are dropped.
void Put16(std::string& out, std::uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFFU));
  out.push_back(static_cast<char>((value >> 8) & 0xFFU));
}

void Put32(std::string& out, std::uint32_t value) {
  Put16(out, value & 0xFFFFU);
  Put16(out, value >> 16);
}

// The caller makes sure that both bytes exist; nothing is checked here. The step through unsigned
// char keeps a byte from 0x80 up from being extended with its sign, which would set the higher
// bits of the result.
std::uint32_t Get16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

std::uint32_t Get32(std::string_view bytes, std::size_t at) {
  return Get16(bytes, at) | Get16(bytes, at + 2) << 16;
}

// Written low byte first, this gives the bytes 50 4B 03 04, "PK" and two numbers; the other two
// signatures start with "PK" as well.
constexpr std::uint32_t LocalSignature = 0x04034B50;
constexpr std::uint32_t CentralSignature = 0x02014B50;
constexpr std::uint32_t EndSignature = 0x06054B50;
constexpr std::size_t LocalHeaderSize = 30;
constexpr std::size_t CentralHeaderSize = 46;
constexpr std::size_t EndRecordSize = 22;
// Year since 1980 from bit 9, month from bit 5, day from bit 0: 33 here. Month and day count from
// 1, so a plain 0 would not be a date.
constexpr std::uint32_t DosDate = (0U << 9) | (1U << 5) | 1U;  // 1980-01-01
constexpr std::uint32_t VersionStored = 10;                    // ZIP 1.0: stored entries
constexpr std::uint32_t MethodStored = 0;
constexpr std::uint32_t MethodDeflated = 8;

// The bits of DEFLATE data, least significant first.
class BitReader {
 public:
  explicit BitReader(std::string_view data) : data_(data) {}

  // The next `count` bits (at most 16); false at the end of the data.
  bool Take(int count, std::uint32_t& value) {
    std::uint32_t bits = buffer_;
    while (held_ < count) {
      if (next_ >= data_.size()) {
        return false;
      }
      // At most 7 bits are held between calls and at most 16 are asked for, so no more than 23
      // bits gather here and 32 are enough.
      bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(data_[next_++])) << held_;
      held_ += 8;
    }
    buffer_ = bits >> count;
    held_ -= count;
    value = bits & ((1U << count) - 1U);
    return true;
  }

  // Drops the bits left of the current byte (fewer than eight: bytes are read only as needed).
  void ToByte() {
    buffer_ = 0;
    held_ = 0;
  }

  // The next `count` whole bytes, after ToByte.
  bool TakeBytes(std::size_t count, std::string_view& bytes) {
    // next_ never passes the size, so the subtraction cannot wrap, while next_ + count could for a
    // huge count. The result is a view into the data, not a copy.
    if (data_.size() - next_ < count) {
      return false;
    }
    bytes = data_.substr(next_, count);
    next_ += count;
    return true;
  }

 private:
  std::string_view data_;
  std::size_t next_ = 0;
  // The held_ bits that were read but not yet taken, in the lowest places; the bits above them are
  // 0.
  std::uint32_t buffer_ = 0;
  int held_ = 0;
};

constexpr int MaxCodeBits = 15;

// A canonical Huffman code: how many codes each length has, and the symbols in code order.
struct HuffmanCode {
  // Indexed by length; Count[0] holds the number of symbols that have no code.
  std::array<std::int32_t, MaxCodeBits + 1> Count{};
  std::vector<std::int32_t> Symbol;
};

// Builds the code of the lengths. 0: complete; more: codes left unused; less: more codes than
// the lengths allow.
std::int32_t BuildCode(HuffmanCode& code, std::span<const std::int32_t> lengths) {
  code.Count.fill(0);
  for (const std::int32_t length : lengths) {
    ++code.Count[static_cast<std::size_t>(length)];
  }
  // No symbol has a code. This counts as complete, though Symbol stays as it was: Decode finds no
  // code in such a table and returns -1. A block of literals alone may have such a distance code.
  if (static_cast<std::size_t>(code.Count[0]) == lengths.size()) {
    return 0;
  }
  // The number of codes still free at the current length: each free one splits in two at the next
  // length, and the symbols of that length take theirs. For {2, 1, 3, 3} it runs 1, 1, 1, 0 and
  // stays 0.
  std::int32_t left = 1;
  for (std::size_t length = 1; length <= MaxCodeBits; ++length) {
    left = left * 2 - code.Count[length];
    if (left < 0) {
      return left;
    }
  }
  // offset[length] is where the symbols of that length start in Symbol. Going through the symbols
  // in ascending order keeps them ascending within one length, as the canonical code demands.
  std::array<std::int32_t, MaxCodeBits + 1> offset{};
  for (std::size_t length = 1; length < MaxCodeBits; ++length) {
    offset[length + 1] = offset[length] + code.Count[length];
  }
  code.Symbol.assign(lengths.size(), 0);
  for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
    if (lengths[symbol] != 0) {
      code.Symbol[static_cast<std::size_t>(offset[static_cast<std::size_t>(lengths[symbol])]++)] =
          static_cast<std::int32_t>(symbol);
    }
  }
  return left;
}

// The next symbol of the code, or -1.
std::int32_t Decode(BitReader& in, const HuffmanCode& code) {
  std::int32_t value = 0;
  std::int32_t first = 0;
  std::int32_t index = 0;
  for (std::size_t length = 1; length <= MaxCodeBits; ++length) {
    std::uint32_t bit = 0;
    if (!in.Take(1, bit)) {
      return -1;
    }
    value |= static_cast<std::int32_t>(bit);
    const std::int32_t count = code.Count[length];
    if (value - count < first) {
      return code.Symbol[static_cast<std::size_t>(index + (value - first))];
    }
    index += count;
    first = (first + count) * 2;
    value *= 2;
  }
  // Fifteen bits matched no code, which happens only with an incomplete or empty code.
  return -1;
}

// Indexed by the symbol minus 257: the shortest length of the symbol, to which the extra bits are
// added. Symbol 266 has base 13 and one extra bit, so it means 13 or 14.
constexpr std::array<std::int32_t, 29> LengthBase{3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                  15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                  67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> LengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                          2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// The same for distances, indexed by the distance symbol itself: symbol 4 has base 5 and one extra
// bit, so 5 or 6.
constexpr std::array<std::int32_t, 30> DistanceBase{
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> DistanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                            6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// The symbols of one compressed block into `out`, up to its end-of-block symbol.
bool InflateCodes(BitReader& in, const HuffmanCode& lengths, const HuffmanCode& distances,
                  std::string& out, std::size_t limit) {
  for (;;) {
    std::int32_t symbol = Decode(in, lengths);
    if (symbol < 0) {
      return false;
    }
    if (symbol < 256) {
      if (out.size() >= limit) {
        return false;
      }
      out.push_back(static_cast<char>(symbol));
      continue;
    }
    if (symbol == 256) {
      return true;
    }
    symbol -= 257;
    // The fixed code also has codes for 286 and 287, which stand for no length.
    if (symbol >= static_cast<std::int32_t>(LengthBase.size())) {
      return false;
    }
    std::uint32_t extra = 0;
    if (!in.Take(LengthExtra[static_cast<std::size_t>(symbol)], extra)) {
      return false;
    }
    const std::size_t length =
        static_cast<std::size_t>(LengthBase[static_cast<std::size_t>(symbol)]) + extra;
    const std::int32_t place = Decode(in, distances);
    if (place < 0 || place >= static_cast<std::int32_t>(DistanceBase.size())) {
      return false;
    }
    if (!in.Take(DistanceExtra[static_cast<std::size_t>(place)], extra)) {
      return false;
    }
    const std::size_t distance =
        static_cast<std::size_t>(DistanceBase[static_cast<std::size_t>(place)]) + extra;
    // A distance may reach back into earlier blocks, as `out` holds them all, but not before the
    // start of the output.
    if (distance > out.size() || length > limit - out.size()) {
      return false;
    }
    // Byte by byte: the copy may overlap what it writes.
    for (std::size_t i = 0; i < length; ++i) {
      out.push_back(out[out.size() - distance]);
    }
  }
}

bool InflateStored(BitReader& in, std::string& out, std::size_t limit) {
  // A stored block starts at a byte boundary, so the rest of the current byte is skipped before
  // the header.
  in.ToByte();
  std::string_view header;
  if (!in.TakeBytes(4, header)) {
    return false;
  }
  const std::uint32_t length = Get16(header, 0);
  // The length is followed by its complement: 5 goes with 0xFFFA. The mask is needed because ~
  // also sets the upper 16 bits.
  if (length != (~Get16(header, 2) & 0xFFFFU)) {
    return false;
  }
  std::string_view bytes;
  if (length > limit - out.size() || !in.TakeBytes(length, bytes)) {
    return false;
  }
  out.append(bytes);
  return true;
}

bool InflateFixed(BitReader& in, std::string& out, std::size_t limit) {
  // The same for every fixed block, so built once, at the first call.
  static const std::pair<HuffmanCode, HuffmanCode> codes = [] {
    std::array<std::int32_t, 288> lengths{};
    for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
      lengths[symbol] = symbol < 144 ? 8 : symbol < 256 ? 9 : symbol < 280 ? 7 : 8;
    }
    std::pair<HuffmanCode, HuffmanCode> built;
    BuildCode(built.first, lengths);
    std::array<std::int32_t, 30> distances{};
    distances.fill(5);
    // Thirty codes of five bits leave two of the 32 unused, so the result is above 0 here by
    // design; Decode returns -1 for those two.
    BuildCode(built.second, distances);
    return built;
  }();
  return InflateCodes(in, codes.first, codes.second, out, limit);
}

bool InflateDynamic(BitReader& in, std::string& out, std::size_t limit) {
  std::uint32_t literals = 0;
  std::uint32_t distances = 0;
  std::uint32_t lengthCodes = 0;
  if (!in.Take(5, literals) || !in.Take(5, distances) || !in.Take(4, lengthCodes)) {
    return false;
  }
  literals += 257;
  distances += 1;
  lengthCodes += 4;
  if (literals > 286 || distances > 30) {
    return false;
  }
  // The order in which the lengths arrive, the rarely needed ones last, so that a block can leave
  // off the end of the list; what is left off stays 0. At most 15 + 4 = 19 lengths come, which
  // just fills the array.
  constexpr std::array<std::size_t, 19> Order{16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                              11, 4,  12, 3, 13, 2, 14, 1, 15};
  std::array<std::int32_t, 19> codeLengths{};
  for (std::size_t i = 0; i < lengthCodes; ++i) {
    std::uint32_t length = 0;
    if (!in.Take(3, length)) {
      return false;
    }
    codeLengths[Order[i]] = static_cast<std::int32_t>(length);
  }
  HuffmanCode lengthCode;
  if (BuildCode(lengthCode, codeLengths) != 0) {
    return false;
  }
  // Both codes share one array because a repeat may run from the literal lengths into the distance
  // lengths.
  std::array<std::int32_t, 286 + 30> lengths{};
  const std::size_t total = literals + distances;
  for (std::size_t index = 0; index < total;) {
    const std::int32_t symbol = Decode(in, lengthCode);
    if (symbol < 0) {
      return false;
    }
    if (symbol < 16) {
      lengths[index++] = symbol;
      continue;
    }
    std::int32_t repeated = 0;
    std::uint32_t times = 0;
    // 16 repeats the previous length 3 to 6 times, 17 gives 3 to 10 zeros, 18 gives 11 to 138
    // zeros. At index 0 there is nothing to repeat.
    if (symbol == 16) {
      if (index == 0 || !in.Take(2, times)) {
        return false;
      }
      repeated = lengths[index - 1];
      times += 3;
    } else if (symbol == 17) {
      if (!in.Take(3, times)) {
        return false;
      }
      times += 3;
    } else {
      if (!in.Take(7, times)) {
        return false;
      }
      times += 11;
    }
    if (index + times > total) {
      return false;
    }
    for (std::uint32_t i = 0; i < times; ++i) {
      lengths[index++] = repeated;
    }
  }
  // Without a code for the end-of-block symbol the block could not end.
  if (lengths[256] == 0) {
    return false;
  }
  // An incomplete code is allowed only where it has a single symbol.
  const auto acceptable = [](const HuffmanCode& code, std::int32_t built, std::size_t count) {
    return built == 0 || (built > 0 && count - static_cast<std::size_t>(code.Count[0]) == 1);
  };
  HuffmanCode literalCode;
  const std::span<const std::int32_t> all(lengths);
  // BuildCode has filled the code before the lambda's body runs, so the Count that it reads
  // through the reference is the new one.
  if (!acceptable(literalCode, BuildCode(literalCode, all.first(literals)), literals)) {
    return false;
  }
  HuffmanCode distanceCode;
  if (!acceptable(distanceCode, BuildCode(distanceCode, all.subspan(literals, distances)),
                  distances)) {
    return false;
  }
  return InflateCodes(in, literalCode, distanceCode, out, limit);
}

}  // namespace

// No bytes give 0, as the two inversions cancel out.
std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFFU;
  for (const char byte : bytes) {
    crc = CrcTable[(crc ^ static_cast<unsigned char>(byte)) & 0xFFU] ^ (crc >> 8);
  }
  return crc ^ 0xFFFFFFFFU;
}

std::string WriteZip(std::span<const ZipEntry> entries) {
  std::string out;
  std::string directory;
  for (const ZipEntry& entry : entries) {
    // Taken before the header is written: the directory entry must point at the local header, not
    // at the data.
    const auto offset = static_cast<std::uint32_t>(out.size());
    const std::uint32_t crc = Crc32(entry.Bytes);
    const auto size = static_cast<std::uint32_t>(entry.Bytes.size());
    const auto name = static_cast<std::uint32_t>(entry.Name.size());
    Put32(out, LocalSignature);
    Put16(out, VersionStored);
    Put16(out, 0);  // flags
    Put16(out, MethodStored);
    Put16(out, 0);  // time
    Put16(out, DosDate);
    Put32(out, crc);
    // Packed and unpacked size, equal for a stored entry.
    Put32(out, size);
    Put32(out, size);
    Put16(out, name);
    Put16(out, 0);  // extra field
    out += entry.Name;
    out += entry.Bytes;

    Put32(directory, CentralSignature);
    Put16(directory, VersionStored);  // made by: MS-DOS attributes, ZIP 1.0
    Put16(directory, VersionStored);
    Put16(directory, 0);
    Put16(directory, MethodStored);
    Put16(directory, 0);
    Put16(directory, DosDate);
    Put32(directory, crc);
    Put32(directory, size);
    Put32(directory, size);
    Put16(directory, name);
    Put16(directory, 0);  // extra field
    Put16(directory, 0);  // comment
    Put16(directory, 0);  // disk
    Put16(directory, 0);  // internal attributes
    Put32(directory, 0);  // external attributes
    Put32(directory, offset);
    directory += entry.Name;
  }
  const auto directoryOffset = static_cast<std::uint32_t>(out.size());
  out += directory;
  Put32(out, EndSignature);
  // The numbers of this disk and of the directory's disk, then the entries on this disk and in
  // all.
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, static_cast<std::uint32_t>(entries.size()));
  Put16(out, static_cast<std::uint32_t>(entries.size()));
  Put32(out, static_cast<std::uint32_t>(directory.size()));
  Put32(out, directoryOffset);
  Put16(out, 0);  // comment
  return out;
}

std::optional<std::vector<ZipEntry>> ReadZip(std::string_view bytes) {
  if (bytes.size() < EndRecordSize || bytes.size() > MaxZipBytes) {
    return std::nullopt;
  }
  // The end record, after which only its comment (at most 65,535 bytes) may stand.
  std::size_t end = bytes.size() - EndRecordSize;
  const std::size_t earliest = end > 0xFFFFU ? end - 0xFFFFU : 0;
  while (Get32(bytes, end) != EndSignature) {
    if (end == earliest) {
      return std::nullopt;
    }
    --end;
  }
  const std::size_t count = Get16(bytes, end + 10);
  const std::size_t directorySize = Get32(bytes, end + 12);
  std::size_t at = Get32(bytes, end + 16);
  // Together these keep the directory in front of the end record. A ZIP64 count of 0xFFFF fails
  // here too.
  if (count > MaxZipEntries || at > end || directorySize > end - at) {
    return std::nullopt;
  }
  std::vector<ZipEntry> entries;
  for (std::size_t i = 0; i < count; ++i) {
    // `at` never passes `end`: the fixed part is checked here, and name, extra field and comment
    // below, before `at` moves on.
    if (end - at < CentralHeaderSize || Get32(bytes, at) != CentralSignature) {
      return std::nullopt;
    }
    const std::uint32_t flags = Get16(bytes, at + 8);
    const std::uint32_t method = Get16(bytes, at + 10);
    const std::uint32_t crc = Get32(bytes, at + 16);
    // Sizes and CRC come from the directory, since a local header may hold zeros there when the
    // writer learned them only after the data.
    const std::size_t packed = Get32(bytes, at + 20);
    const std::size_t size = Get32(bytes, at + 24);
    const std::size_t nameLength = Get16(bytes, at + 28);
    const std::size_t skipped = Get16(bytes, at + 30) + std::size_t{Get16(bytes, at + 32)};
    const std::size_t local = Get32(bytes, at + 42);
    // Encrypted entries are refused, and so is ZIP64 (its sizes stand elsewhere).
    if ((flags & 1U) != 0 || (method != MethodStored && method != MethodDeflated) ||
        size > MaxZipEntryBytes || end - at - CentralHeaderSize < nameLength + skipped) {
      return std::nullopt;
    }
    ZipEntry entry;
    entry.Name = std::string(bytes.substr(at + CentralHeaderSize, nameLength));
    at += CentralHeaderSize + nameLength + skipped;

    if (local > bytes.size() || bytes.size() - local < LocalHeaderSize ||
        Get32(bytes, local) != LocalSignature) {
      return std::nullopt;
    }
    // The local header has its own name and extra field lengths, and its extra field may differ
    // from the directory's, so they are read again.
    const std::size_t data =
        local + LocalHeaderSize + Get16(bytes, local + 26) + Get16(bytes, local + 28);
    if (data > bytes.size() || bytes.size() - data < packed) {
      return std::nullopt;
    }
    const std::string_view stored = bytes.substr(data, packed);
    if (method == MethodStored) {
      if (packed != size) {
        return std::nullopt;
      }
      entry.Bytes = std::string(stored);
    } else {
      // The declared size is the limit, so longer output fails inside Inflate and shorter output
      // at the comparison.
      std::optional<std::string> inflated = Inflate(stored, size);
      if (!inflated || inflated->size() != size) {
        return std::nullopt;
      }
      entry.Bytes = std::move(*inflated);
    }
    if (Crc32(entry.Bytes) != crc) {
      return std::nullopt;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

// The bytes 03 00 show the path: the first bit is 1 (last block), the next two give type 1
// (fixed), then seven zero bits are symbol 256, so the result is an empty string, not none. Bytes
// after the last block are ignored.
std::optional<std::string> Inflate(std::string_view data, std::size_t limit) {
  BitReader in(data);
  std::string out;
  std::uint32_t last = 0;
  do {
    std::uint32_t type = 0;
    if (!in.Take(1, last) || !in.Take(2, type)) {
      return std::nullopt;
    }
    bool ok = false;
    switch (type) {
      case 0:
        ok = InflateStored(in, out, limit);
        break;
      case 1:
        ok = InflateFixed(in, out, limit);
        break;
      case 2:
        ok = InflateDynamic(in, out, limit);
        break;
      // Type 3 is reserved in DEFLATE; `ok` stays false.
      default:
        break;
    }
    if (!ok) {
      return std::nullopt;
    }
  } while (last == 0);
  return out;
}

}  // namespace lk
