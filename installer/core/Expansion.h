// Replacement of %Name% references by stored values. The first "%" and the
// next one enclose a name; a known name is replaced by its raw value and the
// scan goes on at the same place, so references inside values are expanded
// too; after an unknown name the scan goes on just after its first "%", so
// its closing "%" can open the next reference. There is no escape.
//
// A reference that would only ever reproduce itself (a value that refers to
// itself, directly or through other values) is left in place, and so is any
// reference once the text would grow past maxExpandedLength or after
// maxReplacements replacements: the expansion always ends.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace setup {

inline constexpr std::size_t maxExpandedLength = std::size_t{1} << 20;
inline constexpr std::size_t maxReplacements = std::size_t{1} << 16;

// The stored value of a name, or null when the name has no entry. The
// values must stay unchanged while an expansion runs.
using ValueLookup = std::function<const std::string*(std::string_view name)>;

// Every comma that an inserted value brings in becomes valueComma; the
// text's own commas stay. Record lines use this so that a value can never
// split a field in two.
std::string expandReferences(std::string_view text, const ValueLookup& lookup, char valueComma = ',');

}  // namespace setup
