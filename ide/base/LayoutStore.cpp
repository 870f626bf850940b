/*
 * Keeps the docking layout in a file as one record: a 12-byte little-endian header for a
 * one-dimensional byte array, then the bytes of a PropertyBag that holds the program version and
 * the layout bytes. Load reads the record and turns a missing or malformed file into an empty byte
 * vector before building the bag. It takes the layout only when the stored version equals
 * programVersion. Save builds the same bag and header and writes the whole file with
 * WriteFileAtomically.
 */
#include "LayoutStore.h"

#include "AtomicFile.h"
#include "PropertyBag.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <optional>

namespace kforge {

namespace {

// The record header: a one-dimensional byte array with lower bound 0.
constexpr std::uint16_t byteArrayType = 0x2011;
constexpr std::uint16_t dimensionCount = 1;
constexpr std::uint32_t lowerBound = 0;
constexpr std::size_t headerSize = 12;
using Header = std::array<std::uint8_t, headerSize>;

const std::string versionKey = "Version";
const std::string layoutKey = "Layout";

// Builds the value from size bytes starting at offset, least significant first: bytes 0x11, 0x20
// at offset 0 with size 2 give 0x2011. A size above 4 would shift past the 32-bit result.
std::uint32_t ReadLittleEndian(const Header& header, std::size_t offset, std::size_t size)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value |= std::uint32_t{header[offset + i]} << (8 * i);
    return value;
}

// Stores the low size bytes of value, least significant first, which is the exact inverse of
// ReadLittleEndian.
void PutLittleEndian(Header& header, std::size_t offset, std::size_t size, std::uint32_t value)
{
    for (std::size_t i = 0; i < size; ++i) header[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The record's bytes, or nothing when the file is missing, its header is not
// that of a byte array, or it is shorter than its count says. The count is
// checked against the file's size before anything is allocated.
std::optional<std::vector<std::uint8_t>> ReadRecord(const std::string& path)
{
    // Opening at the end (ate) lets tellg report the file size before anything is read; seekg(0)
    // then rewinds.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    std::streamoff fileSize = in.tellg();
    Header header{};
    in.seekg(0);
    // A file shorter than the 12-byte header is rejected before any read is tried.
    if (fileSize < static_cast<std::streamoff>(headerSize) ||
        !in.read(reinterpret_cast<char*>(header.data()), headerSize)) {
        return std::nullopt;
    }
    // Header layout: bytes 0-1 type, 2-3 dimension count, 4-7 element count, 8-11 lower bound.
    std::uint32_t count = ReadLittleEndian(header, 4, 4);
    // The count is checked against the bytes after the header, so a damaged count of 0xFFFFFFFF in
    // a 100-byte file is rejected instead of allocated. Bytes beyond the count are allowed and
    // ignored.
    if (ReadLittleEndian(header, 0, 2) != byteArrayType || ReadLittleEndian(header, 2, 2) != dimensionCount ||
        ReadLittleEndian(header, 8, 4) != lowerBound ||
        count > fileSize - static_cast<std::streamoff>(headerSize)) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(count);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), count)) return std::nullopt;
    return bytes;
}

}  // namespace

std::string FormatProgramVersion(unsigned major, unsigned minor, unsigned revision)
{
    char text[40];
    // The fields are zero-padded to at least two, two and four digits: 1, 2, 35 give "01.02.0035".
    std::snprintf(text, sizeof text, "%02u.%02u.%04u", major, minor, revision);
    return text;
}

void LayoutStore::Load(const std::string& path)
{
    PropertyBag bag = PropertyBag::FromBytes(ReadRecord(path).value_or(std::vector<std::uint8_t>{}));
    // loadedVersion keeps what the file held, or "" when there is none, even when it does not
    // match.
    loadedVersion = bag.Read(versionKey, "");
    // On a mismatch layout keeps whatever it held before, so a layout stored by another program
    // version is not applied.
    if (loadedVersion == programVersion) layout = bag.Read(layoutKey, std::vector<std::uint8_t>{});
}

bool LayoutStore::Save(const std::string& path) const
{
    PropertyBag bag;
    bag.Write(versionKey, programVersion, std::string{});
    bag.Write(layoutKey, layout, std::vector<std::uint8_t>{});
    std::vector<std::uint8_t> contents = bag.ToBytes();

    Header header{};
    PutLittleEndian(header, 0, 2, byteArrayType);
    PutLittleEndian(header, 2, 2, dimensionCount);
    // The count written here is the one ReadRecord later checks against the file's size.
    PutLittleEndian(header, 4, 4, static_cast<std::uint32_t>(contents.size()));
    PutLittleEndian(header, 8, 4, lowerBound);
    std::string bytes(header.begin(), header.end());
    bytes.append(contents.begin(), contents.end());
    // False when the atomic write did not complete.
    return WriteFileAtomically(path, bytes).done;
}

}  // namespace kforge
