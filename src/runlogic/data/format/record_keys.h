#pragma once

#include <string_view>

namespace pebblor {

/// The keys of the record format, apart from the id's.
namespace record_key {

inline constexpr std::string_view kProperties = "cols";
inline constexpr std::string_view kSegmentText = "s";
inline constexpr std::string_view kOptionName = "name";

inline constexpr std::string_view kRichText = "text";
inline constexpr std::string_view kTitle = "title";
inline constexpr std::string_view kCheckbox = "is";
inline constexpr std::string_view kNumber = "num";
inline constexpr std::string_view kSelect = "opt";
inline constexpr std::string_view kMultiSelect = "opts";
inline constexpr std::string_view kRelation = "rel";
inline constexpr std::string_view kFormula = "calc";

// A formula's number is under kNumber.
inline constexpr std::string_view kFormulaString = "str";
inline constexpr std::string_view kFormulaBoolean = "is";

}  // namespace record_key

}  // namespace pebblor
