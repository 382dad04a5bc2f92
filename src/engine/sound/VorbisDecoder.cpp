#include "engine/sound/VorbisDecoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace Tarnwick::Engine {
namespace {

using namespace std::string_view_literals;

constexpr auto PageMagic = "OggS\0"sv;
constexpr std::size_t PageGranuleOffset = 6;
constexpr std::size_t PageSerialOffset = 14;
constexpr std::size_t PageHeaderSize = 27;

// The identification packet is alone on the first page, behind a segment table of one byte.
constexpr auto IdentificationMagic = "\1vorbis"sv;
constexpr std::size_t IdentificationOffset = PageHeaderSize + 1;
constexpr std::size_t ChannelsOffset = IdentificationOffset + 11;
constexpr std::size_t FrequencyOffset = IdentificationOffset + 12;
constexpr std::size_t FirstPageSize = IdentificationOffset + 30;

// Our clips need about 100 KiB to decode; a stream that claims more than the largest arena is not one of ours.
constexpr std::size_t FirstArenaSize = 256 * 1024;
constexpr std::size_t LargestArenaSize = 16 * 1024 * 1024;

constexpr std::int64_t LowestFrequency = 8'000;
constexpr std::int64_t HighestFrequency = 192'000;

constexpr std::size_t PageChecksumOffset = 22;
constexpr std::size_t PageSegmentCountOffset = 26;

/// Tables for Ogg's page checksum, a CRC-32 with the polynomial 0x04C11DB7, most significant bit first. The first
/// takes a byte; with the others a word at a time, since the whole of every file goes through it.
using ChecksumTables = std::array<std::array<std::uint32_t, 256>, 4>;
constexpr ChecksumTables Checksums = [] {
    constexpr std::uint32_t Polynomial = 0x04C11DB7;
    ChecksumTables tables{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        std::uint32_t remainder = byte << 24U;
        for (int bit = 0; bit < 8; ++bit) {
            remainder = (remainder & 0x80000000U) != 0 ? remainder << 1U ^ Polynomial : remainder << 1U;
        }
        tables[0][byte] = remainder;
    }
    for (std::size_t table = 1; table < tables.size(); ++table) {
        for (std::size_t byte = 0; byte < 256; ++byte) {
            const std::uint32_t before = tables[table - 1][byte];
            tables[table][byte] = before << 8U ^ tables[0][before >> 24U];
        }
    }
    return tables;
}();

std::uint32_t AddToChecksum(std::uint32_t checksum, std::string_view bytes) {
    const auto byteAt = [&](std::size_t at) { return std::uint32_t{static_cast<unsigned char>(bytes[at])}; };
    std::size_t at = 0;
    for (; at + 4 <= bytes.size(); at += 4) {
        checksum ^= byteAt(at) << 24U | byteAt(at + 1) << 16U | byteAt(at + 2) << 8U | byteAt(at + 3);
        checksum = Checksums[3][checksum >> 24U] ^ Checksums[2][checksum >> 16U & 0xFFU] ^
                   Checksums[1][checksum >> 8U & 0xFFU] ^ Checksums[0][checksum & 0xFFU];
    }
    for (; at < bytes.size(); ++at) {
        checksum = checksum << 8U ^ Checksums[0][(checksum >> 24U ^ byteAt(at)) & 0xFFU];
    }
    return checksum;
}

/// Of a whole page, which reckons its own checksum field as zeros.
std::uint32_t PageChecksum(std::string_view page) {
    constexpr auto Zeros = "\0\0\0\0"sv;
    const std::uint32_t header = AddToChecksum(AddToChecksum(0, page.substr(0, PageChecksumOffset)), Zeros);
    return AddToChecksum(header, page.substr(PageChecksumOffset + Zeros.size()));
}

std::int64_t ReadLittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        value = value << 8U | static_cast<unsigned char>(*byte);
    }
    return static_cast<std::int64_t>(value);
}

