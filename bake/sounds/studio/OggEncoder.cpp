/*
 * Turns channels of samples into Ogg Vorbis bytes held in memory. `EncodeOgg` interleaves the
 * channels and hands them in blocks to libsndfile, which writes through the `StringFile` callbacks
 * into a string. Once the file is closed, `FixSerialNumber` walks the finished pages and gives
 * them a constant serial number, so that equal input gives equal bytes.
 */
#include "bake/sounds/studio/OggEncoder.h"

#include <sndfile.h>

#include <cstdint>
#include <stdexcept>

namespace Tarnwick::Bake::Sounds {
namespace {

/// libsndfile overflows its stack on one long write.
constexpr std::size_t FramesPerWrite = 4096;

constexpr std::size_t PageSerialOffset = 14;
constexpr std::size_t PageChecksumOffset = 22;
constexpr std::size_t PageSegmentCountOffset = 26;
constexpr std::uint32_t StreamSerial = 0x4E524154;

// Serves as both length and position, since appending leaves the position at the end.
sf_count_t FileSize(void* file) {
    return std::ssize(*static_cast<std::string*>(file));
}

/// An Ogg file is only ever appended to.
constexpr SF_VIRTUAL_IO StringFile{
    .get_filelen = FileSize,
    .seek = [](sf_count_t, int, void* file) { return FileSize(file); },
    .read = [](void*, sf_count_t, void*) -> sf_count_t { return 0; },
    .write =
        [](const void* bytes, sf_count_t count, void* file) {
            static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), static_cast<std::size_t>(count));
            return count;
        },
    .tell = FileSize,
};

// Lowest byte first, as Ogg wants it: 0x01020304 becomes 04 03 02 01.
void Store(std::span<char> bytes, std::uint32_t value) {
    for (std::size_t index = 0; index < 4; ++index) {
        bytes[index] = static_cast<char>(value >> (8 * index));
    }
}

// A CRC-32 that takes the highest bit first, starts from zero and is not inverted at the end, so
// zlib's `crc32` would not match it.
std::uint32_t PageChecksum(std::span<const char> page) {
    std::uint32_t checksum = 0;
    for (const char byte : page) {
        checksum ^= static_cast<std::uint32_t>(static_cast<unsigned char>(byte)) << 24U;
        for (int bit = 0; bit < 8; ++bit) {
            checksum = (checksum << 1U) ^ ((checksum >> 31U) * 0x04C11DB7U);
        }
    }
    return checksum;
}

/// The library stamps each page with a serial number taken from the clock.
void FixSerialNumber(std::span<char> file) {
    while (!file.empty()) {
        const std::size_t segments = static_cast<unsigned char>(file[PageSegmentCountOffset]);
        // A page is 27 header bytes, the segment table and the segments: lengths of 255 and 10
        // make 27 + 2 + 265 = 294.
        std::size_t size = PageSegmentCountOffset + 1 + segments;
        for (const char length : file.subspan(PageSegmentCountOffset + 1, segments)) {
            size += static_cast<unsigned char>(length);
        }
        Store(file.subspan(PageSerialOffset), StreamSerial);
        // The checksum covers the page with its own field zeroed and the new serial in place, so
        // these stores must keep their order.
        Store(file.subspan(PageChecksumOffset), 0);
        Store(file.subspan(PageChecksumOffset), PageChecksum(file.first(size)));
        file = file.subspan(size);
    }
}

} // namespace

std::string EncodeOgg(std::span<const Wave> channels, double quality) {
    SF_INFO format{};
    format.samplerate = SampleRate;
    format.channels = static_cast<int>(channels.size());
    format.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    std::string bytes;
    SF_VIRTUAL_IO io = StringFile;
    SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &format, &bytes);
    if (file == nullptr) {
        throw std::runtime_error(sf_strerror(nullptr));
    }
    sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    // The first channel sets the length, so there must be at least one and none may be shorter.
    const std::size_t frames = channels.front().Size();
    std::vector<double> interleaved;
    for (std::size_t first = 0; first < frames; first += FramesPerWrite) {
        interleaved.clear();
        for (std::size_t frame = first; frame < std::min(first + FramesPerWrite, frames); ++frame) {
            for (const Wave& channel : channels) {
                interleaved.push_back(channel.Samples[frame]);
            }
        }
        sf_write_double(file, interleaved.data(), std::ssize(interleaved));
    }
    // Closing flushes the last pages into `bytes`, so the serial numbers can be fixed only
    // afterwards.
    sf_close(file);
    FixSerialNumber(bytes);
    return bytes;
}

} // namespace Tarnwick::Bake::Sounds
