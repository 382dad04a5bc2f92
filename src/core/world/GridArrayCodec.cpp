/*
 * Turns an array's bytes into text and back in two stages: run-length coding over whole elements,
 * then base64 over the runs. Decoding takes the stages in reverse and gives nothing as soon as
 * either meets bad input. The text does not record the element size, so both directions must be
 * given the same one.
 */
#include "core/world/GridArrayCodec.h"

#include <array>
#include <bit>
#include <cstdint>

namespace Tarnwick::Core::GridArrayCodec {

namespace {

static_assert(std::endian::native == std::endian::little, "stored grids are little-endian");

using Bytes = std::vector<std::byte>;

constexpr std::size_t MaxRun = 128;
constexpr std::size_t RepeatFlag = 128;

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t NotADigit = 255;
constexpr auto DigitValues = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(NotADigit);
    for (std::size_t digit = 0; digit < Alphabet.size(); ++digit) {
        values[static_cast<unsigned char>(Alphabet[digit])] = static_cast<std::uint8_t>(digit);
    }
    return values;
}();

/// Without padding: the string's length says where the bytes end.
std::string ToBase64(const Bytes& bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const std::byte byte : bytes) {
        // Used bits are not cleared: they slide out at the top of the unsigned word, and the mask
        // with 63 picks the six that are due.
        bits = bits << 8 | std::to_integer<std::uint32_t>(byte);
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) {
            text += Alphabet[bits >> (bitCount - 6) & 63];
        }
    }
    // One byte leaves 2 bits over and two bytes leave 4. Zeros fill up the last digit, so they
    // become 2 and 3 digits.
    if (bitCount > 0) {
        text += Alphabet[bits << (6 - bitCount) & 63];
    }
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    // Rounded down, this is exactly the number of bytes written below, so `next` stays in bounds:
    // 3 digits hold 18 bits, which make 2 bytes and 2 bits that are dropped.
    Bytes bytes(text.size() * 6 / 8);
    auto next = bytes.begin();
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        const std::uint8_t digit = DigitValues[static_cast<unsigned char>(character)];
        if (digit == NotADigit) {
            return std::nullopt;
        }
        bits = bits << 6 | digit;
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            *next++ = static_cast<std::byte>(bits >> bitCount);
        }
    }
    return bytes;
}

void Append(Bytes& bytes, std::span<const std::byte> more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

} // namespace

std::string EncodeBytes(std::span<const std::byte> bytes, std::size_t elementSize) {
    const std::size_t count = bytes.size() / elementSize;
    const auto elements = [&](std::size_t first, std::size_t length) {
        return bytes.subspan(first * elementSize, length * elementSize);
    };
    const auto equalsNext = [&](std::size_t index) {
        return index + 1 < count && std::ranges::equal(elements(index, 1), elements(index + 1, 1));
    };

    Bytes runs;
    for (std::size_t first = 0; first < count;) {
        const bool repeats = equalsNext(first);
        std::size_t length = 1;
        // A repeating run grows while its last element equals the one after it; a plain run stops
        // before an element that begins a pair. A A A B C C becomes three copies of A, a plain B
        // and two copies of C, with headers 130, 0 and 129.
        while (length < MaxRun && first + length < count &&
               (repeats ? equalsNext(first + length - 1) : !equalsNext(first + length))) {
            ++length;
        }
        runs.push_back(static_cast<std::byte>((repeats ? RepeatFlag : 0) + length - 1));
        Append(runs, elements(first, repeats ? 1 : length));
        first += length;
    }
    return ToBase64(runs);
}

std::optional<Bytes> DecodeBytes(std::string_view text, std::size_t elementSize) {
    const auto runs = FromBase64(text);
    if (!runs) {
        return std::nullopt;
    }

    Bytes bytes;
    for (std::span<const std::byte> rest = *runs; !rest.empty();) {
        const auto header = std::to_integer<std::size_t>(rest.front());
        const bool repeats = header >= RepeatFlag;
        const std::size_t length = header % MaxRun + 1;
        const std::size_t storedSize = (repeats ? 1 : length) * elementSize;
        // Must come before the copying: a header can promise more elements than the text still
        // holds.
        if (rest.size() < 1 + storedSize) {
            return std::nullopt;
        }
        for (std::size_t copies = repeats ? length : 1; copies > 0; --copies) {
            Append(bytes, rest.subspan(1, storedSize));
        }
        rest = rest.subspan(1 + storedSize);
    }
    return bytes;
}

} // namespace Tarnwick::Core::GridArrayCodec