/// Whether the file is nothing but whole pages, each with the checksum it states. The decoder checks none of this,
/// and some damaged headers make it write outside its memory.
bool IsWhole(std::string_view file) {
    while (!file.empty()) {
        if (file.size() < PageHeaderSize || !file.starts_with(PageMagic)) {
            return false;
        }
        const std::size_t segmentCount = static_cast<unsigned char>(file[PageSegmentCountOffset]);
        const std::string_view segments = file.substr(PageHeaderSize, segmentCount);
        std::size_t pageSize = PageHeaderSize + segmentCount;
        for (const char segment : segments) {
            pageSize += static_cast<unsigned char>(segment);
        }
        if (segments.size() < segmentCount || pageSize > file.size() ||
            PageChecksum(file.substr(0, pageSize)) != ReadLittleEndian(file.substr(PageChecksumOffset, 4))) {
            return false;
        }
        file.remove_prefix(pageSize);
    }
    return true;
}

} // namespace

std::optional<AudioClip::Format> VorbisDecoder::PeekFormat(std::span<const std::byte> ogg) {
    const std::string_view file(reinterpret_cast<const char*>(ogg.data()), ogg.size());
    if (file.size() < FirstPageSize || !file.starts_with(PageMagic) ||
        !file.substr(IdentificationOffset).starts_with(IdentificationMagic) || !IsWhole(file)) {
        return std::nullopt;
    }

    // Compressed data can spell the page magic by chance, but hardly the stream's serial number as well.
    const std::string_view serial = file.substr(PageSerialOffset, 4);
    std::size_t lastPage = file.rfind(PageMagic, file.size() - PageHeaderSize);
    while (file.substr(lastPage + PageSerialOffset, 4) != serial) {
        lastPage = file.rfind(PageMagic, lastPage - 1);
    }

    const std::int64_t channels = ReadLittleEndian(file.substr(ChannelsOffset, 1));
    const std::int64_t frequency = ReadLittleEndian(file.substr(FrequencyOffset, 4));
    const std::int64_t sampleCount = ReadLittleEndian(file.substr(lastPage + PageGranuleOffset, 8));
    if (channels < 1 || channels > 2 || frequency < LowestFrequency || frequency > HighestFrequency ||
        sampleCount <= 0) {
        return std::nullopt;
    }
    return AudioClip::Format{
        .Channels = static_cast<int>(channels), .Frequency = static_cast<int>(frequency), .SampleCount = sampleCount};
}

VorbisDecoder::VorbisDecoder(std::span<const std::byte> ogg, int channels) : _channels(channels) {
    // The decoder takes all of its memory from an arena of ours, grown until the stream's set-up fits. A damaged
    // stream can make the decoder give up halfway through its set-up, and what it had taken from the heap by then
    // would be lost; from the arena nothing is.
    const auto* data = reinterpret_cast<const unsigned char*>(ogg.data());
    const int size = static_cast<int>(std::min<std::size_t>(ogg.size(), std::numeric_limits<int>::max()));
    for (std::size_t arenaSize = FirstArenaSize; arenaSize <= LargestArenaSize; arenaSize *= 2) {
        _arena.resize(arenaSize);
        const stb_vorbis_alloc arena{.alloc_buffer = _arena.data(),
                                     .alloc_buffer_length_in_bytes = static_cast<int>(_arena.size())};
        int error = VORBIS__no_error;
        _vorbis = stb_vorbis_open_memory(data, size, &error, &arena);
        if (_vorbis != nullptr || error != VORBIS_outofmem) {
            break;
        }
    }
    if (_vorbis == nullptr) {
        _arena = {};
    }
}

VorbisDecoder::~VorbisDecoder() {
    stb_vorbis_close(_vorbis);
}

void VorbisDecoder::Decode(std::span<float> samples) {
    int frames = 0;
    if (_vorbis != nullptr) {
        frames = stb_vorbis_get_samples_float_interleaved(_vorbis, _channels, samples.data(),
                                                          static_cast<int>(samples.size()));
    }
    // A damaged packet can decode to infinities, and one of those in the mix would silence every other sound.
    std::ranges::replace_if(
        samples, [](float sample) { return !std::isfinite(sample); }, 0.0f);
    std::ranges::fill(samples.subspan(static_cast<std::size_t>(frames) * static_cast<std::size_t>(_channels)), 0.0f);
}

void VorbisDecoder::Rewind() {
    if (_vorbis != nullptr) {
        stb_vorbis_seek_start(_vorbis);
    }
}

} // namespace Tarnwick::Engine
