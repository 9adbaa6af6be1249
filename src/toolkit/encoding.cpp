/*
 * Turns bytes into Base64 and back, and packs text as GZip inside Base64. CompressString runs GZip
 * and then Base64Encode, and compares the result with its input. Failures in zlib and malformed
 * Base64 are reported through Fail.
 */
#include "toolkit/encoding.h"

#define ZLIB_CONST
#include <zlib.h>

#include <climits>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "toolkit/utf16.h"

namespace kk::QxUtils {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string GZip(std::string_view bytes) {
  // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own
  // wrapper.
  constexpr int kWindowWithGZipHeader = MAX_WBITS + 16, kMemoryLevel = 8;
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kWindowWithGZipHeader, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    Fail("cannot start compressing");
  }
  // The bound covers the worst case, so one deflate call can finish the stream; the surplus is cut
  // off afterwards.
  std::string packed(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  const int result = deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  // Runs before the result is tested, so that zlib's memory is freed on failure too.
  deflateEnd(&stream);
  if (result != Z_STREAM_END) Fail("cannot compress {} bytes", bytes.size());
  return packed;
}

}  // namespace

std::string Base64Encode(std::string_view plainText) {
  std::string encoded;
  unsigned bits = 0, count = 0;
  for (const unsigned char byte : plainText) {
    bits = bits << 8 | byte;
    for (count += 8; count >= 6; count -= 6) encoded += kAlphabet[bits >> (count - 6) & 63];
  }
  // For "M" (77) the loop emits 19, 'T', and leaves two bits, 01. Shifted up by 4 they give 16,
  // 'Q', and padding makes "TQ==".
  if (count > 0) encoded += kAlphabet[bits << (6 - count) & 63];
  while (encoded.size() % 4 != 0) encoded += '=';
  return encoded;
}

std::string Base64Decode(std::string_view base64EncodedData) {
  std::string digits(base64EncodedData);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  if (digits.size() % 4 != 0) Fail("Base64 comes in groups of four characters");
  // A third '=' stays in place and fails the alphabet lookup below.
  for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();

  std::string bytes;
  unsigned bits = 0, count = 0;
  for (const char digit : digits) {
    const size_t value = kAlphabet.find(digit);
    if (value == kAlphabet.npos) Fail("not a Base64 character: code {}", int{digit});
    bits = bits << 6 | static_cast<unsigned>(value);
    // The cast drops the bits of earlier bytes. Bits still short of a byte at the end are
    // discarded.
    for (count += 6; count >= 8; count -= 8) bytes += static_cast<char>(bits >> (count - 8));
  }
  return bytes;
}

std::string CompressString(std::string_view originalString) {
  // Counts UTF-16 units, so a three-byte UTF-8 character counts once.
  const size_t length = ToUtf16(originalString).size();
  log::Info("Compressing string with length: {}", length);
  std::string compressed = Base64Encode(GZip(originalString));
  log::Info("Compressed string length: {}", compressed.size());
  if (compressed.size() <= length) return compressed;

  log::Info("Couldn't compress, returning original string");
  return std::string(originalString);
}

std::string NewId_FromRandomLong() {
  static Generator _rnd = NewGenerator();
  return fmt::format("{:x}", _rnd.Range(0, INT_MAX));
}

}  // namespace kk::QxUtils
