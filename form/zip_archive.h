#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lk {

// ZIP archives as office documents are made of: the program writes its entries stored (the files
// are small, and an OpenDocument file's first entry, its media type, must be stored), and reads
// entries stored or deflated, as spreadsheets write them when they save such a file again.

// The CRC-32 of ZIP (and of PNG): polynomial 0xEDB88320, reflected, all ones before and after.
std::uint32_t Crc32(std::string_view bytes);

struct ZipEntry {
  std::string Name;  // the path inside the archive, '/' between folders
  std::string Bytes;
};

// The archive of the entries in their order, every entry stored, with a fixed date (the first
// day that ZIP can tell, 1 January 1980), so the same entries give the same bytes.
std::string WriteZip(std::span<const ZipEntry> entries);

// What the reader accepts: an archive of an office document holds a handful of entries, each
// far below these sizes.
inline constexpr std::size_t MaxZipBytes = 4 * 1024 * 1024;
inline constexpr std::size_t MaxZipEntries = 256;
inline constexpr std::size_t MaxZipEntryBytes = 16 * 1024 * 1024;

// The entries of an archive, from its central directory, each checked against its CRC; none for
// bytes that are not such an archive (too large, cut short, encrypted, ZIP64, a method other than
// stored or deflated, a size or CRC that does not match).
std::optional<std::vector<ZipEntry>> ReadZip(std::string_view bytes);

// The bytes that raw DEFLATE data (RFC 1951) stand for, at most `limit` of them; none for data
// that are not DEFLATE, that end early or that would give more than the limit.
std::optional<std::string> Inflate(std::string_view data, std::size_t limit);

}  // namespace lk
