#include "toolkit/reflection.h"

#include <cctype>
#include <charconv>

namespace kk {
namespace {

// Calls `visit` with a value of `type`, if that is one of those that convert into each other.
template <class Visitor>
bool VisitPlainType(const std::type_info& type, Visitor visit) {
  const auto tryEach = [&](auto... samples) {
    return ((type == typeid(samples) && (visit(samples), true)) || ...);
  };
  return tryEach(false, 0, 0LL, 0.f, 0., std::string());
}

template <class T>
T Parse(std::string text) {
  if constexpr (std::same_as<T, bool>) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == "true" || text == "false") return text == "true";
  } else {
    T number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error == std::errc() && stop == end) return number;
  }
  Fail("'{}' is not a {}", text, TypeName(typeid(T)));
}

template <class T>
T Convert(const AnyValue& value) {
  const std::string text = value.type.text(value.data.get());
  if constexpr (std::same_as<T, std::string>) {
    return text;
  } else {
    if (value.type.type == typeid(std::string)) return Parse<T>(text);
    if (value.type.type == typeid(bool)) return Parse<bool>(text);
    if constexpr (std::same_as<T, bool>) return Parse<double>(text) != 0;
    // Going through text makes a number that does not fit an error.
    return Parse<T>(std::is_integral_v<T> ? fmt::format("{:.0f}", Parse<double>(text)) : text);
  }
}

void CopyMember(const Member& member, const Described& from, const Described& to) {
  to.info.Write(to.self, member, from.info.ValueOf(from.self, member).get());
}

void CopyProperties(const ClassInfo& declarer, const Described& from, const Described& to) {
  for (const Member& member : declarer.members) {
    try {
      if (member.get) CopyMember(member, from, to);
    } catch (const std::exception&) {
      // A property that refuses must not cost the copy the others.
    }
  }
}

std::string FieldText(const ValueType& type, const void* value) {
  if (type.type == typeid(float)) return fmt::format("{:.2f}", *static_cast<const float*>(value));
  if (type.type == typeid(double)) return fmt::format("{:.2f}", *static_cast<const double*>(value));
  return type.text(value);
}

}  // namespace

void Described::CopyOwnMembersFrom(const Described& other) const {
  CopyProperties(info, other, *this);
  for (const Member& member : info.members) {
    if (member.address) CopyMember(member, other, *this);
  }
}

void Described::CopyPropertiesFrom(const Described& other) const {
  for (const ClassInfo* declarer = &info; declarer; declarer = declarer->Base()) {
    CopyProperties(*declarer, other, *this);
  }
}

std::string Described::FieldsAsText(bool valuesOnly) const {
  std::string text;
  for (const ClassInfo* declarer = &info; declarer; declarer = declarer->Base()) {
    for (const Member& member : declarer->members) {
      if (!member.address) continue;
      if (!valuesOnly) text += member.name + ": ";
      text += FieldText(*member.type, info.ValueOf(self, member).get()) + ", ";
    }
  }
  return text.substr(0, text.find_last_not_of(", ") + 1);
}

void Described::SetField(std::string_view name, const AnyValue& value, bool convert) const {
  const Member* field = info.FindMember(name);
  if (!field || !field->address) return;
  const std::type_info &wanted = field->type->type, &given = value.type.type;
  if (given == wanted) return info.Write(self, *field, value.data.get());

  const auto writeConverted = [&]<class T>(T) {
    const T converted = Convert<T>(value);
    info.Write(self, *field, &converted);
  };
  if (!convert || !VisitPlainType(given, [](auto) {}) || !VisitPlainType(wanted, writeConverted)) {
    Fail("{} is a {}, and cannot take a {}", name, TypeName(wanted), TypeName(given));
  }
}

}  // namespace kk
