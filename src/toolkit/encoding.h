// Base64, compression and short identifiers.
#pragma once

#include <string>
#include <string_view>

namespace kk::QxUtils {

std::string Base64Encode(std::string_view plainText);
std::string Base64Decode(std::string_view base64EncodedData);  // throws unless it is Base64

// The text as GZip in Base64, or the text itself when that is shorter. Nothing marks which.
std::string CompressString(std::string_view originalString);

// One to eight random lower-case hex digits.
std::string NewId_FromRandomLong();

}  // namespace kk::QxUtils
